/*
 * Turns a test picture into the bytes of a chosen file form and pairs them with the pixels a
 * decoder must return. MakeFixture first reshapes the picture into the description that the
 * PictureFiles writers take, then has the file written. The expectation is either the picture
 * itself or a copy passed through Map with a transform that loses what the file loses. Samples
 * written and transform therefore belong together: changing one without the other makes a correct
 * decoder fail.
 */
#include "tests/media/PictureFixtures.h"

#include <map>
#include <tuple>

namespace Quillane::Testing {
namespace {

using Transform = std::uint8_t (*)(const std::uint8_t* rgba, int sample);

// Hands the transform the start of each pixel and the index of the sample wanted, so a transform
// can build one channel from another, as the grey ones do. The size of rgba must be a multiple of
// four.
RgbaPicture Map(const RgbaPicture& picture, Transform transform) {
    RgbaPicture out{picture.width, picture.height, {}};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        for (int c = 0; c < 4; ++c) out.rgba.push_back(transform(&picture.rgba[i], c));
    }
    return out;
}

std::uint8_t Opaque(const std::uint8_t* rgba, int c) {
    return c == 3 ? 255 : rgba[c];
}
// Grey is the red sample, not a weighted mean, because the grey files store sample 0 alone. A
// pixel (70, 30, 185, 215) is expected back as (70, 70, 70, 255).
std::uint8_t GreyOpaque(const std::uint8_t* rgba, int c) {
    return c == 3 ? 255 : rgba[0];
}
// Keeps the upper four bits and widens them by 17, which maps 15 to 255 exactly. A red of 70 is
// stored as 4 and comes back as 68.
std::uint8_t Grey4Opaque(const std::uint8_t* rgba, int c) {
    return c == 3 ? 255 : static_cast<std::uint8_t>((rgba[0] >> 4) * 17);
}
std::uint8_t GreyAlpha(const std::uint8_t* rgba, int c) {
    return c == 3 ? rgba[3] : rgba[0];
}

// Rows of the file: for each pixel the samples chosen by pick.
PictureFiles::Png PngOf(const RgbaPicture& picture, int colorType, std::initializer_list<int> samples) {
    PictureFiles::Png png;
    png.width = static_cast<std::uint32_t>(picture.width);
    png.height = static_cast<std::uint32_t>(picture.height);
    png.colorType = colorType;
    for (int y = 0; y < picture.height; ++y) {
        Bytes row;
        for (int x = 0; x < picture.width; ++x) {
            for (int c : samples) row.push_back(picture.At(x, y)[c]);
        }
        png.rows.push_back(row);
    }
    return png;
}

// Gives each distinct colour an index in order of first appearance. Alpha is part of the key, so
// two pixels that differ only in alpha get separate entries. Indices are one byte, which limits
// the picture to 256 distinct RGBA values.
PictureFiles::Png PaletteOf(const RgbaPicture& picture) {
    PictureFiles::Png png;
    png.width = static_cast<std::uint32_t>(picture.width);
    png.height = static_cast<std::uint32_t>(picture.height);
    png.colorType = 3;
    std::map<std::tuple<int, int, int, int>, std::uint8_t> index;
    for (int y = 0; y < picture.height; ++y) {
        Bytes row;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            const auto key = std::make_tuple(p[0], p[1], p[2], p[3]);
            auto found = index.find(key);
            if (found == index.end()) {
                // The map's size is read before the insertion, so the new index equals the number
                // of entries so far. That is also the position at which the two lines below append
                // the colour and its alpha, and the three must stay in step.
                found = index.emplace(key, static_cast<std::uint8_t>(index.size())).first;
                png.palette.insert(png.palette.end(), {p[0], p[1], p[2]});
                png.paletteAlpha.push_back(p[3]);
            }
            row.push_back(found->second);
        }
        png.rows.push_back(row);
    }
    return png;
}

PictureFiles::Png Grey4Of(const RgbaPicture& picture) {
    PictureFiles::Png png;
    png.width = static_cast<std::uint32_t>(picture.width);
    png.height = static_cast<std::uint32_t>(picture.height);
    png.colorType = 0;
    png.bitDepth = 4;
    for (int y = 0; y < picture.height; ++y) {
        // Two pixels share a byte and each row starts on a new one, so a width of 5 takes 3 bytes
        // and the last low half stays 0.
        Bytes row((picture.width + 1) / 2, 0);
        for (int x = 0; x < picture.width; ++x) {
            const int value = picture.At(x, y)[0] >> 4;
            // PNG puts the left pixel in the high half: reds of 20 and 70 become 1 and 4 and are
            // packed as 0x14.
            row[x / 2] = static_cast<std::uint8_t>(row[x / 2] | (x % 2 == 0 ? value << 4 : value));
        }
        png.rows.push_back(row);
    }
    return png;
}

