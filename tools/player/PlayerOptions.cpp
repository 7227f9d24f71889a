#include "tools/player/PlayerOptions.h"

#include <charconv>

namespace Quillane::Tools {
namespace {

std::optional<std::int32_t> Count(const std::string& text, std::int32_t least) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

// "WxH", each side 1..4096 pixels.
bool ParseSize(const std::string& text, std::int32_t& width, std::int32_t& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = Count(text.substr(0, x), 1);
    const auto h = Count(text.substr(x + 1), 1);
    constexpr std::int32_t kLargest = 4096;
    if (!w || !h || *w > kLargest || *h > kLargest) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace

const char* PlayerOptions::Usage() {
    return "usage: quillane-player STORY [--episode N] [--chapter N] [--data-dir DIR] [--script FILE] "
           "[--transcript] [--prices FILE] [--rubies N] [--audio-out FILE.wav] [--window] [--frames DIR] "
           "[--frame-every K] [--screenshot FILE.png] [--size WxH]";
}

std::optional<PlayerOptions> PlayerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    bool haveStory = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--transcript" || arg == "--window") {
            (arg == "--window" ? options.window : options.transcript) = true;
            continue;
        }
        const bool takesValue = arg == "--episode" || arg == "--chapter" || arg == "--data-dir" ||
                                arg == "--script" || arg == "--prices" || arg == "--rubies" ||
                                arg == "--audio-out" || arg == "--frames" || arg == "--frame-every" ||
                                arg == "--screenshot" || arg == "--size";
        if (takesValue) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (arg == "--size") {
                if (!ParseSize(value, options.width, options.height)) {
                    error = "--size needs WIDTHxHEIGHT in pixels, each 1 to 4096, not '" + value + "'";
                    return std::nullopt;
                }
            } else if (arg == "--episode" || arg == "--chapter" || arg == "--rubies" ||
                       arg == "--frame-every") {
                const auto number = Count(value, arg == "--rubies" ? 0 : 1);
                if (!number) {
                    error = arg + " needs a whole number" +
                            (arg == "--rubies" ? " of 0 or more" : " of 1 or more") + ", not '" + value + "'";
                    return std::nullopt;
                }
                if (arg == "--episode")
                    options.episode = number;
                else if (arg == "--chapter")
                    options.chapter = number;
                else if (arg == "--frame-every")
                    options.frameEvery = *number;
                else
                    options.rubies = *number;
            } else if (arg == "--data-dir") {
                options.dataDir = value;
            } else if (arg == "--script") {
                options.script = value;
            } else if (arg == "--prices") {
                options.prices = value;
            } else if (arg == "--frames") {
                options.frames = value;
            } else if (arg == "--screenshot") {
                options.screenshot = value;
            } else if (arg == "--audio-out") {
                options.audioOut = value;
            }
            continue;
        }
        if (arg.starts_with("-") && arg != "-") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (haveStory) {
            error = "one story only, not also " + arg;
            return std::nullopt;
        }
        options.story = arg;
        haveStory = true;
    }
    if (!haveStory) {
        error = "no story given; " + std::string(Usage());
        return std::nullopt;
    }
    if (options.transcript && !options.script) {
        error = "--transcript goes with --script: an interactive run shows the story itself";
        return std::nullopt;
    }
    if (options.window && (options.frames || options.screenshot)) {
        error = "--window shows the scene; --frames and --screenshot draw it headless, without one";
        return std::nullopt;
    }
    return options;
}

}  // namespace Quillane::Tools
