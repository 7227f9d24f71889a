#include "tools/app/TerminalLineEntry.h"

namespace Quillane::Tools {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

TerminalLineEntry::State TerminalLineEntry::Take(char key, std::ostream& out) {
    const auto byte = static_cast<unsigned char>(key);
    if (key == '\r' || key == '\n') {
        // A character begun and not finished is no text.
        if (continuations_ > 0) DropLastCharacter();
        out << '\n' << std::flush;
        return State::Entered;
    }
    if (key == 27) {
        out << '\n' << std::flush;
        return State::Cancelled;
    }
    if (key == 127 || key == '\b') {
        if (text_.empty()) return State::Typing;
        DropLastCharacter();
        out << "\b \b" << std::flush;
        return State::Typing;
    }
    // Other control keys type nothing.
    if (byte < 0x20) return State::Typing;
    if (IsContinuationByte(key)) {
        // Only the rest of a character begun here; a stray byte, or one of a character
        // refused for want of room, is dropped.
        if (continuations_ == 0) return State::Typing;
        --continuations_;
    } else {
        // A character left unfinished is taken back: the line stays valid UTF-8.
        if (continuations_ > 0) DropLastCharacter();
        // A lead byte keeps room for the bytes that follow it, so the line never ends
        // mid-character.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (text_.size() + length > kMaxBytes) return State::Typing;
        continuations_ = length - 1;
    }
    text_ += key;
    out << key << std::flush;
    return State::Typing;
}

void TerminalLineEntry::DropLastCharacter() {
    // A whole character goes, not the last byte of its UTF-8 form.
    while (!text_.empty() && IsContinuationByte(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
    continuations_ = 0;
}

}  // namespace Quillane::Tools
