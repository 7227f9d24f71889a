#pragma once

#include "net/wire/WireDecodeContext.h"
#include "net/wire/WireRecord.h"

#include <algorithm>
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
    static bool String(void* target, std::string_view value, WireDecodeContext&) {
        static_cast<std::string*>(target)->assign(value);
        return true;
    }
    static constexpr WireSinkOps ops{kAcceptString, nullptr, nullptr, nullptr,
                                     &String,       nullptr, nullptr, "string"};
};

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
        return Inner::ops.string(&Engage(target), value, context);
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
        list.reserve(std::min(count, WireDecodeContext::kMaxReserve));
        return context.Push(target, &frame, false);
    }
    static WireSink Item(void* target, std::uint32_t) {
        return SinkOf(static_cast<std::vector<T>*>(target)->emplace_back());
    }
    static constexpr WireFrameOps frame{&Item, nullptr};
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
    static WireSink Value(void* target, std::string_view key) {
        V& slot = (*static_cast<OrderedMap<V>*>(target))[key];
        slot = V{};
        return SinkOf(slot);
    }
    static constexpr WireFrameOps frame{nullptr, &Value};
    static constexpr WireSinkOps ops{kAcceptMap, nullptr, nullptr, nullptr, nullptr, nullptr, &Map, "map"};
};

template <MapRecord T>
struct Codec<T> {
    static constexpr auto members = T::WireMembers();

    static bool Map(void* target, std::uint32_t, WireDecodeContext& context) {
        ResetMembers(*static_cast<T*>(target));
        return context.Push(target, &frame, true);
    }
    // Keys are matched on their raw bytes; an unknown key's value is skipped whole, and a
    // repeated key overwrites the earlier value.
    static WireSink Value(void* target, std::string_view key) {
        T& record = *static_cast<T*>(target);
        WireSink sink;
        std::apply([&](const auto&... entry) { (void)(Match(entry, record, key, sink) || ...); },
                   members.entries);
        return sink;
    }
    template <class E>
    static bool Match(const E& entry, T& record, std::string_view key, WireSink& sink) {
        if (entry.key != key) {
            return false;
        }
        if constexpr (std::is_same_v<E, WireIdEntry>) {
            sink = WireSink{nullptr, &IdCodec::ops};
        } else {
            sink = SinkOf(record.*(entry.member));
        }
        return true;
    }
    static constexpr WireFrameOps frame{nullptr, &Value};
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
    static constexpr WireFrameOps frame{&Item, nullptr};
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
