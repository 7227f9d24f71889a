// A JPEG file through libjpeg-turbo with our limits.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "media/JpegDecoder.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player::JpegDecoder::Decode(Fuzz::Bytes(data, size), Player::PictureLimits{});
    return 0;
}