// 16-bit samples a little off the exact widening of the 8-bit ones, so that only a
// rounding reduction gives the 8-bit value back.
PictureFiles::Png Rgba16Of(const RgbaPicture& picture) {
    PictureFiles::Png png = PngOf(picture, 6, {0, 1, 2, 3});
    png.bitDepth = 16;
    for (Bytes& row : png.rows) {
        Bytes wide;
        for (std::uint8_t sample : row) {
            // Multiplying by 257 is the exact widening. The offset of 100 is less than half of
            // 257, so rounding finds the sample again: 200 gives 51400 - 100 = 51300, and 51300 /
            // 257 = 199.6 rounds to 200. Adding below 128 and subtracting above keeps the value
            // within 16 bits at both ends.
            const int value = sample * 257 + (sample < 128 ? 100 : -100);
            // PNG stores 16-bit samples with the high byte first.
            wide.push_back(static_cast<std::uint8_t>(value >> 8));
            wide.push_back(static_cast<std::uint8_t>(value & 0xFF));
        }
        row = wide;
    }
    return png;
}

// One component takes only the red sample, three take red, green and blue. Alpha is never copied,
// which is why the JPEG expectations are opaque.
PictureFiles::Jpeg JpegOf(const RgbaPicture& picture, int components, bool progressive) {
    PictureFiles::Jpeg jpeg{picture.width, picture.height, components, progressive, {}};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        for (int c = 0; c < components; ++c) jpeg.samples.push_back(picture.rgba[i + c]);
    }
    return jpeg;
}

PictureFiles::Bmp BmpOf(const RgbaPicture& picture, int bits, bool topDown, std::uint32_t headerSize) {
    return {picture.width, picture.height, bits, topDown, headerSize, picture.rgba};
}

}  // namespace

// Forms that leave out the tolerance get the default of 0, so their pixels must match exactly; the
// JPEG ones allow a difference per sample.
PictureFixture MakeFixture(PictureForm form, const RgbaPicture& picture) {
    // JPEG is lossy; flat colour areas come back within a few steps.
    constexpr int jpegTolerance = 12;
    switch (form) {
        case PictureForm::PngRgba:
            return {"PNG RGBA", PictureFiles::WritePng(PngOf(picture, 6, {0, 1, 2, 3})), picture};
        case PictureForm::PngRgb:
            return {"PNG RGB", PictureFiles::WritePng(PngOf(picture, 2, {0, 1, 2})), Map(picture, Opaque)};
        case PictureForm::PngPalette:
            return {"PNG palette", PictureFiles::WritePng(PaletteOf(picture)), picture};
        case PictureForm::PngGrey:
            return {"PNG grey", PictureFiles::WritePng(PngOf(picture, 0, {0})), Map(picture, GreyOpaque)};
        case PictureForm::PngGrey4:
            return {"PNG grey 4-bit", PictureFiles::WritePng(Grey4Of(picture)), Map(picture, Grey4Opaque)};
        case PictureForm::PngGreyAlpha:
            return {"PNG grey alpha", PictureFiles::WritePng(PngOf(picture, 4, {0, 3})), Map(picture, GreyAlpha)};
        case PictureForm::PngRgba16:
            return {"PNG 16-bit", PictureFiles::WritePng(Rgba16Of(picture)), picture};
        case PictureForm::PngInterlaced: {
            PictureFiles::Png png = PngOf(picture, 6, {0, 1, 2, 3});
            png.interlaced = true;
            return {"PNG interlaced", PictureFiles::WritePng(png), picture};
        }
        case PictureForm::Jpeg:
            return {"JPEG", PictureFiles::WriteJpeg(JpegOf(picture, 3, false)), Map(picture, Opaque), jpegTolerance};
        case PictureForm::JpegGrey:
            return {"JPEG grey", PictureFiles::WriteJpeg(JpegOf(picture, 1, false)), Map(picture, GreyOpaque),
                    jpegTolerance};
        case PictureForm::JpegProgressive:
            return {"JPEG progressive", PictureFiles::WriteJpeg(JpegOf(picture, 3, true)), Map(picture, Opaque),
                    jpegTolerance};
        case PictureForm::Bmp24BottomUp:
            return {"BMP 24-bit bottom up", PictureFiles::WriteBmp(BmpOf(picture, 24, false, 40)),
                    Map(picture, Opaque)};
        case PictureForm::Bmp24TopDown:
            return {"BMP 24-bit top down", PictureFiles::WriteBmp(BmpOf(picture, 24, true, 40)), Map(picture, Opaque)};
        case PictureForm::Bmp24Core:
            return {"BMP 24-bit core header", PictureFiles::WriteBmp(BmpOf(picture, 24, false, 12)),
                    Map(picture, Opaque)};
        case PictureForm::Bmp32:
            return {"BMP 32-bit", PictureFiles::WriteBmp(BmpOf(picture, 32, false, 40)), picture};
        // The file's alpha bytes are all 0, yet the expected picture is opaque: a decoder must
        // take an alpha channel of nothing but zeros as unused, not as a fully transparent
        // picture. The expectation is made from the untouched original, not from clear.
        case PictureForm::Bmp32NoAlpha: {
            RgbaPicture clear = picture;
            for (std::size_t i = 3; i < clear.rgba.size(); i += 4) clear.rgba[i] = 0;
            return {"BMP 32-bit, alpha all 0", PictureFiles::WriteBmp(BmpOf(clear, 32, false, 40)),
                    Map(picture, Opaque)};
        }
        case PictureForm::Bmp32BitFields:
            return {"BMP 32-bit V5 bit fields", PictureFiles::WriteBmp(BmpOf(picture, 32, true, 124)), picture};
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return {};
}

}  // namespace Quillane::Testing
