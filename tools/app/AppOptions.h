#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Tools {

// The command line of quillane-app:
//   quillane-app --config FILE [--data-dir DIR] [--script FILE --transcript] [--link URL] [--window]
//                [--frames DIR [--frame-every K]] [--screenshot FILE] [--size WxH]
//   quillane-app --help | --version
struct AppOptions {
    std::filesystem::path config;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    bool transcript = false;
    std::optional<std::string> link;
    bool window = false;
    std::optional<std::filesystem::path> frames;
    std::int32_t frameEvery = 1;
    std::optional<std::filesystem::path> screenshot;
    std::int32_t width = 720;
    std::int32_t height = 1280;
    bool help = false;
    bool version = false;

    bool DrawsPixels() const { return window || frames || screenshot; }

    static const char* Usage();
    static std::string Help();
    // None with error set to one line for an unknown option, a missing or bad value, or no
    // configuration.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace Quillane::Tools
