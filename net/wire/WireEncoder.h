#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireWriter.h"

#include <tuple>

namespace Quillane::Player::DramaApp {

// Encodes any declared record (and the member types it is built from) as MessagePack.
// Encoding our own records cannot fail.
class WireEncoder {
public:
    template <class T>
    static WireBytes Encode(const T& value) {
        WireBytes bytes;
        WireWriter writer(bytes);
        Write(writer, value);
        return bytes;
    }

    template <class T>
    static void Write(WireWriter& writer, const T& value) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            writer.WriteInt(value);
        } else if constexpr (Wire::Int32Enum<T>) {
            writer.WriteInt(static_cast<std::int32_t>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            writer.WriteBool(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            writer.WriteString(value);
        } else if constexpr (Wire::IsOptional<T>::value) {
            if (value) {
                Write(writer, *value);
            } else {
                writer.WriteNil();
            }
        } else if constexpr (Wire::IsVector<T>::value) {
            writer.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) {
                Write(writer, item);
            }
        } else if constexpr (Wire::IsOrderedMap<T>::value) {
            writer.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, item] : value) {
                writer.WriteString(key);
                Write(writer, item);
            }
        } else if constexpr (Wire::MapRecord<T>) {
            constexpr auto members = T::WireMembers();
            writer.WriteMapHeader(static_cast<std::uint32_t>(std::tuple_size_v<decltype(members.entries)>));
            std::apply([&](const auto&... entry) { (WriteKeyed(writer, value, entry), ...); },
                       members.entries);
        } else if constexpr (Wire::ArrayRecord<T>) {
            constexpr auto members = T::WireMembers();
            writer.WriteArrayHeader(static_cast<std::uint32_t>(std::tuple_size_v<decltype(members.entries)>));
            std::apply([&](const auto&... entry) { (Write(writer, value.*(entry.member)), ...); },
                       members.entries);
        } else {
            static_assert(sizeof(T) == 0, "type has no wire encoding");
        }
    }

private:
    template <class T, class E>
    static void WriteKeyed(WireWriter& writer, const T& record, const E& entry) {
        writer.WriteString(entry.key);
        if constexpr (std::is_same_v<E, WireIdEntry>) {
            writer.WriteString(entry.code);
        } else {
            Write(writer, record.*(entry.member));
        }
    }
};

}  // namespace Quillane::Player::DramaApp
