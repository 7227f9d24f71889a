#pragma once

#include <memory>

#include "resources/MruCache.h"
#include "resources/providers/ResProvider.h"
#include "scene/dragonbones/DragonBonesData.h"

namespace Quillane::Player::Scene2DNodes {

// Parsed DragonBones documents by path, process-wide (in the current context), for the
// provider whose files they are.
struct DragonBonesCaches {
    MruCache<DragonBonesData::Document> skeletons{8};
    MruCache<DragonBonesData::Document> atlases{32};
    std::weak_ptr<ResProvider> provider;
    bool providerSet = false;

    static DragonBonesCaches& Current();
};

}  // namespace Quillane::Player::Scene2DNodes
