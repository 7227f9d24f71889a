#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

// Percent-encodes every byte outside the unreserved set of URIs (letters, digits, "-", ".",
// "_", "~"), with upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text);

// An "application/x-www-form-urlencoded" body: the fields in the given order, names and
// values percent-encoded, joined with "&".
std::string EncodeForm(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace Quillane::Player::DramaApp
