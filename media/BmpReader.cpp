/*
 * Decodes a BMP in stages: ReadLayout turns the headers into a BmpLayout, with ReadPalette filling
 * its colours for 1, 4 and 8 bits and ReadMasks its channels for 16 and 32. Read then applies the
 * limits and either hands run-length data to BmpRunLength or converts stored rows one at a time
 * with the Row functions. Those functions check no bounds; they count on Read having proved that
 * the last row lies inside the bytes. The 16- and 32-bit ones also report whether they saw alpha,
 * and Read decides from all rows together whether to make the picture opaque.
 */
#include "media/BmpReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>

#include "media/BmpRunLength.h"
#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t compressionNone = 0;
constexpr std::uint32_t compressionRle8 = 1;
constexpr std::uint32_t compressionRle4 = 2;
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
        // An absent channel is valid and keeps zero bits; going on would shift by 32 below, which
        // is undefined.
        if (mask == 0) return channel;
        // The mask 0x07E0 gives shift 5 and 6 bits; 0x07E0 >> 5 and 0xFFFFFFFF >> 26 are both
        // 0x3F, so it passes. The mask 0x5 has 2 bits but leaves 5 where 3 is expected, and is
        // refused.
        channel.shift = std::countr_zero(mask);
        channel.bits = std::popcount(mask);
        // Only one run of bits makes a channel.
        if ((mask >> channel.shift) != (std::uint32_t{0xFFFFFFFF} >> (32 - channel.bits)))
            return std::nullopt;
        return channel;
    }

    // The byte of the little-endian word the channel fills exactly, or -1.
    int ByteIndex() const {
        for (int k = 0; k < 4; ++k) {
            if (mask == std::uint32_t{0xFF} << (8 * k)) return k;
        }
        return -1;
    }

    std::uint8_t Extract(std::uint32_t pixel, std::uint8_t absent) const {
        if (mask == 0) return absent;
        const std::uint32_t value = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits, so 1023 of a 10-bit channel becomes 255.
        if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
        // Narrow channels are scaled so that their largest value reaches 255, rounded to nearest:
        // 16 of a 5-bit channel gives (16 * 255 + 15) / 31 = 132.
        const std::uint32_t largest = (std::uint32_t{1} << bits) - 1;
        return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
    }
};

void Row24(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width) {
    for (std::uint32_t x = 0; x < width; ++x, in += 3, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = 0xFF;
    }
}

// Whether any pixel's alpha came out non-zero.
bool RowOfBytes32(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width,
                  const std::array<int, 4>& byteOf) {
    std::uint8_t alphas = 0;
    for (std::uint32_t x = 0; x < width; ++x, in += 4, out += 4) {
        // A byteOf of -1 means an absent channel here, since Read takes this path only when the
        // other channels are whole bytes: colour becomes 0, alpha 0xFF.
        for (std::size_t c = 0; c < 4; ++c) out[c] = byteOf[c] >= 0 ? in[byteOf[c]] : (c == 3 ? 0xFF : 0);
        alphas |= out[3];
    }
    return alphas != 0;
}

// The general 32-bit path, for masks that do not line up with bytes, such as 10-bit channels.
bool RowOfFields32(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width,
                   const std::array<Channel, 4>& channels) {
    std::uint8_t alphas = 0;
    for (std::uint32_t x = 0; x < width; ++x, in += 4, out += 4) {
        // Built from single bytes, so the masks mean the same on any host; the casts keep the top
        // byte's shift out of signed int.
        const std::uint32_t pixel =
            static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
            static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
        for (std::size_t c = 0; c < 4; ++c) out[c] = channels[c].Extract(pixel, c == 3 ? 0xFF : 0);
        alphas |= out[3];
    }
    return alphas != 0;
}

// Palette indices of 1, 2 or 8 bits, the leftmost pixel in the highest bits.
void RowIndexed(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width, std::uint32_t bits,
                const BmpRunLength::Palette& palette) {
    const std::uint32_t perByte = 8 / bits;
    const auto mask = static_cast<std::uint8_t>((1u << bits) - 1);
    for (std::uint32_t x = 0; x < width; ++x, out += 4) {
        // With 4 bits there are two pixels in a byte: x = 0 shifts by 4 and x = 1 by 0. With 8
        // bits the shift is 0 throughout.
        const std::uint32_t shift = (perByte - 1 - x % perByte) * bits;
        const auto index = static_cast<std::uint8_t>((in[x / perByte] >> shift) & mask);
        // An index past the palette is black, as other readers show it.
        const std::array<std::uint8_t, 4> colour =
            index < palette.size() ? palette[index] : std::array<std::uint8_t, 4>{0, 0, 0, 0xFF};
        for (std::size_t c = 0; c < 4; ++c) out[c] = colour[c];
    }
}

bool RowOfFields16(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width,
                   const std::array<Channel, 4>& channels) {
    std::uint8_t alphas = 0;
    for (std::uint32_t x = 0; x < width; ++x, in += 2, out += 4) {
        const std::uint32_t pixel = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1])
                                                                            << 8;
        for (std::size_t c = 0; c < 4; ++c) out[c] = channels[c].Extract(pixel, c == 3 ? 0xFF : 0);
        alphas |= out[3];
    }
    return alphas != 0;
}

