#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "resources/binary/BinaryTable.h"
#include "resources/binary/BinaryValue.h"
#include "resources/binary/ByteReader.h"

namespace Quillane::Player {

// The untyped reader: any file of the format as a tree of plain values.
class BinaryValueReader {
public:
    // None when the data is not a file this reader takes; malformed data raises
    // BinaryFormatError. maxBodyBytes bounds inflation.
    static std::optional<BinaryValue> Read(std::span<const std::uint8_t> bytes, std::size_t maxBodyBytes);

private:
    BinaryValueReader(std::span<const std::uint8_t> body) : bytes_(body) {}
    BinaryValue ReadValue();
    BinaryValue ReadObject(const BinaryTypeEntry& entry);
    BinaryValue ReadDictionary();
    std::size_t ReadCount(std::size_t valuesPerEntry);

    ByteReader bytes_;
    std::optional<BinaryTable> table_;
    int depth_ = 0;
};

}  // namespace Quillane::Player
