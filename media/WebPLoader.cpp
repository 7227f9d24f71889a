/*
 * Reads a WebP picture in two passes: GetSize walks the chunks for the dimensions alone, then Load
 * checks them against the limits and against libwebp before it allocates and decodes. Nothing is
 * allocated for the pixels until both checks have passed.
 */
#include "media/WebPLoader.h"

#include <webp/decode.h>

#include <algorithm>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {

bool WebPLoader::IsWebP(Bytes data) {
    return PictureSignatures::IsWebP(data);
}

bool WebPLoader::GetSize(Bytes data, int& width, int& height) {
    width = 0;
    height = 0;
    // From 21 bytes on, length - 8, length - 12 and length - 17 below cannot wrap under zero.
    if (data.size() < 21) return false;
    const std::uint64_t length = data.size();
    std::uint64_t p = 12;
    // Keeps the whole 8-byte chunk header inside the data. The walk starts at 12, after the RIFF
    // header.
    while (p < length - 8) {
        const auto at = static_cast<std::size_t>(p);
        const std::uint64_t size = *ByteOrder::Le32(data, at + 4);
        if (ByteOrder::Matches(data, at, "VP8 ")) {
            if (p >= length - 17) return false;
            // The size sits in the low 14 bits; the mask drops the two scaling bits above them.
            width = *ByteOrder::Le16(data, at + 14) & 0x3FFF;
            height = *ByteOrder::Le16(data, at + 16) & 0x3FFF;
            return width > 0 && height > 0;
        }
        if (ByteOrder::Matches(data, at, "VP8L")) {
            if (p >= length - 12) return false;
            const std::uint32_t b9 = data[at + 9], b10 = data[at + 10], b11 = data[at + 11],
                                b12 = data[at + 12];
            // Both sizes are stored less one, in 14 bits each, packed across the four bytes. For
            // 7F C2 77 00 the width is 0x27F + 1 = 640 and the height 0x1DF + 1 = 480.
            width = static_cast<int>((b9 | (b10 & 0x3F) << 8) + 1);
            height = static_cast<int>((b10 >> 6 | b11 << 2 | (b12 & 0x0F) << 10) + 1);
            return width > 0 && height > 0;
        }
        // Chunks are padded to an even length: one of 5 bytes at 12 moves p to 12 + 8 + 5 + 1 =
        // 26.
        p += 8 + size + (size & 1);
    }
    return false;
}

std::optional<DecodedPicture> WebPLoader::Load(Bytes data, const PictureLimits& limits) {
    int width = 0;
    int height = 0;
    if (data.empty() || !GetSize(data, width, height)) return std::nullopt;
    const std::optional<std::size_t> bytes =
        limits.PixelBytes(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 4);
    if (!bytes) return std::nullopt;
    // The chunk header and the bitstream must agree, or the rows would not fill the buffer.
    int decodedWidth = 0;
    int decodedHeight = 0;
    if (!WebPGetInfo(data.data(), data.size(), &decodedWidth, &decodedHeight) || decodedWidth != width ||
        decodedHeight != height)
        return std::nullopt;

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.format = PixelFormat::RGBA32;
    picture.pixels.resize(*bytes);
    const std::size_t stride = std::size_t(width) * 4;
    // libwebp writes the top row first; the rows are turned after.
    if (!WebPDecodeRGBAInto(data.data(), data.size(), picture.pixels.data(), picture.pixels.size(),
                            static_cast<int>(stride)))
        return std::nullopt;
    // Half the rows are enough, as each step swaps a pair: with height 5, rows 0 and 4 and then 1
    // and 3 change places, and row 2 stays.
    for (int k = 0; k < height / 2; ++k) {
        std::swap_ranges(picture.pixels.begin() + static_cast<std::ptrdiff_t>(k * stride),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>((k + 1) * stride),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - k) * stride));
    }
    return picture;
}

}  // namespace Quillane::Player
