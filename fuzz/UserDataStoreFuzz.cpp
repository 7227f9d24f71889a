// The store over a folder holding whatever a crash or a damaged disk left: the input is
// split at its first byte into the current file and its backup, then read, written over
// and read again.
#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz/FuzzInput.h"
#include "resources/userdata/UserDataStore.h"

using namespace Quillane;
namespace fs = std::filesystem;

namespace {

// One folder per run, removed when the run ends; in memory where the system has it, as
// every save flushes to the disk.
fs::path TemporaryRoot() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct RunFolder {
    fs::path path = TemporaryRoot() / ("quillane-fuzz-store-" + std::to_string(getpid()));
    ~RunFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.path;
}

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    if (size < 1) return 0;
    Player::UserDataStore store(Folder());
    fs::create_directories(store.RootPath());
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    WriteFile(store.RootPath() / "save", data + 1, split);
    WriteFile(store.RootPath() / "save.backup", data + 1 + split, size - 1 - split);
    store.ReadText("save");
    store.WriteText("save", "after");
    store.Read("save");
    return 0;
}
