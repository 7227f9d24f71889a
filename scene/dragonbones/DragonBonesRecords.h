#pragma once

#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// The records of the DragonBones node kinds.
void AddDragonBonesRecords(TypeRegistry& registry);

}  // namespace Quillane::Player
