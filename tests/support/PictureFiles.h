#pragma once

#include <cstdint>
#include <vector>

namespace Quillane::Testing {

using Bytes = std::vector<std::uint8_t>;

// Picture files written by the test with libpng and libjpeg, or by hand for BMP.
// Samples are given top row first, as the files store them.
class PictureFiles {
public:
    // libpng colour types and bit depths; rows hold the file's packed samples.
    struct Png {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        int colorType = 6;
        int bitDepth = 8;
        bool interlaced = false;
        std::vector<Bytes> rows;
        // RGB triples for a palette file, and the alpha of its first entries.
        Bytes palette;
        Bytes paletteAlpha;
    };
    static Bytes WritePng(const Png& png);

    struct Jpeg {
        int width = 0;
        int height = 0;
        // 3 for RGB samples, 1 for grey.
        int components = 3;
        bool progressive = false;
        Bytes samples;
    };
    static Bytes WriteJpeg(const Jpeg& jpeg);

    // An 8-bit RGBA picture as 24- or 32-bit BMP: bottom up or top down, with a core
    // (12), info (40) or V5 (124) header. The V5 form stores alpha in its own mask.
    struct Bmp {
        int width = 0;
        int height = 0;
        int bitsPerPixel = 24;
        bool topDown = false;
        std::uint32_t headerSize = 40;
        Bytes rgba;
    };
    static Bytes WriteBmp(const Bmp& bmp);

    // A PNG of a signature and a valid IHDR of the given size, then an IDAT of a few
    // bytes and IEND: a header that promises more than the file holds.
    static Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height);
};

}  // namespace Quillane::Testing
