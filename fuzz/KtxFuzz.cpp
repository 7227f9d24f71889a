// A KTX file through our loader, then into RGBA as a texture is made from it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/FuzzInput.h"
#include "media/KtxLoader.h"
#include "media/PictureConverter.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Player::DecodedPicture> picture =
        Player::KtxLoader::Load(Fuzz::Bytes(data, size), Player::PictureLimits{});
    if (picture) Player::PictureConverter::ToRgba32(*picture);
    return 0;
}
