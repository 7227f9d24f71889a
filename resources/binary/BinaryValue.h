#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillane::Player {

// One value of the binary object format without a class behind it: what the untyped
// reader returns and the pack tool writes. An object is a map whose first key is the
// string "$type" holding its type name; every other map is a dictionary.
class BinaryValue {
public:
    using List = std::vector<BinaryValue>;
    // Pairs in the stored order; keys are unique.
    using Map = std::vector<std::pair<BinaryValue, BinaryValue>>;
    enum class Kind : std::uint8_t { None, Int, Float, String, List, Map };

    BinaryValue() = default;
    BinaryValue(std::int32_t value) : value_(value) {}
    BinaryValue(float value) : value_(value) {}
    BinaryValue(std::string value) : value_(std::move(value)) {}
    BinaryValue(const char* value) : value_(std::string(value)) {}
    BinaryValue(List value) : value_(std::move(value)) {}
    BinaryValue(Map value) : value_(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    // True for a map whose first key is "$type" with a string value.
    bool IsObject() const;

    std::int32_t AsInt() const { return std::get<std::int32_t>(value_); }
    float AsFloat() const { return std::get<float>(value_); }
    const std::string& AsString() const { return std::get<std::string>(value_); }
    const List& AsList() const { return std::get<List>(value_); }
    List& AsList() { return std::get<List>(value_); }
    const Map& AsMap() const { return std::get<Map>(value_); }
    Map& AsMap() { return std::get<Map>(value_); }

    // Sets the value under key, keeping the position of a key already there.
    void Set(BinaryValue key, BinaryValue value);
    // The value under key in a map, or none.
    const BinaryValue* Find(const BinaryValue& key) const;

    // Scalars compare by value (floats bit for bit, so NaN equals itself); lists and
    // maps element by element.
    bool operator==(const BinaryValue& other) const;

private:
    std::variant<std::monostate, std::int32_t, float, std::string, List, Map> value_;
};

}  // namespace Quillane::Player
