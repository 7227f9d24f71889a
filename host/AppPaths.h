#pragma once

#include "host/Environment.h"

#include <filesystem>
#include <string_view>

namespace Quillane::Host {

// Where the program keeps its data (preferences, saves, story data) and its cache (assets,
// banner pictures). By default these follow the XDG base directories: $XDG_DATA_HOME and
// $XDG_CACHE_HOME, else ~/.local/share and ~/.cache, each with a "quillane" subfolder. A
// command-line option replaces either folder by assigning it.
struct AppPaths {
    static constexpr std::string_view kSubfolder = "quillane";

    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;

    // The XDG folders of environment (the process's own by default). Relative XDG values are
    // ignored, as the XDG rules say; without a usable HOME the account's home folder is used.
    // Throws std::runtime_error when no home folder can be found at all.
    static AppPaths FromEnvironment(const Environment& environment = ProcessEnvironment);
};

}  // namespace Quillane::Host
