#pragma once

#include <cstdint>
#include <span>

namespace Quillane::Player {

// The first-bytes tests of the picture formats, as the decoder chain applies them.
class PictureSignatures {
public:
    using Bytes = std::span<const std::uint8_t>;

    // FF D8 FF.
    static bool IsJpeg(Bytes bytes);
    // 89 50 4E 47.
    static bool IsPng(Bytes bytes);
    // At least 16 bytes, "RIFF" at 0 and "WEBP" at 8.
    static bool IsWebP(Bytes bytes);
    // At least 12 bytes, "typ" at 5 (the end of an "ftyp" box) and the brand "heic" or
    // "mif1" at 8.
    static bool IsHeic(Bytes bytes);
    // The 12-byte KTX 1.1 identifier.
    static bool IsKtx(Bytes bytes);
    // "DDS ".
    static bool IsDds(Bytes bytes);
    // "BM".
    static bool IsBmp(Bytes bytes);
    // An 18-byte TGA header without a colour map and with 8, 24 or 32 bits per pixel.
    static bool IsTga(Bytes bytes);
};

}  // namespace Quillane::Player
