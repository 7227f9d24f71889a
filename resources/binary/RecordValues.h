#pragma once

// How each C++ member type of a record is visited for writing and read back from a
// tagged value. RecordDeclaration instantiates these for every declared member.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryTag.h"
#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/TypeInfo.h"
#include "resources/binary/ValueType.h"

namespace Quillane::Player {

// An enumeration E is made storable by declaring, next to it,
//   const EnumInfo& DescribeEnum(E*);
// which argument-dependent lookup finds.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E* e) {
    { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

template <class T>
struct ValueTraits;

namespace RecordValuesDetail {

// The class name of a value just read, for warning texts.
std::string ReadValueName(ValueSource& source, std::uint8_t tag);
// Warns "Invalid cast: <value> to <type> <context>" about a value whose tag was read,
// dropping the rest of it.
void WarnInvalidCast(ValueSource& source, std::uint8_t tag, const ValueType& target,
                     std::string_view context);
void WarnInvalidCastOf(ValueSource& source, std::string_view valueName, const ValueType& target,
                       std::string_view context);
std::int32_t TruncateToInt32(float value);
// The element count of a list or dictionary, checked against the bytes left.
std::int32_t ReadCheckedCount(ValueSource& source, std::int64_t valuesPerEntry);
// How many elements to reserve for a checked count: a count backed by one byte per
// element could still ask for far more memory than the file holds, so the reserve is
// capped and larger collections grow as their values are actually read.
inline std::size_t ReserveFor(std::int32_t count) {
    return count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), 1u << 16);
}

}  // namespace RecordValuesDetail

template <class T>
const ValueType& ValueTypeOf() {
    return ValueTraits<T>::Type();
}

template <class T>
void VisitValue(ValueVisitor& visitor, const T& value) {
    ValueTraits<T>::Visit(visitor, value);
}

// Reads one tagged value into out; context ends the warning texts ("in nextID",
// "in array", "in dictionary"). Returns false, leaving out unchanged, when the value
// does not fit.
template <class T>
bool ReadValue(ValueSource& source, T& out, std::string_view context) {
    return ValueTraits<T>::Read(source, out, context);
}

