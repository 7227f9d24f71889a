#pragma once

#include <functional>
#include <ostream>

#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/RawTerminal.h"

namespace Quillane::Tools {

// Plays a started session in a raw terminal at 30 frames a second of real time. Keys:
// Enter or Space taps (and closes a message window), 1-9 choose, y and n answer a
// question, a toggles auto mode, p pauses, b shows the backlog, q (or Ctrl-C, Ctrl-D)
// saves and quits. Returns the exit status, 0.
int RunTerminal(PlayerSession& session, RawTerminal& terminal, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
