#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quillane::Player {

// The container of a user data file: int32 deflated length, int32 plain length, int32
// CRC-32 of the plain data (all little-endian), then the plain data as raw deflate.
// Bytes after the deflated data are ignored.
class UserDataContainer {
public:
    static constexpr std::size_t HeaderSize = 12;
    // Larger plain lengths are refused as damage: these files are saves and settings.
    static constexpr std::int64_t MaxPlainLength = std::int64_t{256} << 20;

    static std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> plain);
    // The plain data, or none for a short, damaged or inconsistent container.
    static std::optional<std::vector<std::uint8_t>> Unpack(std::span<const std::uint8_t> container);
    // The largest container Pack can make, for bounding file reads.
    static std::uint64_t MaxContainerLength();
};

}  // namespace Quillane::Player
