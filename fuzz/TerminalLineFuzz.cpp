// The keys of a raw terminal typed into an input window's line, one byte a key.
// Sources: tools/app/TerminalLineEntry.cpp
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/app/TerminalLineEntry.h"

using namespace Quillane::Tools;

namespace {

// Every lead byte followed by just the continuation bytes it announces.
bool WholeCharacters(const std::string& text) {
    // For "é", bytes C3 A9, the lead C3 gives length 2, A9 passes as its continuation and i moves
    // on to 2.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead & 0xC0) == 0x80) return false;
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Must come before the inner loop, which would read past the end otherwise: a lone C3
        // stops here, as 0 + 2 > 1.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TerminalLineEntry line;
    std::ostringstream echo;
    for (std::size_t i = 0; i < size; ++i) {
        const auto state = line.Take(static_cast<char>(data[i]), echo);
        if (line.Text().size() > TerminalLineEntry::kMaxBytes)
            throw std::logic_error("the line outgrew its cap");
        // Whole characters are checked just at this point, since a character of several bytes
        // takes several calls to arrive.
        if (state == TerminalLineEntry::State::Entered) {
            if (!WholeCharacters(line.Text())) throw std::logic_error("an entered line ends mid-character");
            for (char c : line.Text()) {
                // Without the cast, a signed char of 0x80 or more would be negative and count as a
                // control key.
                if (static_cast<unsigned char>(c) < 0x20) throw std::logic_error("a control key was typed");
            }
            // The same object takes the remaining bytes, so one input can enter several lines.
            line.Clear();
        }
    }
    return 0;
}
