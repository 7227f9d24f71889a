#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Quillane::Tools {

// The numbers of a command line, read strictly: the whole text a decimal number within
// [least, most], else none.
std::optional<std::int32_t> WholeNumber(const std::string& text, std::int32_t least,
                                        std::int32_t most = std::numeric_limits<std::int32_t>::max());

// A screen size "WxH", each side 1 to 4096 pixels; false leaves width and height as they were.
bool ParseScreenSize(const std::string& text, std::int32_t& width, std::int32_t& height);

}  // namespace Quillane::Tools
