#pragma once

#include "tools/app/AppSession.h"
#include "tools/player/KeySource.h"

#include <functional>
#include <ostream>

namespace Quillane::Tools {

// The app in the terminal, on the real clock: the story reads as in quillane-player, and a
// window shows its text with its buttons as keys (Enter OK, Esc or x cancel, 1-9 pick; on
// the chapter end c continue, r restart, l list; on the story end r and e restart the
// chapter or the episode). An input window takes typed text, Enter ends it. q saves and
// quits, outside an input window. Returns the exit status.
int RunAppTerminal(AppSession& session, KeySource& keys, std::ostream& out,
                   const std::function<void()>& afterFrame);

// The app in its window, on the real clock: clicks tap the story and press the drawn
// windows' buttons; closing the window saves and quits.
int RunAppWindow(AppSession& session, const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
