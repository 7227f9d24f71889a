#pragma once

#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// The story's records (RuntimeRecords) and the scene's: scene data, layers and every
// node kind's description.
const TypeRegistry& SceneRecords();

}  // namespace Quillane::Player
