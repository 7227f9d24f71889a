#include "media/PictureHeader.h"

#include <cstddef>
#include <limits>

#include "media/ByteOrder.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool JpegResolution(Bytes bytes, int& width, int& height) {
    // The first segment after the start marker, then from segment to segment by length.
    const std::size_t firstLength = *ByteOrder::Be16(bytes, 4);
    if (firstLength == 0) return false;
    std::size_t p = firstLength + 4;
    while (p < bytes.size() - 8) {
        const std::size_t length = *ByteOrder::Be16(bytes, p + 2);
        if (length == 0) return false;
        // C0 to C3: the start-of-frame markers, with the height before the width.
        if ((bytes[p + 1] & 0xFC) == 0xC0) {
            height = *ByteOrder::Be16(bytes, p + 5);
            width = *ByteOrder::Be16(bytes, p + 7);
            return true;
        }
        p += length + 2;
    }
    return false;
}

bool PngResolution(Bytes bytes, int& width, int& height) {
    if (*ByteOrder::Be32(bytes, 12) != 0x49484452) return false;  // "IHDR"
    const std::uint32_t w = *ByteOrder::Be32(bytes, 16);
    const std::uint32_t h = *ByteOrder::Be32(bytes, 20);
    // PNG sides are at most 2^31 - 1; larger values are not a PNG size.
    constexpr std::uint32_t largest = std::numeric_limits<int>::max();
    if (w > largest || h > largest) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool PictureHeader::GetResolution(Bytes bytes, int& width, int& height) {
    width = 0;
    height = 0;
    if (bytes.size() <= 23) return false;
    if (PictureSignatures::IsJpeg(bytes)) return JpegResolution(bytes, width, height);
    if (PictureSignatures::IsPng(bytes)) return PngResolution(bytes, width, height);
    return false;
}

}  // namespace Quillane::Player
