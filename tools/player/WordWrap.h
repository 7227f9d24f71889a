#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillane::Tools {

// Breaks text into lines of at most width columns (a character is one column) at spaces:
// each space where a line breaks becomes "\n", so the result has the text's length and
// any prefix of the text maps to the same prefix of the result. A word longer than the
// width stands alone on its line. Width 0 leaves the text as it is. A line break already
// in the text starts the count again.
std::string WrapWords(std::string_view text, std::size_t width);

}  // namespace Quillane::Tools
