#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scene/skeleton/SkeletonData.h"

namespace Quillane::Player::Spine {

// Reads Spine 3.x skeleton JSON (skins as an object before 3.8, as an array from 3.8;
// curves as arrays or as "curve"/"c2"/"c3"/"c4"): bones, slots, region and mesh
// attachments (plain or weighted), and bone rotate/translate/scale and slot
// attachment/colour timelines. Constraints, events, deformation, draw-order keys and
// other attachment kinds are read past with one log line. Raises std::runtime_error
// with the reason for text that is no skeleton or holds a broken reference.
class SpineSkeletonReader {
public:
    static std::shared_ptr<const Skeletal::SkeletonData> Read(std::string_view json, std::string_view name);
};

}  // namespace Quillane::Player::Spine
