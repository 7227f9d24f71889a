#pragma once

#include <optional>
#include <string>

#include "scene/skeleton/SkeletonData.h"

namespace Quillane::Player::Skeletal {

// Every count, index and reference of data read from a file, checked before anything
// poses or draws it: the first problem as text, none when the data is sound.
class SkeletonCheck {
public:
    static std::optional<std::string> Problem(const SkeletonData& data);
};

}  // namespace Quillane::Player::Skeletal
