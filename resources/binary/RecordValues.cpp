/*
 * Holds the typed side of reading: the conversion of a stored value to a member's declared type,
 * and the type descriptors for the simple kinds. Each Read takes the tag, accepts the kinds that
 * convert, turns null into the type's empty value, and hands the rest to WarnInvalidCast. That
 * path still consumes the whole value, so the source stands at the next one and reading can go on
 * after a mismatch.
 */
#include "resources/binary/RecordValues.h"

namespace Quillane::Player {
namespace RecordValuesDetail {

// Consumes the payload as well as naming it. An object is read in full, not skipped, because its
// runtime type supplies the name; one that can not be made is reported as null.
std::string ReadValueName(ValueSource& source, std::uint8_t tag) {
    switch (tag) {
        case TagInt: source.ReadInt32(); return "Int32";
        case TagFloat: source.ReadFloat(); return "Single";
        case TagString:
        case TagPooledString: source.ReadString(tag); return "String";
        default: break;
    }
    if (source.IsObjectTag(tag)) {
        const std::shared_ptr<Record> object = source.ReadObject(tag);
        return object ? object->GetType().ShortName() : "null";
    }
    return "null";
}

void WarnInvalidCastOf(ValueSource& source, std::string_view valueName, const ValueType& target,
                       std::string_view context) {
    source.Warn("Invalid cast: " + std::string(valueName) + " to " + target.Name() + " " +
                std::string(context));
}

// Expects the tag to have been read already and leaves the source just after the value.
void WarnInvalidCast(ValueSource& source, std::uint8_t tag, const ValueType& target,
                     std::string_view context) {
    if (tag == TagList) {
        const std::int32_t count = ReadCheckedCount(source, 1);
        source.Warn("Array deserialisation failed: " + target.Name() + " is not an array nor list");
        source.SkipValues(count);
        return;
    }
    if (tag == TagDictionary) {
        const std::int32_t count = ReadCheckedCount(source, 2);
        source.Warn("Dictionary deserialisation failed: " + target.Name() + " is not a dictionary");
        // Widened before doubling, since a count of 1500000000 would overflow 32 bits when
        // multiplied by 2.
        source.SkipValues(static_cast<std::int64_t>(count) * 2);
        return;
    }
    const std::string valueName = ReadValueName(source, tag);
    WarnInvalidCastOf(source, valueName, target, context);
}

// Drops the fraction toward zero, so 3.9 gives 3 and -3.9 gives -3. NaN and out-of-range values
// are handled first because casting them is undefined behaviour in C++.
std::int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    // The limit is 2^31 because the largest int32, 2147483647, has no exact float form.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Zero and negative counts are returned as they are, so callers must expect them. The product is
// formed in 64 bits: 5 entries of 2 values need 10, which raises if the capacity is 9.
std::int32_t ReadCheckedCount(ValueSource& source, std::int64_t valuesPerEntry) {
    const std::int32_t count = source.ReadInt32();
    if (count > 0 && static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(valuesPerEntry) >
                         source.RemainingCapacity())
        throw BinaryFormatError("BinarySerializer: count " + std::to_string(count) +
                                " is larger than the data left");
    return count;
}

namespace {
// One static descriptor per kind, built on first use, so references and pointers to it stay valid
// after the call.
template <ValueKind Kind>
const ValueType& Simple() {
    static const ValueType type{.kind = Kind};
    return type;
}
}  // namespace

template <>
const ValueType& UnsupportedTraits<std::int64_t>::Type() {
    static const ValueType type{.kind = ValueKind::Unsupported, .unsupportedName = "System.Int64"};
    return type;
}
template <>
const ValueType& UnsupportedTraits<std::uint32_t>::Type() {
    static const ValueType type{.kind = ValueKind::Unsupported, .unsupportedName = "System.UInt32"};
    return type;
}
template <>
const ValueType& UnsupportedTraits<double>::Type() {
    static const ValueType type{.kind = ValueKind::Unsupported, .unsupportedName = "System.Double"};
    return type;
}

}  // namespace RecordValuesDetail

using RecordValuesDetail::Simple;

const ValueType& ValueTraits<std::int32_t>::Type() {
    return Simple<ValueKind::Int32>();
}
const ValueType& ValueTraits<std::int8_t>::Type() {
    return Simple<ValueKind::Int8>();
}
const ValueType& ValueTraits<std::uint8_t>::Type() {
    return Simple<ValueKind::UInt8>();
}
const ValueType& ValueTraits<std::int16_t>::Type() {
    return Simple<ValueKind::Int16>();
}
const ValueType& ValueTraits<std::uint16_t>::Type() {
    return Simple<ValueKind::UInt16>();
}
const ValueType& ValueTraits<char16_t>::Type() {
    return Simple<ValueKind::Char16>();
}
const ValueType& ValueTraits<bool>::Type() {
    return Simple<ValueKind::Bool>();
}
const ValueType& ValueTraits<float>::Type() {
    return Simple<ValueKind::Float>();
}
const ValueType& ValueTraits<std::string>::Type() {
    return Simple<ValueKind::String>();
}

namespace {
// A low tag that names no type table entry also counts as null: with three entries, tag 5 reads as
// null, not as an error.
bool IsNullTag(ValueSource& source, std::uint8_t tag) {
    return tag == TagNull || tag == TagUnused || (tag < TagInt && !source.IsObjectTag(tag));
}
}  // namespace

// Only integers above zero are true; 0 and negative numbers give false. A false return means out
// was left untouched, which is why a property's setter is then not called.
bool ValueTraits<bool>::Read(ValueSource& source, bool& out, std::string_view context) {
    const std::uint8_t tag = source.ReadTag();
    if (tag == TagInt) {
        out = source.ReadInt32() > 0;
        return true;
    }
    if (IsNullTag(source, tag)) {
        out = false;
        return true;
    }
    RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
    return false;
}

bool ValueTraits<float>::Read(ValueSource& source, float& out, std::string_view context) {
    const std::uint8_t tag = source.ReadTag();
    if (tag == TagFloat) {
        out = source.ReadFloat();
        return true;
    }
    if (tag == TagInt) {
        // Integers beyond 2^24 may be rounded: 16777217 becomes 16777216.
        out = static_cast<float>(source.ReadInt32());
        return true;
    }
    if (IsNullTag(source, tag)) {
        out = 0.0f;
        return true;
    }
    RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
    return false;
}

bool ValueTraits<std::string>::Read(ValueSource& source, std::string& out, std::string_view context) {
    const std::uint8_t tag = source.ReadTag();
    if (tag == TagString || tag == TagPooledString) {
        out = source.ReadString(tag);
        return true;
    }
    if (IsNullTag(source, tag)) {
        // Null and an empty string can not be told apart after this.
        out.clear();
        return true;
    }
    RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
    return false;
}

}  // namespace Quillane::Player
