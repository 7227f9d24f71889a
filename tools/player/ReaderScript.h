#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// The reader's actions of a scripted run, one a line: "tap", "taps N", "choose N", "yes",
// "no", "close", "wait S". Blank lines and lines starting with '#' are skipped.
struct ReaderAction {
    enum class Kind { Tap, Taps, Choose, Yes, No, Close, Wait };

    Kind kind = Kind::Tap;
    // Taps: how many frames tap; Choose: the choice's number, from 1.
    std::int32_t number = 0;
    // Wait: seconds.
    float seconds = 0.0f;
    // The line as written (trimmed) and its number in the file, from 1.
    std::string text;
    std::size_t line = 0;
};

class ReaderScript {
public:
    // The action of one line, or none when the line is not one.
    static std::optional<ReaderAction> ParseLine(std::string_view line);
    // Every action of the text; error gets "script line K: ... is not a reader action" for
    // the first bad line.
    static std::optional<std::vector<ReaderAction>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<ReaderAction>> Read(const std::filesystem::path& path,
                                                         std::string& error);
};

}  // namespace Quillane::Tools
