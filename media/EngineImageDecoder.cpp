/*
 * Picks the decoder by the signature in the bytes, PNG before JPEG, and passes bytes and limits on
 * unchanged; data with neither signature gives none.
 */
#include "media/EngineImageDecoder.h"

#include "media/JpegDecoder.h"
#include "media/PictureSignatures.h"
#include "media/PngDecoder.h"

namespace Quillane::Player {

std::optional<DecodedPicture> EngineImageDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                         const PictureLimits& limits) {
    if (PictureSignatures::IsPng(bytes)) return PngDecoder::Decode(bytes, limits);
    if (PictureSignatures::IsJpeg(bytes)) return JpegDecoder::Decode(bytes, limits);
    return std::nullopt;
}

}  // namespace Quillane::Player
