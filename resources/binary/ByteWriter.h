/*
 * Builds a binary body in memory by appending numbers, lowest byte first, and length-prefixed
 * strings to one vector, in the layout ByteReader reads back.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillane::Player {

// Little-endian writes onto a growing byte buffer.
class ByteWriter {
public:
    // Gives out the buffer itself, not a copy; a later write may reallocate it and invalidate
    // pointers into it.
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

    void WriteU8(std::uint8_t value) { bytes_.push_back(value); }
    void WriteU16(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void WriteU32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void WriteInt32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
    void WriteFloat(float value) { WriteU32(std::bit_cast<std::uint32_t>(value)); }
    // The byte count 7 bits at a time from the lowest, then the bytes.
    void WriteString(std::string_view text) {
        auto length = static_cast<std::uint64_t>(text.size());
        while (length >= 0x80) {
            // The high bit says that another count byte follows. Length 300 is written as 0xAC,
            // then 0x02; an empty string is the single byte 0.
            bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes_.push_back(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Quillane::Player
