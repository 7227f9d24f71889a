#pragma once

#include "net/wire/WireDecodeContext.h"
#include "net/wire/WireRecord.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace Quillane::Player::DramaApp {

template <class T>
struct WireDecoded {
    bool ok = false;
    std::optional<T> record;  // null when the input was nil
    std::string message;      // why the decode failed
};

namespace Wire {

template <class T>
struct Codec;

template <class T>
WireSink SinkOf(T& target) {
    return {&target, &Codec<T>::ops};
}

template <class T>
struct Codec {
    static_assert(std::is_same_v<T, std::int32_t> || Int32Enum<T>, "type has no wire decoding");
    static bool Integer(void* target, std::int32_t value, WireDecodeContext&) {
        *static_cast<T*>(target) = static_cast<T>(value);
        return true;
    }
    static constexpr WireSinkOps ops{kAcceptInt, nullptr, nullptr, &Integer,
                                     nullptr,    nullptr, nullptr, "int32"};
};

template <>
struct Codec<bool> {
    static bool Boolean(void* target, bool value, WireDecodeContext&) {
        *static_cast<bool*>(target) = value;
        return true;
    }
    static constexpr WireSinkOps ops{kAcceptBool, nullptr, &Boolean, nullptr,
                                     nullptr,     nullptr, nullptr,  "bool"};
};

template <>
struct Codec<std::string> {
    static bool String(void* target, std::string_view value, WireDecodeContext& context) {
        if (!context.Spend(value.size())) return false;
        static_cast<std::string*>(target)->assign(value);
        return true;
    }
    static constexpr WireSinkOps ops{kAcceptString, nullptr, nullptr, nullptr,
                                     &String,       nullptr, nullptr, "string"};
};

// Keys are short: compared a word at a time in line, not through a library call; the
// last word overlaps the one before rather than going byte by byte.
template <class Word>
Word LoadWord(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

inline bool SameKey(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (LoadWord<std::uint64_t>(x + i) != LoadWord<std::uint64_t>(y + i)) return false;
        }
        return LoadWord<std::uint64_t>(x + size - 8) == LoadWord<std::uint64_t>(y + size - 8);
    }
    if (size >= 4) {
        return LoadWord<std::uint32_t>(x) == LoadWord<std::uint32_t>(y) &&
               LoadWord<std::uint32_t>(x + size - 4) == LoadWord<std::uint32_t>(y + size - 4);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) return false;
    }
    return true;
}

// The "id" of a sub-request: a string (or nil) that is read and dropped.
struct IdCodec {
    static bool Nil(void*, WireDecodeContext&) { return true; }
    static bool String(void*, std::string_view, WireDecodeContext&) { return true; }
    static constexpr WireSinkOps ops{
        kAcceptNil | kAcceptString, &Nil, nullptr, nullptr, &String, nullptr, nullptr, "string"};
};

template <class T>
struct Codec<std::optional<T>> {
    using Inner = Codec<T>;
    static T& Engage(void* target) { return static_cast<std::optional<T>*>(target)->emplace(); }
    static bool Nil(void* target, WireDecodeContext&) {
        static_cast<std::optional<T>*>(target)->reset();
        return true;
    }
    static bool Boolean(void* target, bool value, WireDecodeContext& context) {
        return Inner::ops.boolean(&Engage(target), value, context);
    }
    static bool Integer(void* target, std::int32_t value, WireDecodeContext& context) {
        return Inner::ops.integer(&Engage(target), value, context);
    }
    static bool String(void* target, std::string_view value, WireDecodeContext& context) {
        if constexpr (std::is_same_v<T, std::string>) {
            // Built at its size at once rather than assigned into an empty string.
            if (!context.Spend(value.size())) return false;
            static_cast<std::optional<T>*>(target)->emplace(value);
            return true;
        } else {
            return Inner::ops.string(&Engage(target), value, context);
        }
    }
    static bool Array(void* target, std::uint32_t count, WireDecodeContext& context) {
        return Inner::ops.array(&Engage(target), count, context);
    }
    static bool Map(void* target, std::uint32_t count, WireDecodeContext& context) {
        return Inner::ops.map(&Engage(target), count, context);
    }
    static constexpr unsigned inner = Inner::ops.accepts;
    static constexpr WireSinkOps ops{inner | kAcceptNil,
                                     &Nil,
                                     (inner & kAcceptBool) ? &Boolean : nullptr,
                                     (inner & kAcceptInt) ? &Integer : nullptr,
                                     (inner & kAcceptString) ? &String : nullptr,
                                     (inner & kAcceptArray) ? &Array : nullptr,
                                     (inner & kAcceptMap) ? &Map : nullptr,
                                     Inner::ops.expected};
};

template <class T>
struct Codec<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "lists of bool have no addressable elements");
    static bool Array(void* target, std::uint32_t count, WireDecodeContext& context) {
        auto& list = *static_cast<std::vector<T>*>(target);
        list.clear();
        // Paid for before it is reserved, so a count that would take too much memory fails
        // before anything is allocated, and the list never grows past it.
        if (!context.Spend(std::uint64_t{count} * sizeof(T))) return false;
        list.reserve(count);
        return context.Push(target, &frame, false);
    }
    static WireSink Item(void* target, std::uint32_t) {
        return SinkOf(static_cast<std::vector<T>*>(target)->emplace_back());
    }
    static constexpr WireFrameOps frame{&Item, nullptr, 0, false};
    static constexpr WireSinkOps ops{kAcceptArray, nullptr, nullptr, nullptr,
                                     nullptr,      &Array,  nullptr, "array"};
};

