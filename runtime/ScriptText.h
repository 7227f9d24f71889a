#pragma once

#include <string_view>

namespace Quillane::Player {

// Text tests of the script language. Stories are written in many scripts, so white space and
// digits are the Unicode ones of the basic plane, read from UTF-8; bytes that are not valid
// UTF-8 are neither.

// The text without leading and trailing Unicode white space.
std::string_view TrimWhiteSpace(std::string_view text);
// The text without trailing Unicode white space.
std::string_view TrimEndWhiteSpace(std::string_view text);
// True when every character is a Unicode decimal digit; true for the empty text.
bool IsAllDigits(std::string_view text);

}  // namespace Quillane::Player
