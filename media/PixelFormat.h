#pragma once

namespace Quillane::Player {

// The layouts a decoded picture can hold. The byte-order names list the bytes of one
// pixel in memory (RGBA32 is R, G, B, A). The block and packed formats are uploaded as
// they are stored in GPU texture containers.
enum class PixelFormat {
    RGBA32,
    BGRA32,
    ARGB32,
    RGB24,
    RGB565,
    RGBA4444,
    ARGB4444,
    Alpha8,
    DXT1,
    DXT5,
    ETC1_RGB4,
    ETC2_RGB,
    ETC2_RGBA1,
    ETC2_RGBA8,
    PVRTC_RGB4,
    PVRTC_RGB2,
    PVRTC_RGBA4,
    PVRTC_RGBA2,
};

}  // namespace Quillane::Player
