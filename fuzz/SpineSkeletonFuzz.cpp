// A Spine skeleton JSON text, read, then posed and drawn.
// Links: quillane_scene
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "fuzz/SkeletonFuzzPose.h"
#include "scene/spine/SpineSkeletonReader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    try {
        Fuzz::PoseAndDraw(Player::Spine::SpineSkeletonReader::Read(Fuzz::Text(data, size), "fuzz"));
    } catch (const std::runtime_error&) {
        // Refused: the reader's way of saying the text is no skeleton it can pose.
    }
    return 0;
}
