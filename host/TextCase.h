#pragma once

#include <string>
#include <string_view>

namespace Quillane::Host {

// Unicode letter case of UTF-8 text, one code point at a time (the simple case
// mapping, so a text keeps its number of code points). Bytes that are not UTF-8 are
// kept as they are.
class TextCase {
public:
    static std::string Lower(std::string_view text);
};

}  // namespace Quillane::Host
