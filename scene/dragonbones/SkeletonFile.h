#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/skeleton/SkeletonData.h"

namespace Quillane::Player::DragonBones {

// A DragonBones skeleton document as read: its armatures in file order.
struct SkeletonFile {
    std::string name;
    std::vector<std::shared_ptr<const Skeletal::SkeletonData>> armatures;

    std::shared_ptr<const Skeletal::SkeletonData> Find(std::string_view armature) const {
        for (const auto& data : armatures)
            if (data->name == armature) return data;
        return nullptr;
    }
};

}  // namespace Quillane::Player::DragonBones
