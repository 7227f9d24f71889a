/*
 * Reads a script of reader actions, one a line, into a list. Read loads the file, Parse splits it
 * into lines and ParseLine turns each into a story action or a window action. The first bad line
 * gives up the whole script, so a caller does not get half of one.
 */
#include "tools/app/AppScript.h"

#include "host/AsciiText.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace Quillane::Tools {
namespace {

// The most options a list window can offer here is far below this.
constexpr std::int32_t kMaxPick = 10000;

// Words that stand alone, without an argument. The array's size is part of its type and must grow
// with the table.
constexpr std::array<std::pair<std::string_view, AppAction::Window>, 7> kButtons{{
    {"ok", AppAction::Window::Ok},
    {"cancel", AppAction::Window::Cancel},
    {"continue", AppAction::Window::Continue},
    {"restart", AppAction::Window::Restart},
    {"list", AppAction::Window::List},
    {"restart-chapter", AppAction::Window::RestartChapter},
    {"restart-episode", AppAction::Window::RestartEpisode},
}};

}  // namespace

std::optional<AppAction> AppScript::ParseLine(std::string_view line) {
    AppAction action;
    action.line = Host::Trim(line);
    // Story actions are tried first, so a word known to both belongs to the story.
    if (auto story = ReaderScript::ParseLine(line)) {
        action.story = std::move(*story);
        return action;
    }
    const std::string_view text = action.line;
    // "pick 3" splits into "pick" and "3". Without a space the whole text is the word and the
    // argument is empty.
    const auto space = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : Host::Trim(text.substr(space));
    if (word == "input") {
        // The text may be empty: the window is answered with no name typed.
        action.window = AppAction::Window::Input;
        action.text = argument;
        return action;
    }
    if (word == "pick") {
        std::int32_t number = 0;
        // The number must use up the whole argument: "3x" stops at the x and is refused, as are
        // "0", "10001" and a value too large for 32 bits.
        const auto result = std::from_chars(argument.data(), argument.data() + argument.size(), number);
        if (argument.empty() || result.ec != std::errc() || result.ptr != argument.data() + argument.size() ||
            number < 1 || number > kMaxPick)
            return std::nullopt;
        action.window = AppAction::Window::Pick;
        action.number = number;
        return action;
    }
    // A button word with anything after it, such as "ok now", is refused.
    if (!argument.empty() || word.empty()) return std::nullopt;
    for (const auto& [name, kind] : kButtons) {
        if (word == name) {
            action.window = kind;
            return action;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<AppAction>> AppScript::Parse(std::string_view text, std::string& error) {
    std::vector<AppAction> actions;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; text then becomes empty and ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        const std::string_view trimmed = Host::Trim(line);
        // Only a # at the start makes a comment; "input #1" keeps its own.
        if (trimmed.empty() || trimmed.front() == '#') continue;
        auto action = ParseLine(trimmed);
        if (!action) {
            error = "script line " + std::to_string(lineNumber) + ": " + std::string(trimmed) +
                    " is not a reader action";
            return std::nullopt;
        }
        // The number is stored twice, so the story part also knows its line when used on its own.
        action->lineNumber = lineNumber;
        action->story.line = lineNumber;
        actions.push_back(std::move(*action));
    }
    return actions;
}

std::optional<std::vector<AppAction>> AppScript::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "can not read the script " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace Quillane::Tools
