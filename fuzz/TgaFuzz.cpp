// A TGA file through our loader (raw and run-length), then into RGBA as a texture is
// made from it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/FuzzInput.h"
#include "media/PictureConverter.h"
#include "media/TgaLoader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Player::DecodedPicture> picture =
        Player::TgaLoader::Load(Fuzz::Bytes(data, size), Player::PictureLimits{});
    if (picture) Player::PictureConverter::ToRgba32(*picture);
    return 0;
}
