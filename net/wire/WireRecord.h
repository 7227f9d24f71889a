#pragma once

#include "resources/binary/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// How an API record declares its wire form, once: a static constexpr `WireMembers()`
// returning `WireMap(...)` (keyed members in wire order) or `WireArray(...)` (members by
// position). The encoder and decoder work from that list alone.
//
//   struct StoreUrlRequest {
//       String packageName;
//       static constexpr auto WireMembers() {
//           return WireMap(WireId("010003"), WireKey("package_name", &StoreUrlRequest::packageName));
//       }
//   };
namespace Quillane::Player::DramaApp {

// Member types of the records: strings and lists are nullable, nested records are
// std::optional<R> where the server may leave them out.
using String = std::optional<std::string>;
// The server's maps are keyed by text and keep their order.
template <class V>
using OrderedMap = Player::OrderedMap<std::string, V>;
template <class T>
using List = std::optional<std::vector<T>>;
using StringMap = std::optional<OrderedMap<String>>;
using IntMap = std::optional<OrderedMap<std::int32_t>>;

// A keyed member of a map-shaped record.
template <class Owner, class M>
struct WireKeyEntry {
    std::string_view key;
    M Owner::*member;
};

// The "id" of a sub-request: always written with the record's API code; on decode its
// value is checked to be a string and dropped.
struct WireIdEntry {
    std::string_view key;
    std::string_view code;
};

// A member of an array-shaped record, at its position in the declaration.
template <class Owner, class M>
struct WireSlotEntry {
    M Owner::*member;
};

template <class... E>
struct WireMapShape {
    std::tuple<E...> entries;
};

template <class... E>
struct WireArrayShape {
    std::tuple<E...> entries;
};

template <class Owner, class M>
constexpr WireKeyEntry<Owner, M> WireKey(std::string_view key, M Owner::*member) {
    return {key, member};
}

constexpr WireIdEntry WireId(std::string_view code) {
    return {"id", code};
}

template <class Owner, class M>
constexpr WireSlotEntry<Owner, M> WireSlot(M Owner::*member) {
    return {member};
}

template <class... E>
constexpr WireMapShape<E...> WireMap(E... entries) {
    return {{entries...}};
}

// A derived record lists its own members, then those of its base, in the base's order.
template <class Base, class... E>
constexpr auto WireMapWithBase(E... entries) {
    return std::apply([](auto... all) { return WireMapShape<decltype(all)...>{{all...}}; },
                      std::tuple_cat(std::tuple<E...>{entries...}, Base::WireMembers().entries));
}

template <class... E>
constexpr WireArrayShape<E...> WireArray(E... entries) {
    return {{entries...}};
}

namespace Wire {

template <class T>
struct IsMapShape : std::false_type {};
template <class... E>
struct IsMapShape<WireMapShape<E...>> : std::true_type {};
template <class T>
struct IsArrayShape : std::false_type {};
template <class... E>
struct IsArrayShape<WireArrayShape<E...>> : std::true_type {};

template <class T>
concept MapRecord = requires {
    T::WireMembers();
}
&&IsMapShape<decltype(T::WireMembers())>::value;
template <class T>
concept ArrayRecord = requires {
    T::WireMembers();
}
&&IsArrayShape<decltype(T::WireMembers())>::value;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class V>
struct IsOrderedMap<OrderedMap<V>> : std::true_type {};

// Enumerations travel as their int32 value; unknown values pass through unchanged.
template <class T>
concept Int32Enum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, std::int32_t>;

// Every member of a record back at null, 0 or false: what a decoded record starts from,
// whatever its constructor set.
template <class T, class E>
void ResetMember(T& record, const E& entry) {
    if constexpr (requires { entry.member; }) {
        using M = std::remove_reference_t<decltype(record.*(entry.member))>;
        record.*(entry.member) = M{};
    }
}

template <class T>
void ResetMembers(T& record) {
    std::apply([&](const auto&... entry) { (ResetMember(record, entry), ...); }, T::WireMembers().entries);
}

}  // namespace Wire
}  // namespace Quillane::Player::DramaApp
