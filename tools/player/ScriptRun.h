#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "tools/player/PlayerSession.h"
#include "tools/player/ReaderScript.h"

namespace Quillane::Tools {

// Plays a started session by a script, at fixed frames: each action is applied at the
// first frame in which the story waits for the reader (see PlayerSession::WhatWaits).
// Returns the exit status: 0 at the end of the chapter, or when the script ran out while
// the story waits (the session saved); 2 for an action that does not fit what the story
// waits for ("script line K: ACTION does not fit" on err); 1 when the story stops waiting
// for the reader altogether. afterFrame runs after every frame.
int RunScript(PlayerSession& session, const std::vector<ReaderAction>& actions, std::ostream& err,
              const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
