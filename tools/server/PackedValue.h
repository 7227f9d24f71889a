#pragma once

#include <msgpack.hpp>

#include <string>

namespace Quillane::Server {

// One MessagePack value, already encoded.
using PackedValue = std::string;

template <typename T>
PackedValue Pack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return PackedValue(buffer.data(), buffer.size());
}

}  // namespace Quillane::Server
