#pragma once

#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// The records of the Spine node kinds.
void AddSpineRecords(TypeRegistry& registry);

}  // namespace Quillane::Player
