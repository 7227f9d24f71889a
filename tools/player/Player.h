#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Quillane::Tools {

// The quillane-player program (see PlayerOptions for its command line). Returns the exit
// status: 0 when played (to the chapter's end, or saved on leaving), 1 with one line on
// err for bad input (no story, a story record or chapter that does not load, a chapter
// that does not exist, a bad option or script), 2 for a script action that does not fit.
int RunPlayer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Quillane::Tools
