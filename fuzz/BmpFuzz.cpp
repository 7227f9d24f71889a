// A BMP file through our own reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "media/BmpReader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player::BmpReader::Read(Fuzz::Bytes(data, size), Player::PictureLimits{});
    return 0;
}
