#pragma once

#include <functional>
#include <ostream>

#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

// Plays a started session whose graphics show in an SDL window, at 30 frames a second of
// real time; the text and choices are shown on out. A click taps where it lands, keys
// are the terminal's (Escape closes what is open, else saves and quits too), and closing
// the window saves and quits. Returns the exit status: 0, or 1 when the story stops (a
// jump to nowhere), the save could not be written on leaving or the session draws into no
// window.
int RunWindow(PlayerSession& session, ConsoleView& view, std::ostream& out,
              const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