namespace RecordValuesDetail {

// Values carried as tag 248: integers, booleans, enumerations, small integer types.
template <class T>
bool ReadIntegral(ValueSource& source, T& out, std::string_view context, std::int32_t min, std::int32_t max) {
    const std::uint8_t tag = source.ReadTag();
    if (tag == TagInt) {
        const std::int32_t v = source.ReadInt32();
        if (v < min || v > max) {
            WarnInvalidCastOf(source, "Int32", ValueTypeOf<T>(), context);
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (tag == TagFloat && std::is_same_v<T, std::int32_t>) {
        out = static_cast<T>(TruncateToInt32(source.ReadFloat()));
        return true;
    }
    if (tag == TagNull || tag == TagUnused || (tag < TagInt && !source.IsObjectTag(tag))) {
        out = T{};
        return true;
    }
    WarnInvalidCast(source, tag, ValueTypeOf<T>(), context);
    return false;
}

template <class T>
struct IntegralTraits {
    static void Visit(ValueVisitor& visitor, const T& value) {
        visitor.Int(static_cast<std::int32_t>(value));
    }
    static bool Read(ValueSource& source, T& out, std::string_view context) {
        return ReadIntegral(source, out, context, static_cast<std::int32_t>(std::numeric_limits<T>::min()),
                            static_cast<std::int32_t>(std::numeric_limits<T>::max()));
    }
};

template <class T>
struct UnsupportedTraits {
    static void Visit(ValueVisitor& visitor, const T&) { visitor.Unsupported(Type().unsupportedName); }
    static bool Read(ValueSource& source, T&, std::string_view context) {
        WarnInvalidCast(source, source.ReadTag(), Type(), context);
        return false;
    }
    static const ValueType& Type();
};

template <>
const ValueType& UnsupportedTraits<std::int64_t>::Type();
template <>
const ValueType& UnsupportedTraits<std::uint32_t>::Type();
template <>
const ValueType& UnsupportedTraits<double>::Type();

}  // namespace RecordValuesDetail

template <>
struct ValueTraits<std::int32_t> : RecordValuesDetail::IntegralTraits<std::int32_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<std::int8_t> : RecordValuesDetail::IntegralTraits<std::int8_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<std::uint8_t> : RecordValuesDetail::IntegralTraits<std::uint8_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<std::int16_t> : RecordValuesDetail::IntegralTraits<std::int16_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<std::uint16_t> : RecordValuesDetail::IntegralTraits<std::uint16_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<char16_t> : RecordValuesDetail::IntegralTraits<char16_t> {
    static const ValueType& Type();
};
template <>
struct ValueTraits<std::int64_t> : RecordValuesDetail::UnsupportedTraits<std::int64_t> {};
template <>
struct ValueTraits<std::uint32_t> : RecordValuesDetail::UnsupportedTraits<std::uint32_t> {};
template <>
struct ValueTraits<double> : RecordValuesDetail::UnsupportedTraits<double> {};

template <>
struct ValueTraits<bool> {
    static const ValueType& Type();
    static void Visit(ValueVisitor& visitor, const bool& value) { visitor.Int(value ? 1 : 0); }
    static bool Read(ValueSource& source, bool& out, std::string_view context);
};

template <>
struct ValueTraits<float> {
    static const ValueType& Type();
    static void Visit(ValueVisitor& visitor, const float& value) { visitor.Float(value); }
    static bool Read(ValueSource& source, float& out, std::string_view context);
};

// Strings: the empty text and none are one value in our records, written as none.
template <>
struct ValueTraits<std::string> {
    static const ValueType& Type();
    static void Visit(ValueVisitor& visitor, const std::string& value) {
        if (value.empty())
            visitor.Null();
        else
            visitor.String(value);
    }
    static bool Read(ValueSource& source, std::string& out, std::string_view context);
};

template <DescribedEnum E>
struct ValueTraits<E> {
    static const ValueType& Type() {
        static const ValueType type{.kind = ValueKind::Enum,
                                    .enumInfo = &DescribeEnum(static_cast<E*>(nullptr))};
        return type;
    }
    static void Visit(ValueVisitor& visitor, const E& value) {
        visitor.Enum(*Type().enumInfo, static_cast<std::int32_t>(value));
    }
    static bool Read(ValueSource& source, E& out, std::string_view context) {
        const std::uint8_t tag = source.ReadTag();
        if (tag == TagString || tag == TagPooledString) {
            const std::string text = source.ReadString(tag);
            const auto parsed = Type().enumInfo->Parse(text);
            if (!parsed)
                throw BinaryFormatError("Requested value '" + text + "' was not found in " +
                                        Type().enumInfo->FullName());
            out = static_cast<E>(*parsed);
            return true;
        }
        if (tag == TagInt) {
            out = static_cast<E>(source.ReadInt32());
            return true;
        }
        if (tag == TagNull || tag == TagUnused || (tag < TagInt && !source.IsObjectTag(tag))) {
            out = E{};
            return true;
        }
        RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
        return false;
    }
};

// Nested objects, held by shared pointer; the runtime class is stored, so a member
// declared with a base class may hold any derived one.
template <class T>
requires std::is_base_of_v<Record, T>
struct ValueTraits<std::shared_ptr<T>> {
    static const ValueType& Type() {
        static const ValueType type{.kind = ValueKind::Object, .objectType = &T::StaticType};
        return type;
    }
    static void Visit(ValueVisitor& visitor, const std::shared_ptr<T>& value) {
        if (!value) {
            visitor.Null();
            return;
        }
        const RecordWalk walk(*value);
        visitor.Object(walk);
    }
    static bool Read(ValueSource& source, std::shared_ptr<T>& out, std::string_view context) {
        const std::uint8_t tag = source.ReadTag();
        if (source.IsObjectTag(tag)) {
            std::shared_ptr<Record> object = source.ReadObject(tag);
            if (!object) {
                out.reset();
                return true;
            }
            auto typed = std::dynamic_pointer_cast<T>(object);
            if (!typed) {
                RecordValuesDetail::WarnInvalidCastOf(source, object->GetType().ShortName(), Type(), context);
                return false;
            }
            out = std::move(typed);
            return true;
        }
        if (tag == TagNull || tag == TagUnused || tag < TagInt) {
            out.reset();
            return true;
        }
        RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
        return false;
    }
};

// Arrays (and the few members the records call lists: one type serves both, and warns as
// an array). An empty one is written as none, like an empty text.
template <class E>
struct ValueTraits<std::vector<E>> {
    static const ValueType& Type() {
        static const ValueType type{.kind = ValueKind::List, .element = &ValueTypeOf<E>()};
        return type;
    }
    static void Visit(ValueVisitor& visitor, const std::vector<E>& value) {
        if (value.empty()) {
            visitor.Null();
            return;
        }
        visitor.List(value.size());
        for (const E& element : value) VisitValue(visitor, element);
    }
    static bool Read(ValueSource& source, std::vector<E>& out, std::string_view context) {
        const std::uint8_t tag = source.ReadTag();
        if (tag == TagList) {
            const std::int32_t count = RecordValuesDetail::ReadCheckedCount(source, 1);
            if (count < 0) {
                source.Warn("Unable to instantiate array of type " + ValueTypeOf<E>().FullName());
                out.clear();
                return true;
            }
            std::vector<E> elements;
            elements.reserve(RecordValuesDetail::ReserveFor(count));
            for (std::int32_t i = 0; i < count; ++i) {
                E element{};
                ReadValue(source, element, "in array");
                elements.push_back(std::move(element));
            }
            out = std::move(elements);
            return true;
        }
        if (tag == TagNull || tag == TagUnused || (tag < TagInt && !source.IsObjectTag(tag))) {
            out.clear();
            return true;
        }
        RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
        return false;
    }
};

// Dictionaries, in insertion order. An empty dictionary is written as none.
template <class K, class V>
struct ValueTraits<OrderedMap<K, V>> {
    static const ValueType& Type() {
        static const ValueType type{
            .kind = ValueKind::Dictionary, .element = &ValueTypeOf<K>(), .value = &ValueTypeOf<V>()};
        return type;
    }
    static void Visit(ValueVisitor& visitor, const OrderedMap<K, V>& value) {
        if (value.empty()) {
            visitor.Null();
            return;
        }
        visitor.Dictionary(value.size());
        for (const auto& [key, item] : value) {
            VisitValue(visitor, key);
            VisitValue(visitor, item);
        }
    }
    static bool Read(ValueSource& source, OrderedMap<K, V>& out, std::string_view context) {
        const std::uint8_t tag = source.ReadTag();
        if (tag == TagDictionary) {
            const std::int32_t count = RecordValuesDetail::ReadCheckedCount(source, 2);
            OrderedMap<K, V> entries;
            entries.reserve(RecordValuesDetail::ReserveFor(count));
            for (std::int32_t i = 0; i < count; ++i) {
                K key{};
                V item{};
                // A pair that fails warns once: after a key that does not fit, its value
                // is only passed over.
                if (!ReadValue(source, key, "in dictionary")) {
                    source.SkipValues(1);
                    continue;
                }
                if (!ReadValue(source, item, "in dictionary")) continue;
                if (!entries.Add(std::move(key), std::move(item)))
                    source.Warn("Invalid cast: " + ValueTypeOf<V>().Name() + " to " + Type().Name() +
                                " in dictionary");
            }
            out = std::move(entries);
            return true;
        }
        if (tag == TagNull || tag == TagUnused || (tag < TagInt && !source.IsObjectTag(tag))) {
            out.clear();
            return true;
        }
        RecordValuesDetail::WarnInvalidCast(source, tag, Type(), context);
        return false;
    }
};

}  // namespace Quillane::Player
