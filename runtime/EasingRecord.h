#pragma once

#include "resources/binary/ValueType.h"
#include "runtime/Easing.h"

namespace Quillane::Player {

// Makes the `easing` fields of commands storable (as numbers, like every enumeration).
const EnumInfo& DescribeEnum(Easing*);

}  // namespace Quillane::Player
