// A WebP file: our chunk walk for its size, then libwebp into the buffer it sized.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "media/WebPLoader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player::WebPLoader::Load(Fuzz::Bytes(data, size), Player::PictureLimits{});
    return 0;
}
