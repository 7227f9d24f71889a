/*
 * Writes a complete small drama folder for the server tests and reads a reader's balance through
 * the same batch call that the tests use for other requests.
 */
#include "tests/tools/server/TestDrama.h"

#include "net/api/UserStatusApi.h"

#include <fstream>

namespace Quillane::Testing {

// The file names in server.json must match the files written below it, and the tests rely on its
// numbers. A reader starting with 6 rubies can buy "gold" for 5 at once, but "door" costs 2
// tickets and the start gives 1, so a chapter bonus has to come first.
void WriteTestDrama(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto write = [&](const char* name, const std::string& content) {
        // Binary mode keeps the bytes as given, and the temporary stream closes the file before
        // the next one is written.
        std::ofstream(folder / name, std::ios::binary) << content;
    };
    write("server.json", R"({
      "drama_id": 7, "package": "org.example.tale", "title": "Tale", "sex": 2, "serial": 3, "version": "2",
      "story_file": "story.bin", "storage_key": "k3y",
      "start_balance": {"ruby": 6, "ticket": 1}, "chapter_bonus": {"ticket": 1, "ruby": 2},
      "constants": {"constants_version": "4", "max_name_size": "12"},
      "episodes": [
        {"episode_id": 101, "assets": ["picture.png"],
         "chapters": [{"assets": ["one.bin"], "metrics": {"pick": "3"}}, {"assets": ["two.bin"]}]},
        {"episode_id": 202, "chapters": [{"assets": ["three.bin"]}]}
      ],
      "languages": [{"id": 1, "title": "en", "iso": "en", "version": "5", "texts": "en.json"},
                    {"id": 2, "title": "fr", "iso": "fr", "version": "6", "texts": "fr.json"}],
      "products": [{"key": "gold", "episode_id": 101, "chapter": 1, "ruby": 5},
                   {"key": "door", "episode_id": 101, "chapter": 2, "ticket": 2}]
    })");
    write("story.bin", "the story data");
    write("picture.png", std::string(2000, 'p'));
    write("one.bin", "chapter one");
    write("two.bin", "chapter two");
    write("three.bin", "chapter three");
    write("en.json", R"({"BUTTON_OK": "OK", "CONTINUE": "Continue"})");
    write("fr.json", R"({"BUTTON_OK": "D'accord", "CONTINUE": "Continuer"})");
}

// Returns (-1, -1) when the server refuses the batch, when the reply does not decode, or when it
// holds no userStatus, so a failure cannot be mistaken for an empty balance of (0, 0).
std::pair<int, int> TestReader::Balance() {
    const auto [status, reply] =
        Send<Player::DramaApp::UserStatusResponse>(Player::DramaApp::UserStatusBatch{});
    if (status != 1 || !reply || !reply->userStatus) return {-1, -1};
    return {reply->userStatus->ruby, reply->userStatus->ticket};
}

}  // namespace Quillane::Testing
