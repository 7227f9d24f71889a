/*
 * Routes picture bytes to one of seven replaceable decoders held in an array indexed by Step.
 * DecodeTexture asks Detect for the step, calls the decoder stored there with the chain's limits,
 * and puts the caller's name on the result. The engine step goes through DecodeWithEngine, which
 * turns away placeholder pictures.
 */
#include "media/PictureDecoderChain.h"

#include <utility>

#include "host/Log.h"
#include "media/BmpReader.h"
#include "media/DdsLoader.h"
#include "media/EngineImageDecoder.h"
#include "media/HeicLoader.h"
#include "media/KtxLoader.h"
#include "media/MediaGlobals.h"
#include "media/PictureHeader.h"
#include "media/PictureSignatures.h"
#include "media/TgaLoader.h"
#include "media/WebPLoader.h"

namespace Quillane::Player {
namespace {

// Shorter input is refused before a signature test runs, so each test is given at least 16 bytes.
constexpr std::size_t minimumBytes = 16;

// The enumerator's value is the array index, so a new Step also needs stepCount raised, or its
// index falls past the end of decoders_.
std::size_t IndexOf(PictureDecoderChain::Step step) {
    return static_cast<std::size_t>(step);
}

}  // namespace

PictureDecoderChain::PictureDecoderChain() {
    decoders_[IndexOf(Step::Engine)] = EngineImageDecoder::Decode;
    decoders_[IndexOf(Step::Bmp)] = BmpReader::Read;
    decoders_[IndexOf(Step::WebP)] = WebPLoader::Load;
    decoders_[IndexOf(Step::Heic)] = HeicLoader::Load;
    decoders_[IndexOf(Step::Ktx)] = KtxLoader::Load;
    // The chain skips no level.
    decoders_[IndexOf(Step::Dds)] = [](Bytes bytes, const PictureLimits& limits) {
        return DdsLoader::Load(bytes, -1, limits);
    };
    decoders_[IndexOf(Step::Tga)] = TgaLoader::Load;
}

PictureDecoderChain& PictureDecoderChain::Current() {
    return MediaGlobals::Current().pictureDecoders;
}

std::optional<PictureDecoderChain::Step> PictureDecoderChain::Detect(Bytes bytes) {
    if (bytes.size() < minimumBytes) return std::nullopt;
    if (PictureSignatures::IsJpeg(bytes) || PictureSignatures::IsPng(bytes)) return Step::Engine;
    if (PictureSignatures::IsWebP(bytes)) return Step::WebP;
    if (PictureSignatures::IsHeic(bytes)) return Step::Heic;
    if (PictureSignatures::IsKtx(bytes)) return Step::Ktx;
    if (PictureSignatures::IsDds(bytes)) return Step::Dds;
    // BMP's mark is only two letters and a TGA file has no mark at its start, so these looser
    // tests follow the longer signatures.
    if (PictureSignatures::IsBmp(bytes)) return Step::Bmp;
    if (PictureSignatures::IsTga(bytes)) return Step::Tga;
    return Step::Engine;
}

std::string_view PictureDecoderChain::StepName(Step step) {
    switch (step) {
        case Step::Engine: return "PNG/JPEG";
        case Step::WebP: return "WebP";
        case Step::Heic: return "HEIC";
        case Step::Ktx: return "KTX";
        case Step::Dds: return "DDS";
        case Step::Bmp: return "BMP";
        case Step::Tga: return "TGA";
    }
    return "unknown";
}

std::optional<DecodedPicture> PictureDecoderChain::DecodeTexture(Bytes bytes, const std::string& name) const {
    const std::optional<Step> step = Detect(bytes);
    if (!step) return std::nullopt;
    std::optional<DecodedPicture> picture;
    if (*step == Step::Engine) {
        picture = DecodeWithEngine(bytes);
    } else if (const Decoder& decoder = decoders_[IndexOf(*step)]) {
        // Only a step with a decoder gets here; calling an empty std::function would throw.
        picture = decoder(bytes, limits_);
    } else {
        Host::Log::Warning("No " + std::string(StepName(*step)) + " decoder: " + name);
    }
    // Replaces whatever name the decoder set, whichever step ran.
    if (picture) picture->name = name;
    return picture;
}

// An empty decoder switches the step off: DecodeTexture then gives none for it.
void PictureDecoderChain::SetDecoder(Step step, Decoder decoder) {
    decoders_[IndexOf(step)] = std::move(decoder);
}

std::optional<DecodedPicture> PictureDecoderChain::DecodeWithEngine(Bytes bytes) const {
    const Decoder& decoder = decoders_[IndexOf(Step::Engine)];
    if (!decoder) return std::nullopt;
    std::optional<DecodedPicture> picture = decoder(bytes, limits_);
    // Pictures of other sizes, and a failed decode, are returned without a look at the header.
    if (!picture || picture->width != 8 || picture->height != 8) return picture;
    // 8×8 is also an engine's placeholder for data it could not read: keep it only when
    // the header says 8×8 too.
    int width = 0;
    int height = 0;
    // An 8×8 result is dropped if its header says 64×64 or gives no size.
    if (!PictureHeader::GetResolution(bytes, width, height) || width != 8 || height != 8) return std::nullopt;
    return picture;
}

}  // namespace Quillane::Player
