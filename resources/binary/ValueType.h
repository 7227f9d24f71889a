#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player {

class TypeInfo;

// What a member holds, as far as the stored form cares.
enum class ValueKind : std::uint8_t {
    Int32,
    Float,
    String,
    Bool,
    Enum,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Char16,
    Object,
    List,
    Dictionary,
    Unsupported,  // number types the format rejects (64-bit integers, unsigned 32-bit, doubles)
};

// A 32-bit enumeration: its full type name and its named values.
class EnumInfo {
public:
    EnumInfo(std::string fullName, std::vector<std::pair<std::string, std::int32_t>> values);

    const std::string& FullName() const { return fullName_; }
    std::string ShortName() const;
    const std::vector<std::pair<std::string, std::int32_t>>& Values() const { return values_; }
    // The name of a value, or none when no named value has it.
    const std::string* NameOf(std::int32_t value) const;
    // A value from its name ignoring letter case, or from a decimal number text.
    std::optional<std::int32_t> Parse(std::string_view text) const;

private:
    std::string fullName_;
    std::vector<std::pair<std::string, std::int32_t>> values_;
};

// The declared type of a member or of a collection's elements.
struct ValueType {
    ValueKind kind = ValueKind::Int32;
    const EnumInfo* enumInfo = nullptr;  // Enum
    // Object: the declared class (a base may hold derived ones); a function, so that a
    // class may hold members of its own type.
    const TypeInfo& (*objectType)() = nullptr;
    const ValueType* element = nullptr;     // List: elements; Dictionary: keys
    const ValueType* value = nullptr;       // Dictionary: values
    const char* unsupportedName = nullptr;  // Unsupported: the rejected type's full name

    // The short type name used in warning texts ("Int32", "String", "Color", "List`1").
    std::string Name() const;
    // The full type name ("System.Int32", "Quillane.Player.Commands.Jump").
    std::string FullName() const;
};

}  // namespace Quillane::Player
