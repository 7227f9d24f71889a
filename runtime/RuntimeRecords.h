#pragma once

#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// Every record class of the story's command model: the command bases and catalogue, the
// chapter and the drama records. Abstract classes are there too, so that a reader can
// tell a class it can not create from one it does not know.
const TypeRegistry& RuntimeRecords();

}  // namespace Quillane::Player
