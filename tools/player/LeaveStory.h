#pragma once

#include <ostream>

#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

// The reader leaves an interactive run: the save is written and out says whether it was.
// Returns the exit status: 0, or 1 when the save could not be written.
int LeaveStory(PlayerSession& session, std::ostream& out);

}  // namespace Quillane::Tools
