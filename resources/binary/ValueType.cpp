/*
 * Turns enumeration values into names and back, and builds the type names that warnings print.
 * Name gives the short form and FullName the qualified one; both switch on kind and follow only
 * the pointers that kind uses, so those must be set. FullName calls itself for element types and
 * falls back on Name for the plain kinds.
 */
#include "resources/binary/ValueType.h"

#include <charconv>

#include "host/AsciiText.h"
#include "resources/binary/TypeInfo.h"

namespace Quillane::Player {

EnumInfo::EnumInfo(std::string fullName, std::vector<std::pair<std::string, std::int32_t>> values)
    : fullName_(std::move(fullName)), values_(std::move(values)) {}

std::string EnumInfo::ShortName() const {
    const auto cut = fullName_.find_last_of(".+");
    return cut == std::string::npos ? fullName_ : fullName_.substr(cut + 1);
}

const std::string* EnumInfo::NameOf(std::int32_t value) const {
    // When two names share a value, the first one declared wins.
    for (const auto& [name, v] : values_)
        if (v == value) return &name;
    return nullptr;
}

std::optional<std::int32_t> EnumInfo::Parse(std::string_view text) const {
    for (const auto& [name, v] : values_) {
        if (Host::EqualsIgnoringAsciiCase(name, text)) return v;
    }
    std::int32_t number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so "+5" is stepped past its sign first.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, error] = std::from_chars(begin, end, number);
    // The whole text must be used up: "12" gives 12, while "12x", an empty text or a number beyond
    // 32 bits gives none. The number need not belong to a named value.
    if (begin != end && error == std::errc() && ptr == end) return number;
    return std::nullopt;
}

std::string ValueType::Name() const {
    switch (kind) {
        case ValueKind::Int32: return "Int32";
        case ValueKind::Float: return "Single";
        case ValueKind::String: return "String";
        case ValueKind::Bool: return "Boolean";
        case ValueKind::Enum: return enumInfo->ShortName();
        case ValueKind::Int8: return "SByte";
        case ValueKind::UInt8: return "Byte";
        case ValueKind::Int16: return "Int16";
        case ValueKind::UInt16: return "UInt16";
        case ValueKind::Char16: return "Char";
        case ValueKind::Object: return objectType().ShortName();
        case ValueKind::List: return "List`1";
        case ValueKind::Dictionary: return "Dictionary`2";
        case ValueKind::Unsupported: {
            const std::string full = unsupportedName;
            // Without a dot, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
            // is kept.
            return full.substr(full.find_last_of('.') + 1);
        }
    }
    return "Object";
}

std::string ValueType::FullName() const {
    switch (kind) {
        case ValueKind::Enum: return enumInfo->FullName();
        case ValueKind::Object: return objectType().FullName();
        case ValueKind::Unsupported: return unsupportedName;
        // A list of Int32 gives "System.Collections.Generic.List`1[System.Int32]".
        case ValueKind::List: return "System.Collections.Generic.List`1[" + element->FullName() + "]";
        case ValueKind::Dictionary:
            return "System.Collections.Generic.Dictionary`2[" + element->FullName() + "," +
                   value->FullName() + "]";
        default: return "System." + Name();
    }
}

}  // namespace Quillane::Player
