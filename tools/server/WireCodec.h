#pragma once

#include "net/wire/WireDecoder.h"
#include "net/wire/WireEncoder.h"
#include "tools/server/PackedValue.h"

#include <msgpack.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Quillane::Server {

// A sub-request that does not hold what its code needs; its batch is refused.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The sub-request as the app's record of its code, read by the app's own wire rules.
template <class R>
R ReadRequest(const msgpack::object& request) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, request);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.data());
    Player::DramaApp::WireDecoded<R> decoded =
        Player::DramaApp::WireDecoder::Decode<R>(std::span<const std::uint8_t>(bytes, buffer.size()));
    if (!decoded.ok || !decoded.record)
        throw BadRequest("a sub-request could not be read: " + decoded.message);
    return std::move(*decoded.record);
}

// A reply value in the app's wire form.
template <class T>
PackedValue Packed(const T& value) {
    const Player::DramaApp::WireBytes bytes = Player::DramaApp::WireEncoder::Encode(value);
    return PackedValue(bytes.begin(), bytes.end());
}

// A parameter sent as decimal text.
std::int32_t Number(const std::optional<std::string>& text, const char* name);

}  // namespace Quillane::Server
