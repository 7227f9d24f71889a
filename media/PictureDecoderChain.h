#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// Turns the bytes of a picture file into a picture: the format is recognised from the
// first bytes, tested in a fixed order, and the first match decides the decoder.
//
//   no bytes, or 15 or fewer   none, no decoder tried
//   JPEG or PNG                the engine decoder
//   WebP, HEIC, KTX, DDS       their own decoders
//   "BM"                       the BMP reader
//   TGA header                 the TGA decoder
//   anything else              the engine decoder
//
// Each step's decoder can be replaced; a step without one gives none with a warning
// naming the format. The chain of the current host context is reached with Current().
class PictureDecoderChain {
public:
    using Bytes = std::span<const std::uint8_t>;
    using Decoder = std::function<std::optional<DecodedPicture>(Bytes, const PictureLimits&)>;

    enum class Step { Engine, WebP, Heic, Ktx, Dds, Bmp, Tga };
    static constexpr std::size_t stepCount = 7;

    // Every step with its decoder installed.
    PictureDecoderChain();

    static PictureDecoderChain& Current();

    // The step the bytes go to, or none for 15 bytes or fewer.
    static std::optional<Step> Detect(Bytes bytes);
    static std::string_view StepName(Step step);

    // The picture, named after name, or none.
    std::optional<DecodedPicture> DecodeTexture(Bytes bytes, const std::string& name) const;

    void SetDecoder(Step step, Decoder decoder);
    const PictureLimits& Limits() const { return limits_; }
    void SetLimits(const PictureLimits& limits) { limits_ = limits; }

private:
    std::optional<DecodedPicture> DecodeWithEngine(Bytes bytes) const;

    std::array<Decoder, stepCount> decoders_;
    PictureLimits limits_;
};

}  // namespace Quillane::Player
