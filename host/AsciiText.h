#pragma once

#include <string>
#include <string_view>

namespace Quillane::Host {

// The small ASCII text helpers of protocol names, file names and our own command lines. Text
// the reader sees goes through ICU instead.

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// The value of a hexadecimal digit of either case, -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (IsAsciiDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z change; every other byte, UTF-8 sequences included, stays as it is.
std::string LowerAscii(std::string_view text);

// a and b are the same but for the case of A to Z, whatever the process's locale.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Space, tab, carriage return and line feed.
inline constexpr std::string_view kAsciiWhiteSpace = " \t\r\n";

// text without the leading (TrimStart), trailing (TrimEnd) or both runs of the characters.
std::string_view TrimStart(std::string_view text, std::string_view characters = kAsciiWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kAsciiWhiteSpace);
std::string_view Trim(std::string_view text, std::string_view characters = kAsciiWhiteSpace);

}  // namespace Quillane::Host
