/*
 * Turns a stored binary file into a tree of plain BinaryValue nodes. Read opens the envelope,
 * loads the type table from the front of the body, then reads one root value by recursive descent:
 * ReadValue picks a branch by tag, and ReadObject and ReadDictionary call back into it for nested
 * values. These calls share one byte cursor, the table and a depth counter, so values must be
 * consumed in exactly the stored order.
 */
#include "resources/binary/BinaryValueReader.h"

#include <bit>
#include <unordered_map>

#include "resources/binary/BinaryEnvelope.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryTag.h"
#include "resources/binary/BinaryText.h"
#include "resources/binary/RecordValues.h"

namespace Quillane::Player {
namespace {

// Scalar keys compare by value; lists and maps (objects) are distinct keys even when
// equal, as they were distinct objects in the writer's graph. Returns false for those.
bool ScalarKey(const BinaryValue& key, std::string& out) {
    out.clear();
    // The kind byte comes first so that equal payloads of different kinds stay apart: int 0 and
    // float 0.0 have the same four bytes but give different keys. A null key is this byte alone.
    out.push_back(static_cast<char>(key.GetKind()));
    switch (key.GetKind()) {
        case BinaryValue::Kind::None: return true;
        case BinaryValue::Kind::Int: {
            const auto bits = static_cast<std::uint32_t>(key.AsInt());
            out.append(reinterpret_cast<const char*>(&bits), sizeof bits);
            return true;
        }
        case BinaryValue::Kind::Float: {
            // Floats compare by bit pattern, so 0.0 and -0.0 are two keys.
            const auto bits = std::bit_cast<std::uint32_t>(key.AsFloat());
            out.append(reinterpret_cast<const char*>(&bits), sizeof bits);
            return true;
        }
        case BinaryValue::Kind::String: out += key.AsString(); return true;
        default: return false;
    }
}

}  // namespace

std::optional<BinaryValue> BinaryValueReader::Read(std::span<const std::uint8_t> bytes,
                                                   std::size_t maxBodyBytes) {
    const auto opened = BinaryEnvelope::Open(bytes, true, maxBodyBytes, [](std::string) {});
    if (!opened) return std::nullopt;
    BinaryValueReader reader(opened->body);
    // The table has to be in place before any value is read, since object tags index it and pooled
    // strings get their text through it.
    reader.table_ = BinaryTable::Read(reader.bytes_, [](std::string) {});
    if (!reader.table_) return std::nullopt;
    return reader.ReadValue();
}

std::size_t BinaryValueReader::ReadCount(std::size_t valuesPerEntry) {
    const std::int32_t count = bytes_.ReadInt32();
    if (count <= 0) return 0;
    // Dividing avoids an overflowing product: with 9 bytes left and 2 values per entry the limit
    // is 4, so a count of 5 raises before anything is reserved.
    if (static_cast<std::size_t>(count) > bytes_.Remaining() / valuesPerEntry)
        throw BinaryFormatError("BinarySerializer: count " + std::to_string(count) +
                                " is larger than the data left");
    return static_cast<std::size_t>(count);
}

BinaryValue BinaryValueReader::ReadValue() {
    const std::uint8_t tag = bytes_.ReadU8();
    switch (tag) {
        case TagInt: return bytes_.ReadInt32();
        case TagFloat: return bytes_.ReadFloat();
        case TagString: return bytes_.ReadString();
        case TagPooledString: return std::string(table_->ReadPooled(bytes_));
        case TagList: {
            const BinaryText::DepthGuard guard(depth_);
            const std::size_t count = ReadCount(1);
            BinaryValue::List list;
            list.reserve(RecordValuesDetail::ReserveFor(static_cast<std::int32_t>(count)));
            for (std::size_t i = 0; i < count; ++i) list.push_back(ReadValue());
            return list;
        }
        case TagDictionary: return ReadDictionary();
        default: break;
    }
    // Any other tag is an index into the type table; one past its end becomes None and consumes
    // nothing more.
    if (tag < table_->Entries().size()) return ReadObject(table_->Entries()[tag]);
    return {};
}

BinaryValue BinaryValueReader::ReadObject(const BinaryTypeEntry& entry) {
    const BinaryText::DepthGuard guard(depth_);
    BinaryValue object{BinaryValue::Map{}};
    object.AsMap().reserve(entry.members.size() + 1);
    // The type name must be entry 0, because BinaryValueWalk takes it from the front of the map.
    object.AsMap().emplace_back(BinaryValue("$type"), BinaryValue(entry.typeName));
    for (const std::string& member : entry.members) object.Set(member, ReadValue());
    return object;
}

BinaryValue BinaryValueReader::ReadDictionary() {
    const BinaryText::DepthGuard guard(depth_);
    const std::size_t count = ReadCount(2);
    BinaryValue::Map map;
    map.reserve(RecordValuesDetail::ReserveFor(static_cast<std::int32_t>(count)));
    std::unordered_map<std::string, std::size_t> positions;
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        BinaryValue k = ReadValue();
        BinaryValue v = ReadValue();
        if (ScalarKey(k, key)) {
            const auto [it, inserted] = positions.try_emplace(key, map.size());
            if (!inserted) {
                // A repeated scalar key keeps its first position and takes the last value: (1,a),
                // (2,b), (1,c) becomes 1:c, 2:b.
                map[it->second].second = std::move(v);
                continue;
            }
        }
        map.emplace_back(std::move(k), std::move(v));
    }
    return BinaryValue(std::move(map));
}

}  // namespace Quillane::Player
