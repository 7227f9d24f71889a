#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Quillane::Player {

// The largest picture a decoder accepts from a file. Every decoder asks before it
// allocates anything sized by the file's dimensions.
struct PictureLimits {
    std::uint32_t maxWidth = 16384;
    std::uint32_t maxHeight = 16384;
    std::size_t maxBytes = std::size_t{256} << 20;
    // The quality setting that drops the top levels of every texture with mipmaps.
    int textureMipLimit = 0;
    // What a file's metadata may make a decoder hold beside the pixels: one PNG chunk
    // (text, colour profile, also once inflated), and how many such chunks it keeps.
    std::size_t maxChunkBytes = std::size_t{8} << 20;
    std::uint32_t maxChunks = 128;
    // A progressive JPEG is read scan by scan, each over the whole picture; real files
    // have about ten.
    std::uint32_t maxScans = 256;

    // The bytes of width × height pixels of bytesPerPixel each, or none when a side is
    // 0 or over its cap, or the total is over maxBytes.
    std::optional<std::size_t> PixelBytes(std::uint64_t width, std::uint64_t height,
                                          std::uint32_t bytesPerPixel) const;
};

}  // namespace Quillane::Player
