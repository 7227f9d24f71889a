#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/graphics/Texture2D.h"

namespace Quillane::Player::Scene2DNodes {

// One loaded DragonBones character: the parsed skeleton document and, per atlas that
// loaded, its parsed document with its picture. Documents are shared with the caches
// and never changed after parsing.
struct DragonBonesData {
    using Document = std::shared_ptr<const nlohmann::json>;

    Document armature;
    std::vector<std::pair<Document, std::shared_ptr<Host::Texture2D>>> atlases;
};

}  // namespace Quillane::Player::Scene2DNodes
