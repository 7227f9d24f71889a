#pragma once

#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

enum class KeyResult { Go, Quit };

// A reader's key, the same in the terminal and in the window: Enter or Space taps (and
// closes a message window), 1-9 choose, y and n answer a question, a toggles auto mode,
// p pauses and resumes (so does a tap, whatever the story waits for), b shows the backlog,
// q (or Ctrl-C, Ctrl-D) asks to save and quit.
KeyResult HandleReaderKey(char key, PlayerSession& session, ConsoleView& view);

}  // namespace Quillane::Tools
