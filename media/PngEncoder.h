#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player {

// Raised when a picture cannot be encoded or its file cannot be written; the message
// says which file and why.
class PngEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 8-bit RGBA pixels, bottom row first as the graphics host reads them back, to PNG
// through libpng; the file holds the top row first, as every PNG does.
class PngEncoder {
public:
    // rgba holds width × height × 4 bytes. PngEncodeError for a side not above zero, a
    // pixel count that does not match, or a failure inside libpng.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);
    // Encode, then the bytes to path (replaced when there); PngEncodeError names the path
    // when it cannot be written.
    static void WriteFile(const std::filesystem::path& path, int width, int height,
                          std::span<const std::uint8_t> rgba);
};

}  // namespace Quillane::Player
