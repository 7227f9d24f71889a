/*
 * Turns a KTX file in memory into one DecodedPicture. Load reads the fixed header, refuses what it
 * can not represent, then walks the levels from largest to smallest. Before each level it checks
 * the declared size against the size worked out from format and dimensions, and the copy drops the
 * row padding. A single 64-bit position carries the walk through the file, and a failed check at
 * any point gives none instead of a partial picture.
 */
#include "media/KtxLoader.h"

#include <algorithm>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"
#include "media/TextureLevels.h"

namespace Quillane::Player {
namespace {

// The 12-byte signature and thirteen 32-bit fields: 12 + 13 * 4 = 64.
constexpr std::size_t headerEnd = 64;
// Read as little-endian, a file written in the other byte order gives 0x01020304 and is refused.
constexpr std::uint32_t nativeOrder = 0x04030201;
// Bounds the level loop, whose count comes straight from the file.
constexpr std::uint32_t maxLevels = 32;

// Next multiple of 4: 9 gives 12 / 4 * 4 = 12, while 12 stays 12.
std::uint64_t RoundUp4(std::uint64_t n) {
    return (n + 3) / 4 * 4;
}

}  // namespace

bool KtxLoader::IsKtx(Bytes data) {
    return data.size() >= 12 && PictureSignatures::IsKtx(data);
}

// The cases are OpenGL enum values in decimal, such as 6407 for GL_RGB and 36194 for GL_RGB565. A
// format added here must also have a size in TextureLevels, because Load dereferences LevelBytes
// without a test.
std::optional<PixelFormat> KtxLoader::KtxInternalFormat(std::uint32_t glInternalFormat) {
    switch (glInternalFormat) {
        case 6407: return PixelFormat::RGB24;
        case 6408: return PixelFormat::RGBA32;
        case 36194: return PixelFormat::RGB565;
        case 32854: return PixelFormat::RGBA4444;
        case 33777: return PixelFormat::DXT1;
        case 33779: return PixelFormat::DXT5;
        case 36196: return PixelFormat::ETC1_RGB4;
        case 37492: return PixelFormat::ETC2_RGB;
        case 37494: return PixelFormat::ETC2_RGBA1;
        case 37496: return PixelFormat::ETC2_RGBA8;
        case 35840: return PixelFormat::PVRTC_RGB4;
        case 35841: return PixelFormat::PVRTC_RGB2;
        case 35842: return PixelFormat::PVRTC_RGBA4;
        case 35843: return PixelFormat::PVRTC_RGBA2;
        default: return std::nullopt;
    }
}

std::optional<DecodedPicture> KtxLoader::Load(Bytes data, const PictureLimits& limits) {
    // Once 64 bytes are known to be there, the header reads below can be dereferenced without a
    // test of their own.
    if (!IsKtx(data) || !ByteOrder::Has(data, 0, headerEnd)) return std::nullopt;
    if (*ByteOrder::Le32(data, 12) != nativeOrder) return std::nullopt;
    const std::optional<PixelFormat> format = KtxInternalFormat(*ByteOrder::Le32(data, 28));
    if (!format) return std::nullopt;
    // A value of 2^31 or more turns negative here (0xFFFFFFFF becomes -1) and fails the width and
    // height test below.
    const auto width = static_cast<std::int32_t>(*ByteOrder::Le32(data, 36));
    const auto height = static_cast<std::int32_t>(*ByteOrder::Le32(data, 40));
    const std::uint32_t arrayElements = *ByteOrder::Le32(data, 48);
    const std::uint32_t faces = *ByteOrder::Le32(data, 52);
    // 0 levels asks the reader to make the smaller ones; one level is stored.
    const std::uint32_t levels = std::max<std::uint32_t>(*ByteOrder::Le32(data, 56), 1);
    const std::uint32_t keyValueBytes = *ByteOrder::Le32(data, 60);
    if (width <= 0 || height <= 0 || arrayElements != 0 || faces != 1 || levels > maxLevels)
        return std::nullopt;
    // Asked with 4 bytes per pixel whatever the format is, so a compressed picture is held to the
    // same limit as an RGBA one.
    if (!limits.PixelBytes(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 4))
        return std::nullopt;

    // Added in 64 bits, as keyValueBytes may be close to 2^32 and must not wrap back into the
    // file.
    std::uint64_t position = std::uint64_t{headerEnd} + keyValueBytes;
    // Zero stands for a block-compressed format, which has no rows to pad; the tests of pixelSize
    // below rely on that.
    const std::uint32_t pixelSize = TextureLevels::PixelBytes(*format);
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.format = *format;
    picture.mipmaps = levels > 1;
    picture.levelCount = static_cast<int>(levels);
    std::uint32_t w = static_cast<std::uint32_t>(width);
    std::uint32_t h = static_cast<std::uint32_t>(height);
    for (std::uint32_t level = 0; level < levels; ++level) {
        const std::uint64_t tight = *TextureLevels::LevelBytes(*format, w, h);
        // Uncompressed rows are stored at a 4-byte alignment.
        const std::uint64_t rowBytes = std::uint64_t{w} * pixelSize;
        // At 3 bytes per pixel, a 3 x 2 level has rows of 9 bytes stored as 12, so stored is 24
        // and tight is 18.
        const std::uint64_t stored = pixelSize ? RoundUp4(rowBytes) * h : tight;
        if (position > data.size() || !ByteOrder::Has(data, static_cast<std::size_t>(position), 4))
            return std::nullopt;
        const std::uint32_t imageSize = *ByteOrder::Le32(data, static_cast<std::size_t>(position));
        position += 4;
        // The check above left position within the data, so the subtraction can not wrap.
        if (imageSize != stored || stored > data.size() - position) return std::nullopt;
        if (picture.pixels.size() + tight > limits.maxBytes) return std::nullopt;
        const std::uint8_t* source = data.data() + position;
        if (pixelSize && stored != tight) {
            // In the 3 x 2 example this copies bytes 0 to 8 and 12 to 20 of the level.
            for (std::uint32_t row = 0; row < h; ++row) {
                const std::uint8_t* line = source + row * RoundUp4(rowBytes);
                picture.pixels.insert(picture.pixels.end(), line, line + rowBytes);
            }
        } else {
            picture.pixels.insert(picture.pixels.end(), source, source + tight);
        }
        position += RoundUp4(imageSize);
        w = TextureLevels::Half(w);
        h = TextureLevels::Half(h);
    }
    picture.mipLimit = std::max(limits.textureMipLimit, 0);
    return picture;
}

}  // namespace Quillane::Player
