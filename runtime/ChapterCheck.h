#pragma once

#include <string>
#include <vector>

#include "runtime/Chapter.h"

namespace Quillane::Player {

// What a story's author should hear about a chapter as soon as it loads, one line each,
// naming the command: a command of a type this player does not know (it plays as
// nothing), and a jump, choice, answer or game result that goes to an id no state or
// command of the chapter has (the reader would be stuck there).
class ChapterCheck {
public:
    static std::vector<std::string> Problems(const Chapter& chapter);
};

}  // namespace Quillane::Player
