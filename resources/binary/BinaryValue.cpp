/*
 * Implements object detection, keyed access and equality for untyped values. Maps are plain
 * vectors of pairs, so lookups are linear and rest on operator==.
 */
#include "resources/binary/BinaryValue.h"

#include <bit>

namespace Quillane::Player {

bool BinaryValue::IsObject() const {
    if (GetKind() != Kind::Map) return false;
    const Map& map = AsMap();
    // A "$type" key in any later position leaves the map a dictionary.
    return !map.empty() && map.front().first.GetKind() == Kind::String &&
           map.front().first.AsString() == "$type" && map.front().second.GetKind() == Kind::String;
}

void BinaryValue::Set(BinaryValue key, BinaryValue value) {
    Map& map = AsMap();
    for (auto& [k, v] : map) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    map.emplace_back(std::move(key), std::move(value));
}

const BinaryValue* BinaryValue::Find(const BinaryValue& key) const {
    for (const auto& [k, v] : AsMap())
        if (k == key) return &v;
    return nullptr;
}

bool BinaryValue::operator==(const BinaryValue& other) const {
    if (GetKind() != other.GetKind()) return false;
    // Comparing bits also makes 0.0 and -0.0 different keys.
    if (GetKind() == Kind::Float)
        return std::bit_cast<std::uint32_t>(AsFloat()) == std::bit_cast<std::uint32_t>(other.AsFloat());
    // Lists and maps come back to this operator for their elements, so nested floats follow the
    // bit rule too.
    return value_ == other.value_;
}

}  // namespace Quillane::Player
