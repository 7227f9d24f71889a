/*
 * Loads a DDS texture without decompressing it. ReadHeader pulls out the fixed fields,
 * ChooseFormat maps them to a PixelFormat, and Load walks the stored levels, largest first, to
 * find where the kept ones begin and how long they are. Only when that range fits both the file
 * and the limits are the bytes copied; 24- and 32-bit colour is then put in red-first order in
 * place, while the other formats stay as stored.
 */
#include "media/DdsLoader.h"

#include <algorithm>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"
#include "media/TextureLevels.h"

namespace Quillane::Player {
namespace {

constexpr std::uint32_t headerSize = 124;
// The 4-byte signature plus the 124-byte header.
constexpr std::size_t dataOffset = 128;
constexpr std::uint32_t flagMipmapCount = 0x20000;
constexpr std::uint32_t pixelFourCC = 0x4;
constexpr std::uint32_t pixelRgb = 0x40;
constexpr std::uint32_t pixelAlphaPixels = 0x1;
constexpr std::uint32_t pixelAlphaOnly = 0x2;
constexpr std::uint32_t pixelLuminance = 0x20000;
// More levels than a 32-bit side can halve into is damage.
constexpr std::uint32_t maxLevels = 32;

struct DdsHeader {
    std::uint32_t flags = 0;
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::uint32_t mipmapCount = 0;
    std::uint32_t pixelFlags = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
    bool fourCC = false;
    bool dxt1 = false;
    bool dxt5 = false;
};

std::optional<DdsHeader> ReadHeader(DdsLoader::Bytes data) {
    // Covers every read below, the last of which ends at byte 108, so the results can be used
    // without a test.
    if (!ByteOrder::Has(data, 0, dataOffset)) return std::nullopt;
    if (*ByteOrder::Le32(data, 4) != headerSize) return std::nullopt;
    DdsHeader header;
    header.flags = *ByteOrder::Le32(data, 8);
    header.height = *ByteOrder::Le32(data, 12);
    header.width = *ByteOrder::Le32(data, 16);
    header.mipmapCount = *ByteOrder::Le32(data, 28);
    header.pixelFlags = *ByteOrder::Le32(data, 80);
    header.fourCC = (header.pixelFlags & pixelFourCC) != 0;
    header.dxt1 = ByteOrder::Matches(data, 84, "DXT1");
    header.dxt5 = ByteOrder::Matches(data, 84, "DXT5");
    header.bitCount = *ByteOrder::Le32(data, 88);
    header.red = *ByteOrder::Le32(data, 92);
    header.green = *ByteOrder::Le32(data, 96);
    header.blue = *ByteOrder::Le32(data, 100);
    header.alpha = *ByteOrder::Le32(data, 104);
    return header;
}

// The stored format, or none. The pixel size follows the bit count, so a 32-bit file
// without the alpha flag is not read as 3-byte pixels.
std::optional<PixelFormat> ChooseFormat(const DdsHeader& h) {
    const bool alphaPixels = (h.pixelFlags & pixelAlphaPixels) != 0;
    if (h.fourCC) {
        if (h.dxt1) return PixelFormat::DXT1;
        if (h.dxt5) return PixelFormat::DXT5;
        // DXT3, DX10 and the rest: no layout we can show.
        return std::nullopt;
    }
    if (h.pixelFlags & pixelRgb) {
        // Both byte orders share one format; Load swaps the blue-first one afterwards.
        const bool bgr = h.red == 0xFF0000 && h.green == 0xFF00 && h.blue == 0xFF;
        const bool rgb = h.red == 0xFF && h.green == 0xFF00 && h.blue == 0xFF0000;
        if (bgr || rgb) {
            // The alpha flag is not asked here; Load makes the fourth byte opaque when the flag is
            // missing.
            if (h.bitCount == 32) return PixelFormat::RGBA32;
            if (h.bitCount == 24 && !alphaPixels) return PixelFormat::RGB24;
            return std::nullopt;
        }
        // 16-bit layouts are told apart by their exact masks, as nothing reorders them later.
        if (h.bitCount != 16) return std::nullopt;
        if (h.red == 0xF800 && h.green == 0x7E0 && h.blue == 0x1F) return PixelFormat::RGB565;
        if (alphaPixels && h.alpha == 0xF000 && h.red == 0xF00 && h.green == 0xF0 && h.blue == 0xF)
            return PixelFormat::ARGB4444;
        if (alphaPixels && h.alpha == 0xF && h.red == 0xF000 && h.green == 0xF0 && h.blue == 0xF00)
            return PixelFormat::RGBA4444;
        return std::nullopt;
    }
    const bool alphaOnly = (h.pixelFlags & pixelAlphaOnly) != 0;
    const bool luminance = (h.pixelFlags & pixelLuminance) != 0;
    // Exactly one of the two flags must be set; 8-bit luminance thus passes as Alpha8 too.
    if (alphaOnly != luminance && h.bitCount == 8) return PixelFormat::Alpha8;
    return std::nullopt;
}

}  // namespace

bool DdsLoader::IsDds(Bytes data) {
    return PictureSignatures::IsDds(data);
}

std::optional<DecodedPicture> DdsLoader::Load(Bytes data, int mipsToSkip, const PictureLimits& limits) {
    if (!IsDds(data)) return std::nullopt;
    const std::optional<DdsHeader> header = ReadHeader(data);
    if (!header) return std::nullopt;
    const std::optional<PixelFormat> format = ChooseFormat(*header);
    if (!format) return std::nullopt;
    // The count field is used only with its flag; without it the file is taken to have one level.
    const std::uint32_t levels = (header->flags & flagMipmapCount) ? header->mipmapCount : 1;
    if (levels < 1 || levels > maxLevels) return std::nullopt;

    std::uint32_t width = header->width;
    std::uint32_t height = header->height;
    std::uint64_t offset = dataOffset;
    // levels is at least 1 here, so levels - 1 can not wrap. With 5 levels, a mipsToSkip of 9
    // becomes 4 and the smallest level is kept; -1 becomes 0.
    const std::uint32_t skip =
        std::min<std::uint32_t>(static_cast<std::uint32_t>(std::max(mipsToSkip, 0)), levels - 1);
    for (std::uint32_t level = 0; level < skip; ++level) {
        const std::optional<std::uint64_t> bytes = TextureLevels::LevelBytes(*format, width, height);
        if (!bytes) return std::nullopt;
        offset += *bytes;
        width = TextureLevels::Half(width);
        height = TextureLevels::Half(height);
    }
    // Measured on the top kept level, at 4 bytes a pixel whatever the format; skipped levels do
    // not count against the limits.
    if (!limits.PixelBytes(width, height, 4)) return std::nullopt;

    // The levels left must all be in the file; what follows them is not ours.
    const std::uint32_t kept = levels - skip;
    std::uint64_t needed = 0;
    std::uint32_t w = width;
    std::uint32_t h = height;
    for (std::uint32_t level = 0; level < kept; ++level) {
        needed += *TextureLevels::LevelBytes(*format, w, h);
        w = TextureLevels::Half(w);
        h = TextureLevels::Half(h);
    }
    // Testing offset first keeps the subtraction from wrapping, and no sum of the two is formed
    // that could overflow.
    if (offset > data.size() || needed > data.size() - offset || needed > limits.maxBytes)
        return std::nullopt;

    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.format = *format;
    // Follows the file's level count, so it stays set even when skipping leaves one level.
    picture.mipmaps = levels > 1;
    picture.levelCount = static_cast<int>(kept);
    const auto begin = data.begin() + static_cast<std::ptrdiff_t>(offset);
    picture.pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(needed));

