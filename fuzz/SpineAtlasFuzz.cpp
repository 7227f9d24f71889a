// A Spine atlas text: its page list as the loader finds it, and its regions read and
// bound as displays.
// Links: quillane_scene
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "scene/skeleton/BoundDisplay.h"
#include "scene/spine/SpineAtlasReader.h"
#include "scene/spine/SpineSkeletonResource.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    const std::string_view text = Fuzz::Text(data, size);
    Player::Scene2DNodes::SpineSkeletonResource::PagePaths(text, "folder/fuzz.atlas");
    auto atlas = Player::Spine::SpineAtlasReader::Read(text);
    if (!atlas) return 0;
    Player::Skeletal::DisplayData display;
    for (const auto& region : atlas->regions) {
        display.name = region.name;
        Player::Skeletal::BoundDisplay::Bind(display, *atlas, 0);
    }
    return 0;
}
