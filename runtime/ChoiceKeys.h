#pragma once

#include "runtime/Chapter.h"

namespace Quillane::Player {

// Gives every choice of the chapter without a purchase id the key
// "choice_{chapter id}_{k}_{i}": k counts the earlier states in which a key was given, i the
// keys given earlier in the same state. Choices with a purchase id keep it and count for
// nothing. The app shell and the server know paid choices by these keys.
void AssignChoiceKeys(Chapter& chapter);

}  // namespace Quillane::Player
