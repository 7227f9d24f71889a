#pragma once

#include <cstddef>
#include <string_view>

namespace Quillane::Host {

// Text is UTF-8 throughout, but where the story counts characters (typing, reading delays,
// input limits) it counts UTF-16 code units, as the stories were measured when written: a
// character beyond the basic plane counts 2, never half of it 1. Malformed UTF-8 counts 1
// per maximal invalid subpart, as each would be shown as one replacement character.
std::size_t Utf16Length(std::string_view utf8);
// The bytes of the longest start of utf8 that holds at most units UTF-16 code units: a
// typewriter shows that much, and a character counted 2 shows whole or not at all.
std::size_t Utf16PrefixBytes(std::string_view utf8, std::size_t units);
// The character at byte i, moving i past it; a malformed subpart reads as U+FFFD, as it
// is shown.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace Quillane::Host
