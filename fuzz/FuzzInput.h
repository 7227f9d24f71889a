#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/Log.h"

namespace Quillane::Fuzz {

// The parsers log every refusal; at a million inputs a second that is all the run does.
inline void SilenceLog() {
    static const bool silenced = [] {
        Host::Log::SetThreshold(Host::LogLevel::None);
        return true;
    }();
    (void)silenced;
}

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::vector<std::uint8_t> Copy(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Quillane::Fuzz
