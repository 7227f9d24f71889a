#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quillane::Player {

// Little-endian reads over a byte span. Every read is checked against the bytes left;
// running past the end raises BinaryFormatError.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }

    std::uint8_t ReadU8() {
        Need(1);
        return bytes_[position_++];
    }
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadU32()); }
    float ReadFloat();
    // A string: its byte count, 7 bits at a time from the lowest, then the UTF-8 bytes.
    std::string_view ReadStringView();
    std::string ReadString() { return std::string(ReadStringView()); }
    void Skip(std::size_t count) {
        Need(count);
        position_ += count;
    }
    void SkipString() { Skip(ReadStringLength()); }

private:
    void Need(std::size_t count) const {
        if (count > Remaining()) ThrowTruncated();
    }
    [[noreturn]] static void ThrowTruncated();
    std::size_t ReadStringLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace Quillane::Player
