#pragma once

#include <string>

namespace Quillane::Player::UI {

// One tag pair of a typewriter text: where its opening and closing tags stood in the text
// without tags (UTF-16 units; closePos -1 while unclosed) and the tags themselves.
struct TagSpan {
    int openPos = 0;
    int closePos = -1;
    std::string openTag;
    std::string closeTag;
};

}  // namespace Quillane::Player::UI
