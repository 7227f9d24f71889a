// A DragonBones texture-atlas document, read, then every region bound as a display.
// Links: quillane_scene
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "scene/dragonbones/DragonBonesReader.h"
#include "scene/skeleton/BoundDisplay.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    // With false, malformed text throws nothing and yields a discarded value, which ReadAtlas
    // still receives.
    const auto json = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    auto atlas = Player::DragonBones::DragonBonesReader::ReadAtlas(json);
    if (!atlas) return 0;
    // One display serves every region. Only its name changes, so each Bind gets a name taken from
    // the atlas itself.
    Player::Skeletal::DisplayData display;
    for (const auto& region : atlas->regions) {
        display.name = region.name;
        Player::Skeletal::BoundDisplay::Bind(display, *atlas, 0);
    }
    return 0;
}
