#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Tools {

// The command line of quillane-player:
//   quillane-player STORY [--episode N] [--chapter N] [--restart] [--data-dir DIR] [--script FILE]
//                   [--transcript] [--prices FILE] [--rubies N] [--audio-out FILE.wav]
//                   [--window] [--frames DIR [--frame-every K]] [--screenshot FILE.png] [--size WxH]
//   quillane-player --help | --version
// The scene is drawn in a window (--window), or headless on the GL device when frames or
// a screenshot are asked for, else not at all (no pixels, the same objects).
struct PlayerOptions {
    std::filesystem::path story;
    std::optional<std::int32_t> episode;
    std::optional<std::int32_t> chapter;
    // From the chapter's beginning, without the saved place, variables and backlog.
    bool restart = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    bool transcript = false;
    std::optional<std::filesystem::path> prices;
    std::int32_t rubies = 5;
    std::optional<std::filesystem::path> audioOut;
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
    // The options, the keys, the defaults, the save folder and the exit statuses.
    static std::string Help();
    // None with error set to one line for an unknown option, a missing or bad value, or
    // no story.
    static std::optional<PlayerOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace Quillane::Tools
