#include "tools/player/PlayerOptions.h"

#include <charconv>

namespace Quillane::Tools {
namespace {

std::optional<std::int32_t> Count(const std::string& text, std::int32_t least) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least) return std::nullopt;
    return value;
}

}  // namespace

const char* PlayerOptions::Usage() {
    return "usage: quillane-player STORY [--episode N] [--chapter N] [--data-dir DIR] [--script FILE] "
           "[--transcript] [--prices FILE] [--rubies N] [--audio-out FILE.wav]";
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
        if (arg == "--transcript") {
            options.transcript = true;
            continue;
        }
        const bool takesValue = arg == "--episode" || arg == "--chapter" || arg == "--data-dir" ||
                                arg == "--script" || arg == "--prices" || arg == "--rubies" || arg == "--audio-out";
        if (takesValue) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (arg == "--episode" || arg == "--chapter" || arg == "--rubies") {
                const auto number = Count(value, arg == "--rubies" ? 0 : 1);
                if (!number) {
                    error = arg + " needs a whole number" + (arg == "--rubies" ? " of 0 or more" : " of 1 or more") +
                            ", not '" + value + "'";
                    return std::nullopt;
                }
                if (arg == "--episode") options.episode = number;
                else if (arg == "--chapter") options.chapter = number;
                else options.rubies = *number;
            } else if (arg == "--data-dir") {
                options.dataDir = value;
            } else if (arg == "--script") {
                options.script = value;
            } else if (arg == "--prices") {
                options.prices = value;
            } else {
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
    return options;
}

}  // namespace Quillane::Tools
