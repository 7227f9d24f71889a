#include "media/PictureLimits.h"

#include <limits>

namespace Quillane::Player {

std::optional<std::size_t> PictureLimits::PixelBytes(std::uint64_t width, std::uint64_t height,
                                                     std::uint32_t bytesPerPixel) const {
    if (width == 0 || height == 0 || bytesPerPixel == 0) return std::nullopt;
    if (width > maxWidth || height > maxHeight) return std::nullopt;
    // Pictures carry their sides as int.
    constexpr std::uint64_t largestSide = std::numeric_limits<int>::max();
    if (width > largestSide || height > largestSide) return std::nullopt;
    // A capped side times a 32-bit pixel size fits in 64 bits; the height is compared by
    // division so the total is never formed past the cap.
    const std::uint64_t rowBytes = width * bytesPerPixel;
    if (rowBytes > maxBytes || height > maxBytes / rowBytes) return std::nullopt;
    return static_cast<std::size_t>(rowBytes * height);
}

}  // namespace Quillane::Player
