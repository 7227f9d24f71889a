#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/particles/AtlasData.h"
#include "scene/particles/BundleData.h"

namespace Quillane::Player::Particles {

// Reads the texts of the particle files into their records. Text that is not JSON, or
// JSON that is not an object, gives none (logged); everything else reads as far as it
// fits (see JsonFields).
class ParticleFiles {
public:
    static std::optional<BundleData> ReadBundle(std::string_view text);
    static std::optional<AtlasData> ReadAtlas(std::string_view text);

    // The atlas picture's resource path: an image name without a folder lies beside the
    // atlas file; one with a folder is taken as it stands.
    static std::string PicturePath(std::string_view atlasPath, std::string_view image);
};

}  // namespace Quillane::Player::Particles
