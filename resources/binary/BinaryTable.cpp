/*
 * Reads the type table and string pool from the front of a body, then resolves pool references
 * among the values. Read leaves the reader at the first value, and ReadPooled depends on the
 * finished pool, because its size decides how wide an index is.
 */
#include "resources/binary/BinaryTable.h"

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryLimits.h"

namespace Quillane::Player {
namespace {

// A count of entries that each take at least minBytes, checked against the bytes left.
std::size_t ReadCount(ByteReader& reader, std::size_t minBytes, const char* what) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw BinaryFormatError(std::string("BinarySerializer: negative ") + what + " count");
    // Dividing the bytes left avoids an overflowing product and rejects a huge count before memory
    // is reserved for it.
    if (static_cast<std::size_t>(count) > reader.Remaining() / minBytes)
        throw BinaryFormatError(std::string("BinarySerializer: ") + what + " count " + std::to_string(count) +
                                " is larger than the data left");
    return static_cast<std::size_t>(count);
}

}  // namespace

std::optional<BinaryTable> BinaryTable::Read(ByteReader& reader,
                                             const std::function<void(std::string)>& warn) {
    const std::int32_t typeCount = reader.ReadInt32();
    // Tested before the sign: 128 types give a warning and no table, while -1 raises.
    if (typeCount > static_cast<std::int32_t>(BinaryMaxTypes)) {
        warn("unimplemented extended types " + std::to_string(typeCount) + " > 127\n");
        return std::nullopt;
    }
    if (typeCount < 0) throw BinaryFormatError("BinarySerializer: negative type count");
    BinaryTable table;
    table.entries_.resize(static_cast<std::size_t>(typeCount));
    for (std::size_t i = 0; i < table.entries_.size(); ++i) {
        BinaryTypeEntry& entry = table.entries_[i];
        entry.index = static_cast<std::uint8_t>(i);
        entry.typeName = reader.ReadString();
        const std::uint8_t memberCount = reader.ReadU8();
        entry.members.reserve(memberCount);
        for (std::uint8_t m = 0; m < memberCount; ++m) entry.members.push_back(reader.ReadString());
    }
    // Even an empty text takes one byte for its length, so the pool can not hold more texts than
    // bytes left.
    const std::size_t poolCount = ReadCount(reader, 1, "string pool");
    table.pool_.reserve(poolCount);
    for (std::size_t i = 0; i < poolCount; ++i) table.pool_.push_back(reader.ReadStringView());
    return table;
}

std::string_view BinaryTable::ReadPooled(ByteReader& reader) const {
    std::uint32_t index = 0;
    // A pool of 255 texts uses one-byte indices and one of 256 uses two, so SkipPooled must take
    // its width from the same IndexWidth.
    switch (IndexWidth(pool_.size())) {
        case 1: index = reader.ReadU8(); break;
        case 2: index = reader.ReadU16(); break;
        default: index = reader.ReadU32(); break;
    }
    // An empty pool rejects every index here.
    if (index >= pool_.size())
        throw BinaryFormatError("BinarySerializer: string pool index " + std::to_string(index) +
                                " out of range");
    return pool_[index];
}

}  // namespace Quillane::Player