// What Read needs from the headers. ReadLayout leaves channels empty for palette and 24-bit files
// and palette empty for the others; pixelOffset is the file's raw value until Read checks it.
struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool topDown = false;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = compressionNone;
    // Bit fields of a 16- or 32-bit pixel read as a little-endian word.
    std::array<Channel, 4> channels;  // R, G, B, A
    // The colours of a 1-, 4- or 8-bit file, as RGBA.
    BmpRunLength::Palette palette;
    std::uint32_t pixelOffset = 0;
};

// The bit-field masks of a 16- or 32-bit file: from the file for bit-field compression,
// else 5-5-5 or 8-8-8-8.
bool ReadMasks(Bytes bytes, std::uint32_t headerSize, BmpLayout& layout) {
    std::array<std::uint32_t, 4> masks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    if (layout.bitsPerPixel == 16) masks = {0x7C00, 0x03E0, 0x001F, 0};
    if (layout.compression == compressionBitFields || layout.compression == compressionAlphaBitFields) {
        // Masks sit inside the larger headers, or right behind the info header.
        const std::size_t maskOffset = fileHeaderSize + infoHeaderSize;
        const bool withAlpha = headerSize >= 56 || layout.compression == compressionAlphaBitFields;
        const std::size_t maskCount = withAlpha ? 4 : 3;
        // Behind a 40-byte header the masks take bytes 54 to 65, or to 69 with alpha; pixels
        // starting earlier would overlap them.
        if (headerSize == infoHeaderSize && layout.pixelOffset < maskOffset + 4 * maskCount) return false;
        // With three masks the default alpha mask must not survive, or the unused fourth byte
        // would be read as alpha.
        masks[3] = 0;
        for (std::size_t i = 0; i < maskCount; ++i) {
            const std::optional<std::uint32_t> mask = ByteOrder::Le32(bytes, maskOffset + 4 * i);
            if (!mask) return false;
            masks[i] = *mask;
        }
    } else if (layout.compression != compressionNone) {
        return false;
    }
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::optional<Channel> channel = Channel::FromMask(masks[i]);
        if (!channel) return false;
        layout.channels[i] = *channel;
    }
    return true;
}

// The palette behind the header: as many colours as the header says (all 2^bits when
// it says 0), cut to those that lie before the pixels.
bool ReadPalette(Bytes bytes, std::uint32_t headerSize, BmpLayout& layout) {
    const std::uint32_t entrySize = headerSize == coreHeaderSize ? 3 : 4;
    const std::uint32_t largest = std::uint32_t{1} << layout.bitsPerPixel;
    std::uint32_t count = largest;
    if (headerSize >= infoHeaderSize) {
        // Can be read without a test: ReadLayout has made sure the whole header lies in the bytes,
        // and this field ends 36 bytes into a header of at least 40.
        const std::uint32_t used = *ByteOrder::Le32(bytes, fileHeaderSize + 32);
        if (used != 0) count = std::min(used, largest);
    }
    const std::uint64_t start = fileHeaderSize + std::uint64_t{headerSize};
    const std::uint64_t end = std::min<std::uint64_t>(layout.pixelOffset, bytes.size());
    if (end <= start) return false;
    // With 256 colours expected, a 40-byte header and pixels at byte 118, only (118 - 54) / 4 = 16
    // entries fit; indices from 16 on are then drawn black.
    count = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, (end - start) / entrySize));
    if (count == 0) return false;
    layout.palette.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = bytes.data() + start + std::size_t{i} * entrySize;
        layout.palette[i] = {entry[2], entry[1], entry[0], 0xFF};
    }
    return true;
}

