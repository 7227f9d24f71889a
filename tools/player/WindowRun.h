#pragma once

#include <functional>
#include <ostream>

#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

// Plays a started session whose graphics show in an SDL window, at 30 frames a second of
// real time; the text and choices are shown on out. A click taps where it lands, keys
// are the terminal's (Escape too saves and quits), and closing the window saves and
// quits. Returns the exit status, 0.
int RunWindow(PlayerSession& session, ConsoleView& view, std::ostream& out,
              const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
