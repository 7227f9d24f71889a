#pragma once

#include <string>

#include "tests/media/PictureSamples.h"
#include "tests/support/PictureFiles.h"

namespace Quillane::Testing {

// A test picture in one file form, with what a decoder must give back for it.
struct PictureFixture {
    std::string label;
    Bytes file;
    RgbaPicture expected;
    int tolerance = 0;
};

enum class PictureForm {
    PngRgba,
    PngRgb,
    PngPalette,
    PngGrey,
    PngGrey4,
    PngGreyAlpha,
    PngRgba16,
    PngInterlaced,
    Jpeg,
    JpegGrey,
    JpegProgressive,
    Bmp24BottomUp,
    Bmp24TopDown,
    Bmp24Core,
    Bmp32,
    Bmp32NoAlpha,
    Bmp32BitFields,
};

// picture written in form; the expectation drops what the form can not hold (alpha,
// colour, precision).
PictureFixture MakeFixture(PictureForm form, const RgbaPicture& picture);

}  // namespace Quillane::Testing
