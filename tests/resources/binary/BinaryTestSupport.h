#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/BinaryValue.h"

namespace Quillane::Player::TestSupport {

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// An untyped object: "$type" first, then the members in the order given.
inline BinaryValue Object(std::string type,
                          std::initializer_list<std::pair<const char*, BinaryValue>> members) {
    BinaryValue::Map map;
    map.emplace_back(BinaryValue("$type"), BinaryValue(std::move(type)));
    for (const auto& [name, value] : members) map.emplace_back(BinaryValue(name), value);
    return BinaryValue(std::move(map));
}

// A value written without compression, so tests can read and patch the body.
template <class T>
std::vector<std::uint8_t> Plain(const T& value) {
    const BinaryWriteOptions options{.enumsAsStrings = false, .compress = false};
    return BinarySerializer::Serialize(value, &options).value();
}

// Read options that collect the warnings.
struct Warnings {
    std::vector<std::string> texts;
    BinaryReadOptions options;
    Warnings() {
        options.onWarning = [this](const std::string& text) { texts.push_back(text); };
    }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
};

// Offset of the body in a version-2 file.
inline constexpr std::size_t BodyOffset = 14;

}  // namespace Quillane::Player::TestSupport
