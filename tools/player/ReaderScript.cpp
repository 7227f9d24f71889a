/*
 * Turns the text of a reader script into a list of actions, or into one error line. Read loads the
 * whole file and hands it to Parse, which cuts it into lines, skips blank ones and those starting
 * with '#', and gives the rest to ParseLine. The result is all or nothing: the first bad line ends
 * the parsing, and the actions before it are not returned.
 */
#include "tools/player/ReaderScript.h"
#include "host/AsciiText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Quillane::Tools {
namespace {

// Longest wait of one action: a day of story time is far beyond any chapter.
constexpr float kMaxWaitSeconds = 86400.0f;
constexpr std::int32_t kMaxTaps = 100000;

// The whole text must be the number: "12" gives 12, while "12x" stops at the x and gives none. A
// value too large for T gives none as well.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ReaderAction> ReaderScript::ParseLine(std::string_view line) {
    const std::string_view text = Host::Trim(line);
    const auto space = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : Host::Trim(text.substr(space));

    ReaderAction action;
    // Copied into the action's own string, since the views point into the buffer that Read drops
    // after parsing.
    action.text = text;
    using Kind = ReaderAction::Kind;
    // Words with and without an argument are kept apart, so a bare "taps" and a "tap 3" both give
    // none.
    if (argument.empty()) {
        if (word == "tap")
            action.kind = Kind::Tap;
        else if (word == "yes")
            action.kind = Kind::Yes;
        else if (word == "no")
            action.kind = Kind::No;
        else if (word == "close")
            action.kind = Kind::Close;
        else
            return std::nullopt;
        return action;
    }
    if (word == "taps" || word == "choose") {
        const auto number = Number<std::int32_t>(argument);
        // The upper limit serves both words; whether a choice of that number is on offer is only
        // known during the run.
        if (!number || *number < 1 || *number > kMaxTaps) return std::nullopt;
        action.kind = word == "taps" ? Kind::Taps : Kind::Choose;
        action.number = *number;
        return action;
    }
    if (word == "wait") {
        const auto seconds = Number<float>(argument);
        // from_chars takes "inf" and "nan" as floats, and a NaN would pass both range comparisons,
        // so isfinite is needed.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0f || *seconds > kMaxWaitSeconds)
            return std::nullopt;
        action.kind = Kind::Wait;
        action.seconds = *seconds;
        return action;
    }
    return std::nullopt;
}

std::optional<std::vector<ReaderAction>> ReaderScript::Parse(std::string_view text, std::string& error) {
    std::vector<ReaderAction> actions;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before the skip below, so the number matches the file even after blank and
        // comment lines.
        ++number;
        const std::string_view trimmed = Host::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        auto action = ParseLine(trimmed);
        if (!action) {
            error = "script line " + std::to_string(number) + ": " + std::string(trimmed) +
                    " is not a reader action";
            return std::nullopt;
        }
        action->line = number;
        actions.push_back(std::move(*action));
    }
    return actions;
}

std::optional<std::vector<ReaderAction>> ReaderScript::Read(const std::filesystem::path& path,
                                                            std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text and so an empty list of actions, not an error.
    text << in.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace Quillane::Tools
