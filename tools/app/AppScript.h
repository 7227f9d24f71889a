#pragma once

#include "tools/player/ReaderScript.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// One reader action of an app script: the story's actions of quillane-player, or an answer
// to a window: "ok", "cancel", "input TEXT", "pick N", and the end windows' buttons
// "continue", "restart", "list", "restart-chapter", "restart-episode".
struct AppAction {
    enum class Window {
        None,
        Ok,
        Cancel,
        Input,
        Pick,
        Continue,
        Restart,
        List,
        RestartChapter,
        RestartEpisode
    };

    // Window::None: a story action, in story.
    Window window = Window::None;
    ReaderAction story;
    // Input: the text typed; Pick: the option, from 1.
    std::string text;
    std::int32_t number = 0;
    // The line as written (trimmed) and its number in the file, from 1.
    std::string line;
    std::size_t lineNumber = 0;
};

class AppScript {
public:
    static std::optional<AppAction> ParseLine(std::string_view line);
    // Every action of the text; error gets "script line K: ... is not a reader action" for
    // the first bad line. Blank lines and lines starting with '#' are skipped.
    static std::optional<std::vector<AppAction>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<AppAction>> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace Quillane::Tools
