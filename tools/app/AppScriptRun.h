#pragma once

#include "tools/app/AppScript.h"
#include "tools/app/AppSession.h"

#include <functional>
#include <ostream>
#include <vector>

namespace Quillane::Tools {

// Runs the app by a script on the hand-stepped clock: each action is applied at the first
// frame in which the app waits for the reader (a window is up, or the story waits). Returns
// 0 when the script ran out while the app waits (the app quit as a reader leaving would), 2
// for an action that does not fit ("script line K: ACTION does not fit" on err), 1 when the
// app stops waiting for the reader altogether. afterFrame runs after every frame.
int RunAppScript(AppSession& session, const std::vector<AppAction>& actions, std::ostream& err,
                 const std::function<void()>& afterFrame);

}  // namespace Quillane::Tools