template <class V>
struct Codec<OrderedMap<V>> {
    static bool Map(void* target, std::uint32_t, WireDecodeContext& context) {
        static_cast<OrderedMap<V>*>(target)->clear();
        return context.Push(target, &frame, true);
    }
    // A repeated key takes the later value and keeps its first position.
    static WireSink Value(void* target, std::string_view key, std::uint32_t&) {
        V& slot = (*static_cast<OrderedMap<V>*>(target))[key];
        slot = V{};
        return SinkOf(slot);
    }
    // An entry in the list, and a node of the index with its own copy of the key.
    static constexpr std::size_t entryBytes = sizeof(typename OrderedMap<V>::Entry) +
                                              sizeof(std::pair<const std::string, std::size_t>) +
                                              4 * sizeof(void*);
    static constexpr WireFrameOps frame{nullptr, &Value, entryBytes, true};
    static constexpr WireSinkOps ops{kAcceptMap, nullptr, nullptr, nullptr, nullptr, nullptr, &Map, "map"};
};

template <MapRecord T>
struct Codec<T> {
    static constexpr auto members = T::WireMembers();

    static constexpr std::size_t count = std::tuple_size_v<decltype(members.entries)>;

    static bool Map(void* target, std::uint32_t, WireDecodeContext& context) {
        ResetMembers(*static_cast<T*>(target));
        return context.Push(target, &frame, true);
    }

    // The members by key, in declaration order, each with the destination it gives.
    struct Slot {
        std::string_view key;
        WireSink (*sink)(T& record);
    };
    template <std::size_t I>
    static WireSink SinkAt(T& record) {
        const auto& entry = std::get<I>(members.entries);
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, WireIdEntry>) {
            return WireSink{nullptr, &IdCodec::ops};
        } else {
            return SinkOf(record.*(entry.member));
        }
    }
    template <std::size_t... I>
    static constexpr std::array<Slot, count> MakeSlots(std::index_sequence<I...>) {
        return {Slot{std::get<I>(members.entries).key, &SinkAt<I>}...};
    }
    static constexpr std::array<Slot, count> slots = MakeSlots(std::make_index_sequence<count>{});
    static constexpr bool UniqueKeys() {
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j)
                if (slots[i].key == slots[j].key) return false;
        return true;
    }
    static_assert(UniqueKeys(), "a record declares a key twice");

    // Keys are matched on their raw bytes; an unknown key's value is skipped whole, and a
    // repeated key overwrites the earlier value. The search starts after the member the
    // last key matched.
    static WireSink Value(void* target, std::string_view key, std::uint32_t& hint) {
        std::size_t at = hint < count ? hint : 0;
        for (std::size_t tried = 0; tried < count; ++tried) {
            if (SameKey(slots[at].key, key)) {
                hint = static_cast<std::uint32_t>(at + 1);
                return slots[at].sink(*static_cast<T*>(target));
            }
            at = at + 1 == count ? 0 : at + 1;
        }
        return WireSink{};
    }
    static constexpr WireFrameOps frame{nullptr, &Value, 0, false};
    static constexpr WireSinkOps ops{kAcceptMap, nullptr, nullptr, nullptr, nullptr, nullptr, &Map, "map"};
};

template <ArrayRecord T>
struct Codec<T> {
    static constexpr auto members = T::WireMembers();
    static constexpr std::size_t count = std::tuple_size_v<decltype(members.entries)>;

    static bool Array(void* target, std::uint32_t, WireDecodeContext& context) {
        ResetMembers(*static_cast<T*>(target));
        return context.Push(target, &frame, false);
    }
    // Elements beyond the declared members are skipped; missing ones stay at their reset value.
    static WireSink Item(void* target, std::uint32_t index) {
        return ItemAt(*static_cast<T*>(target), index, std::make_index_sequence<count>{});
    }
    template <std::size_t... I>
    static WireSink ItemAt(T& record, std::uint32_t index, std::index_sequence<I...>) {
        WireSink sink;
        (void)((index == I ? (sink = SinkOf(record.*(std::get<I>(members.entries).member)), true) : false) ||
               ...);
        return sink;
    }
    static constexpr WireFrameOps frame{&Item, nullptr, 0, false};
    static constexpr WireSinkOps ops{kAcceptArray, nullptr, nullptr, nullptr,
                                     nullptr,      &Array,  nullptr, "array"};
};

}  // namespace Wire

// Decodes a reply into a declared record. Types are strict: an int32 takes any integer
// form within 32 bits, a bool only true or false, a string a str or nil; anything else
// fails the whole decode and no partial record comes back.
class WireDecoder {
public:
    template <class T>
    static WireDecoded<T> Decode(std::span<const std::uint8_t> bytes) {
        WireDecoded<T> result;
        std::optional<T> record;
        WireDecodeContext context;
        if (context.Run(bytes, Wire::SinkOf(record))) {
            result.ok = true;
            result.record = std::move(record);
        } else {
            result.message = context.Message();
        }
        return result;
    }

    // A reply the client cannot use: undecodable, or nil where a record is due. The API
    // client reports it with the invalid-response status (127) and this text.
    static std::string UndecodableReplyText(std::string_view message) {
        return "Error: unable to decode server response: " + std::string(message);
    }

    // The reply record, or null with `failureText` set for an undecodable or nil reply.
    template <class T>
    static std::optional<T> DecodeReply(std::span<const std::uint8_t> bytes, std::string& failureText) {
        WireDecoded<T> decoded = Decode<T>(bytes);
        if (!decoded.ok || !decoded.record) {
            failureText = UndecodableReplyText(decoded.message);
            return std::nullopt;
        }
        return std::move(decoded.record);
    }
};

}  // namespace Quillane::Player::DramaApp
