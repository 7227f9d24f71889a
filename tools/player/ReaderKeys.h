#pragma once

#include "host/Input.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"

namespace Quillane::Tools {

enum class KeyResult { Go, Quit };

// A reader's key, the same in the terminal and in the window: Enter or Space taps (and
// closes a message window), 1-9 choose, y and n answer a question, a toggles auto mode,
// p pauses and resumes (so does a tap, whatever the story waits for), b shows the backlog,
// q asks to save and quit.
KeyResult HandleReaderKey(Host::Key key, PlayerSession& session, ConsoleView& view);

// The keys that went down this frame, one after the other; a request to quit (Ctrl-C in
// the terminal, the window closed) comes first and wins. None while a text field on the
// screen has the focus: what the reader types is for it.
KeyResult HandleReaderInput(const Host::Input& input, PlayerSession& session, ConsoleView& view);

}  // namespace Quillane::Tools
