#include "media/BmpReader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <limits>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t compressionNone = 0;
constexpr std::uint32_t compressionBitFields = 3;
constexpr std::uint32_t compressionAlphaBitFields = 6;

// One colour channel of a bit-field pixel: where its bits are and how to widen or
// narrow them to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    static std::optional<Channel> FromMask(std::uint32_t mask) {
        Channel channel;
        channel.mask = mask;
        if (mask == 0) return channel;
        channel.shift = std::countr_zero(mask);
        channel.bits = std::popcount(mask);
        // Only one run of bits makes a channel.
        if ((mask >> channel.shift) != (std::uint32_t{0xFFFFFFFF} >> (32 - channel.bits))) return std::nullopt;
        return channel;
    }

    std::uint8_t Extract(std::uint32_t pixel, std::uint8_t absent) const {
        if (mask == 0) return absent;
        const std::uint32_t value = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
        const std::uint32_t largest = (std::uint32_t{1} << bits) - 1;
        return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
    }
};

struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool topDown = false;
    std::uint32_t bitsPerPixel = 0;
    // Bit fields of a 32-bit pixel read as a little-endian word; for 24-bit files unused.
    std::array<Channel, 4> channels;  // R, G, B, A
    std::uint32_t pixelOffset = 0;
};

std::optional<BmpLayout> ReadLayout(Bytes bytes) {
    BmpLayout layout;
    const std::optional<std::uint32_t> pixelOffset = ByteOrder::Le32(bytes, 10);
    const std::optional<std::uint32_t> headerSize = ByteOrder::Le32(bytes, fileHeaderSize);
    if (!pixelOffset || !headerSize) return std::nullopt;
    layout.pixelOffset = *pixelOffset;
    if (!ByteOrder::Has(bytes, fileHeaderSize, *headerSize)) return std::nullopt;

    std::uint32_t compression = compressionNone;
    if (*headerSize == coreHeaderSize) {
        layout.width = *ByteOrder::Le16(bytes, 18);
        layout.height = *ByteOrder::Le16(bytes, 20);
        if (*ByteOrder::Le16(bytes, 22) != 1) return std::nullopt;
        layout.bitsPerPixel = *ByteOrder::Le16(bytes, 24);
    } else if (*headerSize == infoHeaderSize || *headerSize == 52 || *headerSize == 56 || *headerSize == 108 ||
               *headerSize == 124) {
        const auto width = static_cast<std::int32_t>(*ByteOrder::Le32(bytes, 18));
        const auto height = static_cast<std::int32_t>(*ByteOrder::Le32(bytes, 22));
        if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
        layout.width = static_cast<std::uint32_t>(width);
        layout.topDown = height < 0;
        layout.height = static_cast<std::uint32_t>(height < 0 ? -height : height);
        if (*ByteOrder::Le16(bytes, 26) != 1) return std::nullopt;
        layout.bitsPerPixel = *ByteOrder::Le16(bytes, 28);
        compression = *ByteOrder::Le32(bytes, 30);
    } else {
        return std::nullopt;
    }

    if (layout.bitsPerPixel == 24 && compression == compressionNone) return layout;
    if (layout.bitsPerPixel != 32) return std::nullopt;
    std::array<std::uint32_t, 4> masks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    if (compression == compressionBitFields || compression == compressionAlphaBitFields) {
        // Masks sit inside the larger headers, or right behind the info header.
        const std::size_t maskOffset = fileHeaderSize + infoHeaderSize;
        const bool withAlpha = *headerSize >= 56 || compression == compressionAlphaBitFields;
        const std::size_t maskCount = withAlpha ? 4 : 3;
        if (*headerSize == infoHeaderSize && layout.pixelOffset < maskOffset + 4 * maskCount) return std::nullopt;
        masks[3] = 0;
        for (std::size_t i = 0; i < maskCount; ++i) {
            const std::optional<std::uint32_t> mask = ByteOrder::Le32(bytes, maskOffset + 4 * i);
            if (!mask) return std::nullopt;
            masks[i] = *mask;
        }
    } else if (compression != compressionNone) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::optional<Channel> channel = Channel::FromMask(masks[i]);
        if (!channel) return std::nullopt;
        layout.channels[i] = *channel;
    }
    return layout;
}

}  // namespace

std::optional<DecodedPicture> BmpReader::Read(Bytes bytes, const PictureLimits& limits) {
    if (!PictureSignatures::IsBmp(bytes)) return std::nullopt;
    const std::optional<BmpLayout> layout = ReadLayout(bytes);
    if (!layout) return std::nullopt;
    const std::optional<std::size_t> size = limits.PixelBytes(layout->width, layout->height, 4);
    if (!size) return std::nullopt;

    // Sides are capped, so these stay far inside 64 bits.
    const std::uint64_t pixelBytes = layout->bitsPerPixel / 8;
    const std::uint64_t stride = (std::uint64_t{layout->width} * layout->bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t lastRowEnd =
        std::uint64_t{layout->pixelOffset} + stride * (layout->height - 1) + pixelBytes * layout->width;
    if (layout->pixelOffset < fileHeaderSize || lastRowEnd > bytes.size()) return std::nullopt;

    DecodedPicture picture;
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    picture.format = PixelFormat::RGBA32;
    picture.pixels.resize(*size);
    bool anyAlpha = false;
    for (std::uint32_t y = 0; y < layout->height; ++y) {
        // Stored rows run bottom up unless the height was negative.
        const std::uint32_t fileRow = layout->topDown ? layout->height - 1 - y : y;
        const std::uint8_t* in = bytes.data() + layout->pixelOffset + stride * fileRow;
        std::uint8_t* out = picture.pixels.data() + std::size_t{y} * layout->width * 4;
        for (std::uint32_t x = 0; x < layout->width; ++x, in += pixelBytes, out += 4) {
            if (layout->bitsPerPixel == 24) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 0xFF;
                continue;
            }
            const std::uint32_t pixel = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
                                        static_cast<std::uint32_t>(in[2]) << 16 |
                                        static_cast<std::uint32_t>(in[3]) << 24;
            for (std::size_t c = 0; c < 4; ++c) out[c] = layout->channels[c].Extract(pixel, c == 3 ? 0xFF : 0);
            anyAlpha = anyAlpha || out[3] != 0;
        }
    }
    if (layout->bitsPerPixel == 32 && !anyAlpha) {
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 0xFF;
    }
    return picture;
}

}  // namespace Quillane::Player
