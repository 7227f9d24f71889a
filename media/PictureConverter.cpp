/*
 * Copies one level of a stored picture into a new RGBA8 picture. ToRgba32 sorts the format into
 * block or per-pixel data, walks past the dropped levels to find the byte offset, checks that the
 * chosen level fits in the data, and only then hands it to ConvertBlocks or ConvertPixels. Those
 * helpers take their sizes from the caller and do no bounds checks, so the checks must stay ahead
 * of them.
 */
#include "media/PictureConverter.h"

#include <algorithm>
#include <cstring>

#include "media/EtcBlocks.h"
#include "media/S3tcBlocks.h"
#include "media/TextureLevels.h"

namespace Quillane::Player {
namespace {

using Pixels = std::vector<std::uint8_t>;

// Repeats the four bits in both halves, so 0 to 15 spreads over 0 to 255: 0xA gives 0xAA and 0xF
// gives 0xFF. v must not exceed 15.
std::uint8_t Widen4(unsigned v) {
    return static_cast<std::uint8_t>(v << 4 | v);
}

template <typename PixelFunction>
void EachPixel(const std::uint8_t* in, std::size_t count, std::size_t inSize, std::uint8_t* out,
               PixelFunction f) {
    for (std::size_t i = 0; i < count; ++i, in += inSize, out += 4) f(in, out);
}

bool ConvertPixels(PixelFormat format, const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
    switch (format) {
        case PixelFormat::RGBA32: std::memcpy(out, in, count * 4); return true;
        case PixelFormat::BGRA32:
            EachPixel(in, count, 4, out, [](const std::uint8_t* p, std::uint8_t* o) {
                o[0] = p[2], o[1] = p[1], o[2] = p[0], o[3] = p[3];
            });
            return true;
        case PixelFormat::ARGB32:
            EachPixel(in, count, 4, out, [](const std::uint8_t* p, std::uint8_t* o) {
                // Alpha is stored first: bytes 10, 20, 30, 40 come out as 20, 30, 40, 10.
                o[0] = p[1], o[1] = p[2], o[2] = p[3], o[3] = p[0];
            });
            return true;
        case PixelFormat::RGB24:
            EachPixel(in, count, 3, out, [](const std::uint8_t* p, std::uint8_t* o) {
                o[0] = p[0], o[1] = p[1], o[2] = p[2], o[3] = 255;
            });
            return true;
        case PixelFormat::RGB565:
            EachPixel(in, count, 2, out, [](const std::uint8_t* p, std::uint8_t* o) {
                // The low byte comes first, so bytes 0x00 0xF8 make 0xF800, which is pure red.
                const unsigned c = p[0] | p[1] << 8;
                const unsigned r = c >> 11, g = (c >> 5) & 0x3F, b = c & 0x1F;
                // The top bits refill the empty low bits so that full intensity reaches 255: r =
                // 31 gives 248 | 7, where a plain shift would stop at 248.
                o[0] = static_cast<std::uint8_t>(r << 3 | r >> 2);
                o[1] = static_cast<std::uint8_t>(g << 2 | g >> 4);
                o[2] = static_cast<std::uint8_t>(b << 3 | b >> 2);
                o[3] = 255;
            });
            return true;
        case PixelFormat::RGBA4444:
            EachPixel(in, count, 2, out, [](const std::uint8_t* p, std::uint8_t* o) {
                const unsigned c = p[0] | p[1] << 8;
                o[0] = Widen4(c >> 12), o[1] = Widen4((c >> 8) & 0xF), o[2] = Widen4((c >> 4) & 0xF);
                o[3] = Widen4(c & 0xF);
            });
            return true;
        case PixelFormat::ARGB4444:
            EachPixel(in, count, 2, out, [](const std::uint8_t* p, std::uint8_t* o) {
                const unsigned c = p[0] | p[1] << 8;
                // 0x1234 gives alpha 0x11, red 0x22, green 0x33 and blue 0x44.
                o[0] = Widen4((c >> 8) & 0xF), o[1] = Widen4((c >> 4) & 0xF), o[2] = Widen4(c & 0xF);
                o[3] = Widen4(c >> 12);
            });
            return true;
        case PixelFormat::Alpha8:
            EachPixel(in, count, 1, out,
                      [](const std::uint8_t* p, std::uint8_t* o) { o[0] = o[1] = o[2] = 255, o[3] = p[0]; });
            return true;
        default: return false;
    }
}

using BlockDecoder = void (*)(const std::uint8_t*, std::uint8_t*, std::size_t, int, int);

// A null decode marks a format that is not handled as blocks; bytes is the stored size of one 4×4
// block.
struct BlockLayout {
    BlockDecoder decode = nullptr;
    std::size_t bytes = 0;
};

// The block formats decoded here; PVRTC is not among them.
BlockLayout BlockLayoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::DXT1: return {&S3tcBlocks::DecodeDxt1, 8};
        case PixelFormat::DXT5: return {&S3tcBlocks::DecodeDxt5, 16};
        case PixelFormat::ETC1_RGB4:
        case PixelFormat::ETC2_RGB: return {&EtcBlocks::DecodeRgb, 8};
        case PixelFormat::ETC2_RGBA1: return {&EtcBlocks::DecodeRgbA1, 8};
        case PixelFormat::ETC2_RGBA8: return {&EtcBlocks::DecodeRgba, 16};
        default: return {};
    }
}