    if (*format == PixelFormat::RGBA32 || *format == PixelFormat::RGB24) {
        const std::size_t pixelSize = header->bitCount / 8;
        // ChooseFormat lets only two sets of colour masks through for these formats, so the red
        // mask alone tells them apart.
        const bool blueFirst = header->red == 0xFF0000;
        const bool opaque = *format == PixelFormat::RGBA32 && !(header->pixelFlags & pixelAlphaPixels);
        for (std::size_t i = 0; i + pixelSize <= picture.pixels.size(); i += pixelSize) {
            if (blueFirst) std::swap(picture.pixels[i], picture.pixels[i + 2]);
            // Without the alpha flag the fourth byte is padding.
            if (opaque) picture.pixels[i + 3] = 0xFF;
        }
    }

    // Block formats can not drop levels whose sides stop being whole blocks.
    const int mipLimit = limits.textureMipLimit;
    const bool blocks = TextureLevels::IsBlockFormat(*format);
    // The limit is dropped only when both sides stop being multiples of 4: 20 x 20 with limit 1
    // gives 10 and 10, so it becomes 0, while 20 x 16 gives 10 and 8 and keeps it. Shifting a
    // 32-bit side by 32 or more would be undefined, hence the upper bound.
    if (blocks && mipLimit >= 1 && mipLimit < 32 && ((width >> mipLimit) % 4) != 0 &&
        ((height >> mipLimit) % 4) != 0)
        picture.mipLimit = 0;
    else
        picture.mipLimit = std::max(mipLimit, 0);
    return picture;
}

}  // namespace Quillane::Player
