#pragma once

#include <string>

namespace Quillane::Player {

// A new random (version 4) GUID as text: 36 characters, lower-case hexadecimal digits in
// groups of 8, 4, 4, 4 and 12 joined by hyphens. The default id of every command and
// chapter record.
std::string NewCommandId();

}  // namespace Quillane::Player
