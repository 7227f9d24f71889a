#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "scene/dragonbones/SkeletonFile.h"
#include "scene/skeleton/TextureAtlas.h"

namespace Quillane::Player::DragonBones {

// Reads DragonBones 5.x JSON: skeleton documents ("*_ske.json") and texture-atlas
// documents ("*_tex.json"). The files are y-down with clockwise angles; everything read
// is turned into the skeleton core's y-up space. What the core does not do (inverse
// kinematics, mesh deformation, draw-order keys, events, nested armatures) is read past
// with one log line per file. A document with a broken reference is refused with one
// log line.
class DragonBonesReader {
public:
    static std::shared_ptr<const SkeletonFile> ReadSkeleton(const nlohmann::json& document,
                                                            std::string_view name);
    // One page named by "imagePath" with the document's width and height (0 when absent);
    // SubTexture x, y, width, height give the rectangle as stored in the picture.
    static std::optional<Skeletal::TextureAtlas> ReadAtlas(const nlohmann::json& document);
};

}  // namespace Quillane::Player::DragonBones
