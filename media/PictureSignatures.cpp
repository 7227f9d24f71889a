/*
 * Recognises picture formats by comparing fixed bytes near the start of the data. TGA has no
 * signature, so its test judges header fields instead; the other formats have a nonzero byte in a
 * field that test needs to be zero, so no data passes both.
 */
#include "media/PictureSignatures.h"

#include "media/ByteOrder.h"

namespace Quillane::Player {

bool PictureSignatures::IsJpeg(Bytes bytes) {
    return ByteOrder::Matches(bytes, 0, "\xFF\xD8\xFF");
}

bool PictureSignatures::IsPng(Bytes bytes) {
    return ByteOrder::Matches(bytes, 0, "\x89PNG");
}

bool PictureSignatures::IsWebP(Bytes bytes) {
    // Bytes 4 to 7 hold the RIFF length, which differs per file and is left out of the comparison.
    return bytes.size() >= 16 && ByteOrder::Matches(bytes, 0, "RIFF") && ByteOrder::Matches(bytes, 8, "WEBP");
}

bool PictureSignatures::IsHeic(Bytes bytes) {
    return bytes.size() >= 12 && ByteOrder::Matches(bytes, 5, "typ") &&
           (ByteOrder::Matches(bytes, 8, "heic") || ByteOrder::Matches(bytes, 8, "mif1"));
}

bool PictureSignatures::IsKtx(Bytes bytes) {
    return ByteOrder::Matches(bytes, 0, "\xABKTX 11\xBB\r\n\x1A\n");
}

bool PictureSignatures::IsDds(Bytes bytes) {
    return ByteOrder::Matches(bytes, 0, "DDS ");
}

bool PictureSignatures::IsBmp(Bytes bytes) {
    return ByteOrder::Matches(bytes, 0, "BM");
}

bool PictureSignatures::IsTga(Bytes bytes) {
    constexpr std::size_t headerSize = 18;
    if (bytes.size() < headerSize) return false;
    // The size check above must come first: it keeps these reads inside the data.
    const bool noColorMap = bytes[1] == 0 && *ByteOrder::Le16(bytes, 3) == 0 && *ByteOrder::Le16(bytes, 5) == 0 &&
                            bytes[7] == 0;
    const std::uint8_t depth = bytes[16];
    return noColorMap && (depth == 8 || depth == 24 || depth == 32);
}

}  // namespace Quillane::Player
