// A DDS file through our loader, with the level skips the player may ask for, then into
// RGBA as a texture is made from it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/FuzzInput.h"
#include "media/DdsLoader.h"
#include "media/PictureConverter.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int skip : {-1, 2}) {
        const std::optional<Player::DecodedPicture> picture =
            Player::DdsLoader::Load(Fuzz::Bytes(data, size), skip, Player::PictureLimits{});
        if (picture) Player::PictureConverter::ToRgba32(*picture);
    }
    return 0;
}
