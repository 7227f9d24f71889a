/*
 * Decodes little-endian numbers and length-prefixed strings from a byte span, moving one shared
 * position forward. Bounds are checked before the bytes are touched.
 */
#include "resources/binary/ByteReader.h"

#include <bit>

#include "resources/binary/BinaryFormatError.h"

namespace Quillane::Player {

void ByteReader::ThrowTruncated() {
    throw BinaryFormatError("BinarySerializer: unexpected end of data");
}

std::uint16_t ByteReader::ReadU16() {
    Need(2);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 2;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::ReadU32() {
    Need(4);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 4;
    // Each byte is widened to unsigned before the shift; as an int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float ByteReader::ReadFloat() {
    return std::bit_cast<float>(ReadU32());
}

std::size_t ByteReader::ReadStringLength() {
    // At most five count bytes give 35 bits; a count above the int32 range is malformed.
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t byte = ReadU8();
        length |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            // Too large a count and a fifth byte that still asks for more both end in the throw
            // below. A good case: 0xAC 0x02 gives 44 + (2 << 7) = 300.
            if (length > 0x7fffffffu) break;
            if (length > Remaining()) ThrowTruncated();
            return static_cast<std::size_t>(length);
        }
    }
    throw BinaryFormatError("BinarySerializer: malformed string length");
}

// No Need call is made because ReadStringLength has already checked the length against the bytes
// left. The view points into the source bytes and is valid only while they are.
std::string_view ByteReader::ReadStringView() {
    const std::size_t length = ReadStringLength();
    const char* start = reinterpret_cast<const char*>(bytes_.data() + position_);
    position_ += length;
    return {start, length};
}

}  // namespace Quillane::Player
