#pragma once

#include "host/Input.h"

namespace Quillane::Player {

// Whether the pointer lies on the screen: the left and bottom edges are inside, the right
// and top edges outside. The tap dispatch and the tapping games share this one rule.
bool CursorWithinScreen(const Host::Input& input);

}  // namespace Quillane::Player
