#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace Quillane::Tools {

// A line typed into a raw terminal, which echoes nothing itself: the input window's text.
// Printable bytes (UTF-8 too) are kept and echoed, Backspace takes back the last
// character, Enter ends the line and Esc gives it up. The line stops growing at kMaxBytes.
class TerminalLineEntry {
public:
    enum class State { Typing, Entered, Cancelled };
    static constexpr std::size_t kMaxBytes = 256;

    // Takes one key, writing its echo to out.
    State Take(char key, std::ostream& out);
    const std::string& Text() const { return text_; }
    void Clear() {
        text_.clear();
        continuations_ = 0;
    }

private:
    void DropLastCharacter();

    std::string text_;
    std::size_t continuations_ = 0;
};

}  // namespace Quillane::Tools
