// Any picture file as a texture resource meets it: the header probe, then the chain
// that picks a decoder from the first bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "media/PictureDecoderChain.h"
#include "media/PictureHeader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    static const Player::PictureDecoderChain chain;
    int width = 0;
    int height = 0;
    Player::PictureHeader::GetResolution(Fuzz::Bytes(data, size), width, height);
    chain.DecodeTexture(Fuzz::Bytes(data, size), "fuzz");
    return 0;
}
