// A batch posted to quillane-server's API route, answered by the demo-like drama of a
// small folder written at start, with the readers' state in memory.
// Links: quillane_server_core
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzInput.h"
#include "tools/server/DramaServer.h"

using namespace Quillane;

namespace {

// The folder and the server are statics built on the first call, so the files are written once per
// process. The same server then answers each later input, and state it keeps can carry over from
// one batch to the next.
Server::DramaServer& TheServer() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "quillane-server-fuzz";
        std::filesystem::create_directories(path);
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before the next one is written and before the server gets the folder.
        std::ofstream(path / "server.json") << R"({"drama_id": 1, "package": "org.example.fuzz",
            "story_file": "story.bin", "start_balance": {"ruby": 5, "ticket": 2},
            "chapter_bonus": {"ticket": 1, "ruby": 1},
            "episodes": [{"episode_id": 1, "chapters": [{"assets": ["one.bin"]}, {"assets": ["two.bin"]}]}],
            "languages": [{"id": 1, "title": "en", "texts": "en.json"}],
            "products": [{"key": "k", "episode_id": 1, "chapter": 1, "ruby": 3}]})";
        // These names must match the ones server.json gives for the story, the chapters' assets
        // and the language's texts.
        std::ofstream(path / "story.bin") << "story";
        std::ofstream(path / "one.bin") << "one";
        std::ofstream(path / "two.bin") << "two";
        std::ofstream(path / "en.json") << R"({"BUTTON_OK": "OK"})";
        return path;
    }();
    // Comes after folder, whose value the settings lambda reads.
    static Server::DramaServer server([] {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {folder};
        settings.core.keepRequestLog = false;
        return settings;
    }());
    return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    Host::HttpHeaders headers;
    // The same name as "package" in server.json.
    headers.Add("X-packagename", "org.example.fuzz");
    TheServer().Core().Dispatch("reader", headers, std::string(Fuzz::Text(data, size)));
    return 0;
}
