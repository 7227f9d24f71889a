/*
 * Loads a TGA picture from memory into pixels with the bottom row first. The header is tested and
 * its size checked against the limits before any pixel memory is allocated. Pixels are then copied
 * or unpacked from run-length packets, rows are reversed if the file starts at the top, and the
 * channel order is settled last. Refused or truncated input gives none.
 */
#include "media/TgaLoader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {
namespace {

constexpr std::size_t headerSize = 18;
constexpr std::uint8_t topOrigin = 0x20;

bool IsRunLength(std::uint8_t imageType) {
    return imageType >= 9 && imageType <= 11;
}

// Fills out from the packets at in; false when the packets end early.
bool DecodeRunLength(TgaLoader::Bytes in, std::vector<std::uint8_t>& out, std::size_t pixelSize) {
    std::size_t read = 0;
    std::size_t written = 0;
    // Each packet writes at least one pixel, so the loop ends. Packets may run across row ends,
    // and bytes left after the last pixel are ignored.
    while (written < out.size()) {
        if (read >= in.size()) return false;
        const std::uint8_t packet = in[read++];
        // The low seven bits store the count less one: 0x82 repeats the next pixel three times,
        // while 0x02 is followed by three separate pixels.
        const std::size_t count = (packet & 0x7F) + std::size_t{1};
        const std::size_t bytes = count * pixelSize;
        // Comparing with the space left refuses a packet that would write past the picture;
        // written never exceeds the size, so the subtraction can't wrap.
        if (bytes > out.size() - written) return false;
        if (packet & 0x80) {
            if (pixelSize > in.size() - read) return false;
            for (std::size_t i = 0; i < count; ++i)
                std::memcpy(out.data() + written + i * pixelSize, in.data() + read, pixelSize);
            read += pixelSize;
        } else {
            if (bytes > in.size() - read) return false;
            std::memcpy(out.data() + written, in.data() + read, bytes);
            read += bytes;
        }
        written += bytes;
    }
    return true;
}

}  // namespace

bool TgaLoader::IsTga(Bytes data) {
    return PictureSignatures::IsTga(data);
}

std::optional<DecodedPicture> TgaLoader::Load(Bytes data, const PictureLimits& limits) {
    // Passing this test guarantees 18 bytes, which the unchecked header reads below rely on.
    if (!IsTga(data)) return std::nullopt;
    const std::uint8_t idLength = data[0];
    const std::uint8_t imageType = data[2];
    const std::uint16_t width = *ByteOrder::Le16(data, 12);
    const std::uint16_t height = *ByteOrder::Le16(data, 14);
    const std::uint8_t depth = data[16];
    const std::uint8_t descriptor = data[17];
    const std::size_t pixelSize = depth / 8;
    const std::optional<std::size_t> total =
        limits.PixelBytes(width, height, static_cast<std::uint32_t>(pixelSize));
    if (!total) return std::nullopt;
    // The header is followed by an optional field of idLength bytes, skipped here. The check after
    // it is needed because subspan requires an offset within the data.
    const std::size_t start = headerSize + idLength;
    if (start > data.size()) return std::nullopt;
    const Bytes stored = data.subspan(start);

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(*total);
    if (IsRunLength(imageType)) {
        if (!DecodeRunLength(stored, picture.pixels, pixelSize)) return std::nullopt;
    } else {
        if (stored.size() < *total) return std::nullopt;
        std::memcpy(picture.pixels.data(), stored.data(), *total);
    }
    if (descriptor & topOrigin) {
        const std::size_t rowBytes = std::size_t{width} * pixelSize;
        // Swapping stops at the middle: with five rows, 0 trades with 4 and 1 with 3, and row 2
        // stays.
        for (std::size_t k = 0; k < height / 2u; ++k) {
            std::swap_ranges(
                picture.pixels.begin() + static_cast<std::ptrdiff_t>(k * rowBytes),
                picture.pixels.begin() + static_cast<std::ptrdiff_t>((k + 1) * rowBytes),
                picture.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - k) * rowBytes));
        }
    }
    if (depth == 8) return std::nullopt;
    if (depth == 24) {
        // The file stores blue first, so red and blue trade places for RGB24. 32-bit pixels keep
        // their order and are labelled BGRA32 instead.
        for (std::size_t i = 0; i + 3 <= picture.pixels.size(); i += 3)
            std::swap(picture.pixels[i], picture.pixels[i + 2]);
        picture.format = PixelFormat::RGB24;
    } else {
        picture.format = PixelFormat::BGRA32;
    }
    return picture;
}

}  // namespace Quillane::Player
