#pragma once

#include "net/wire/WireDecoder.h"
#include "net/wire/WireEncoder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp::Testing {

// Our bytes as an independent reader sees them.
inline std::string JsonOf(const WireBytes& bytes) {
    return nlohmann::ordered_json::from_msgpack(bytes).dump();
}

template <class T>
std::string EncodedJson(const T& record) {
    return JsonOf(WireEncoder::Encode(record));
}

// A reply as an independent writer produces it (smallest forms, keys in the text's order).
inline WireBytes MsgpackOf(const std::string& json) {
    return nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
}

inline WireBytes Hex(const std::string& hex) {
    WireBytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// A decode as one comparable text: the record re-encoded as JSON, "null" for a nil input,
// or "error: " and the message.
template <class T>
std::string DecodedJson(const WireBytes& bytes) {
    WireDecoded<T> decoded = WireDecoder::Decode<T>(bytes);
    if (!decoded.ok) {
        return "error: " + decoded.message;
    }
    return decoded.record ? EncodedJson(*decoded.record) : "null";
}

}  // namespace Quillane::Player::DramaApp::Testing