void ConvertBlocks(BlockLayout layout, const std::uint8_t* in, int width, int height, std::uint8_t* out) {
    const std::size_t stride = std::size_t(width) * 4;
    for (int by = 0; by < height; by += 4) {
        const int rows = std::min(4, height - by);
        // The input moves on by a whole block even at the right edge, where fewer columns are
        // wanted: a 10×6 DXT1 picture reads 3 blocks for each of 2 block rows, 48 bytes, and the
        // last block is asked for 2×2 pixels.
        for (int bx = 0; bx < width; bx += 4, in += layout.bytes) {
            const int columns = std::min(4, width - bx);
            layout.decode(in, out + by * stride + std::size_t(bx) * 4, stride, columns, rows);
        }
    }
}

}  // namespace

std::optional<DecodedPicture> PictureConverter::ToRgba32(const DecodedPicture& picture) {
    const PixelFormat format = picture.format;
    const BlockLayout layout = BlockLayoutOf(format);
    const bool blocks = layout.decode != nullptr;
    if (!blocks && TextureLevels::PixelBytes(format) == 0) return std::nullopt;
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;

    auto width = static_cast<std::uint32_t>(picture.width);
    auto height = static_cast<std::uint32_t>(picture.height);
    std::uint64_t offset = 0;
    // The inner max keeps clamp's upper bound from falling below its lower one when levelCount is
    // 0. With 3 levels, a limit of 5 drops 2 and shows the last.
    const int dropped =
        picture.mipmaps ? std::clamp(picture.mipLimit, 0, std::max(picture.levelCount - 1, 0)) : 0;
    for (int level = 0; level < dropped; ++level) {
        offset += *TextureLevels::LevelBytes(format, width, height);
        width = TextureLevels::Half(width);
        height = TextureLevels::Half(height);
    }
    const std::uint64_t levelBytes = *TextureLevels::LevelBytes(format, width, height);
    // Testing offset first keeps the subtraction from wrapping, and comparing this way avoids a
    // sum that could overflow. Extra bytes after the level are accepted.
    if (offset > picture.pixels.size() || levelBytes > picture.pixels.size() - offset) return std::nullopt;

    DecodedPicture result;
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.format = PixelFormat::RGBA32;
    result.name = picture.name;
    // Data that is exactly one RGBA8 level is copied whole; with other levels around it, only the
    // chosen level's bytes are taken below.
    if (format == PixelFormat::RGBA32 && offset == 0 && levelBytes == picture.pixels.size()) {
        result.pixels = picture.pixels;
        return result;
    }
    result.pixels.resize(std::size_t{width} * height * 4);
    const std::uint8_t* in = picture.pixels.data() + offset;
    if (blocks)
        ConvertBlocks(layout, in, result.width, result.height, result.pixels.data());
    else
        ConvertPixels(format, in, std::size_t{width} * height, result.pixels.data());
    return result;
}

}  // namespace Quillane::Player
