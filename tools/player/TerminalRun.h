#pragma once

#include <functional>
#include <ostream>

#include "host/Input.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/KeySource.h"
#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

// The keys, as the terminal player shows them before the story starts.
extern const char* const kTerminalKeyHelp;

// A byte from the terminal as input: Ctrl-C and Ctrl-D ask to quit, the others are the
// keys KeyFromChar makes of them (or nothing).
void TerminalKeyToInput(char key, Host::Input& input);

// Plays a started session with keys from a terminal, a frame each time the clock says one
// is due (in real time, or each time the keys have been read on a stepped clock). Keys:
// Enter or Space taps (and closes a message window), 1-9 choose, y and n answer a
// question, a toggles auto mode, p pauses and resumes, b shows the backlog, q (or Ctrl-C,
// Ctrl-D) saves and quits. At the end of the chapter the reader may play the story again
// from its beginning (y) or leave. Returns the exit status: 0, or 1 when the story
// stops (a jump to nowhere) or the save can not be written on leaving.
int RunTerminal(PlayerSession& session, KeySource& keys, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