std::optional<BmpLayout> ReadLayout(Bytes bytes) {
    BmpLayout layout;
    const std::optional<std::uint32_t> pixelOffset = ByteOrder::Le32(bytes, 10);
    const std::optional<std::uint32_t> headerSize = ByteOrder::Le32(bytes, fileHeaderSize);
    if (!pixelOffset || !headerSize) return std::nullopt;
    layout.pixelOffset = *pixelOffset;
    // This one check backs the untested reads below: each accepted header size covers the fields
    // read in its branch.
    if (!ByteOrder::Has(bytes, fileHeaderSize, *headerSize)) return std::nullopt;

    // The core header has unsigned 16-bit sides and no compression field, so these files are taken
    // as bottom up and uncompressed.
    if (*headerSize == coreHeaderSize) {
        layout.width = *ByteOrder::Le16(bytes, 18);
        layout.height = *ByteOrder::Le16(bytes, 20);
        if (*ByteOrder::Le16(bytes, 22) != 1) return std::nullopt;
        layout.bitsPerPixel = *ByteOrder::Le16(bytes, 24);
    } else if (*headerSize == infoHeaderSize || *headerSize == 52 || *headerSize == 56 ||
               *headerSize == 108 || *headerSize == 124) {
        const auto width = static_cast<std::int32_t>(*ByteOrder::Le32(bytes, 18));
        const auto height = static_cast<std::int32_t>(*ByteOrder::Le32(bytes, 22));
        // The smallest 32-bit integer has no positive counterpart, so negating it below would
        // overflow.
        if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
        layout.width = static_cast<std::uint32_t>(width);
        layout.topDown = height < 0;
        layout.height = static_cast<std::uint32_t>(height < 0 ? -height : height);
        if (*ByteOrder::Le16(bytes, 26) != 1) return std::nullopt;
        layout.bitsPerPixel = *ByteOrder::Le16(bytes, 28);
        layout.compression = *ByteOrder::Le32(bytes, 30);
    } else {
        return std::nullopt;
    }

    switch (layout.bitsPerPixel) {
        case 1:
        case 4:
        case 8: {
            const std::uint32_t runLength = layout.bitsPerPixel == 8 ? compressionRle8 : compressionRle4;
            // Ties RLE8 to 8 bits and RLE4 to 4; the last test is there because a 1-bit file also
            // lands on compressionRle4 above.
            const bool packed = layout.compression == runLength && layout.bitsPerPixel != 1;
            // Run-length pictures are stored bottom up only.
            if (!(layout.compression == compressionNone || (packed && !layout.topDown))) return std::nullopt;
            if (!ReadPalette(bytes, *headerSize, layout)) return std::nullopt;
            return layout;
        }
        case 16:
        case 32:
            if (!ReadMasks(bytes, *headerSize, layout)) return std::nullopt;
            return layout;
        case 24:
            if (layout.compression != compressionNone) return std::nullopt;
            return layout;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<DecodedPicture> BmpReader::Read(Bytes bytes, const PictureLimits& limits) {
    if (!PictureSignatures::IsBmp(bytes)) return std::nullopt;
    const std::optional<BmpLayout> layout = ReadLayout(bytes);
    if (!layout) return std::nullopt;
    const std::optional<std::size_t> size = limits.PixelBytes(layout->width, layout->height, 4);
    if (!size) return std::nullopt;
    // Keeps the subspan and the row pointers below from starting past the data.
    if (layout->pixelOffset < fileHeaderSize || layout->pixelOffset >= bytes.size()) return std::nullopt;

    DecodedPicture picture;
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    picture.format = PixelFormat::RGBA32;
    if (layout->compression == compressionRle8 || layout->compression == compressionRle4) {
        // resize fills with zeros, which Decode relies on: pixels the data skips stay transparent.
        picture.pixels.resize(*size);
        if (!BmpRunLength::Decode(bytes.subspan(layout->pixelOffset), static_cast<int>(layout->bitsPerPixel),
                                  layout->width, layout->height, layout->palette, picture.pixels)) {
            return std::nullopt;
        }
        return picture;
    }

    // Sides are capped, so these stay far inside 64 bits.
    const std::uint64_t rowBits = std::uint64_t{layout->width} * layout->bitsPerPixel;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, so 9 bytes stored in 12. The
    // last row is only required to have its 9, so a file may end without the final padding.
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::uint64_t lastRowEnd =
        std::uint64_t{layout->pixelOffset} + stride * (layout->height - 1) + (rowBits + 7) / 8;
    if (lastRowEnd > bytes.size()) return std::nullopt;

    picture.pixels.resize(*size);
    // Files whose channels are whole bytes (every common one) are moved byte by byte.
    std::array<int, 4> byteOf{};
    bool wholeBytes = true;
    for (std::size_t c = 0; c < 4; ++c) {
        byteOf[c] = layout->channels[c].ByteIndex();
        // An absent channel does not force the slower path, as RowOfBytes32 fills it in.
        wholeBytes = wholeBytes && (byteOf[c] >= 0 || layout->channels[c].mask == 0);
    }
    bool anyAlpha = false;
    for (std::uint32_t y = 0; y < layout->height; ++y) {
        // Stored rows run bottom up unless the height was negative.
        const std::uint32_t fileRow = layout->topDown ? layout->height - 1 - y : y;
        const std::uint8_t* in = bytes.data() + layout->pixelOffset + stride * fileRow;
        std::uint8_t* out = picture.pixels.data() + std::size_t{y} * layout->width * 4;
        switch (layout->bitsPerPixel) {
            // The row function must stand left of the ||: with anyAlpha first, the rows after one
            // that has alpha would not be converted.
            case 16: anyAlpha = RowOfFields16(in, out, layout->width, layout->channels) || anyAlpha; break;
            case 24: Row24(in, out, layout->width); break;
            case 32:
                anyAlpha = (wholeBytes ? RowOfBytes32(in, out, layout->width, byteOf)
                                       : RowOfFields32(in, out, layout->width, layout->channels)) ||
                           anyAlpha;
                break;
            default: RowIndexed(in, out, layout->width, layout->bitsPerPixel, layout->palette); break;
        }
    }
    // Only now have all rows been seen; a single non-zero alpha anywhere keeps the stored values.
    // Palette and 24-bit rows need no such step.
    if ((layout->bitsPerPixel == 16 || layout->bitsPerPixel == 32) && !anyAlpha) {
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 0xFF;
    }
    return picture;
}

}  // namespace Quillane::Player
