#pragma once

#include <string>
#include <string_view>

#include "runtime/ScriptVariables.h"

namespace Quillane::Player {

// Replaces every tag "<variable name/>" in a text by the variable's value; a missing or empty
// variable leaves nothing. Spaces and equals signs may stand before the name, spaces after it.
// Tags are read from the end: when the last "<variable" has no "/>" the text comes back as it
// was, and an unclosed tag keeps every tag before it. A tag's "/>" must stand in the text
// between it and the next tag, so neither an inserted value nor a later tag can close it.
std::string SubstituteVariables(std::string_view text, const ScriptVariables& variables);

}  // namespace Quillane::Player
