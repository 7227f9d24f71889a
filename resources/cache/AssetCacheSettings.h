#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quillane::Player {

// Process-wide values of every asset cache, kept in the resources' globals so that the app
// shell can set them from its configuration and each test starts from the defaults.
struct AssetCacheSettings {
    // IV of enciphered cache copies: one 256-bit block of UTF-8 text. Copies enciphered with
    // one pass phrase can only be read back with the same one.
    std::string passPhrase = "ABCDEFGH-IJKLMNOP-QRSTUVWX-YZ234";
    // Requests of the caches' runner in flight: maxConnections + 1 at once.
    int maxConnections = 4;
    // Further attempts of a failed download after the first.
    int maxRetries = 4;
    // Free megabytes where the folder lies; empty asks the file system. None counts as 0.
    std::function<std::optional<std::int64_t>(const std::filesystem::path& folder)> freeSpaceMb;

    static AssetCacheSettings& Current();
};

}  // namespace Quillane::Player
