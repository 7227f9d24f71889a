// A DragonBones skeleton document, read, then every armature posed and drawn.
// Links: quillane_scene
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "fuzz/SkeletonFuzzPose.h"
#include "scene/dragonbones/DragonBonesReader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    const auto json = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    if (const auto file = Player::DragonBones::DragonBonesReader::ReadSkeleton(json, "fuzz"))
        for (const auto& armature : file->armatures) Fuzz::PoseAndDraw(armature);
    return 0;
}
