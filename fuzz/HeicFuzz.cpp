// A HEIC file: our walk through its boxes for the size (there is no picture to decode).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "media/HeicLoader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    int width = 0;
    int height = 0;
    Player::HeicLoader::GetSize(Fuzz::Bytes(data, size), width, height);
    Player::HeicLoader::Load(Fuzz::Bytes(data, size), Player::PictureLimits{});
    return 0;
}
