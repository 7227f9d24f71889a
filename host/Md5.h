#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quillane::Host {

// MD5 digests as the asset storage and the cache's file names use them.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Of(std::span<const std::uint8_t> bytes);
    static Digest Of(std::string_view text);
    // 32 lower-case hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::string_view text);
    // Exactly 32 hexadecimal digits, either case: the only text that may name a cache file.
    static bool IsHexDigest(std::string_view text);
    // Both are hexadecimal digests of the same value; letter case does not count.
    static bool SameHex(std::string_view a, std::string_view b);
    // The longest length L with bytes[L..] all zero, at most maxTrailingZeros of them, whose
    // prefix bytes[..L] has the digest hex; none when no such length exists. Finds the
    // plain length of zero-padded data whose digest is known.
    static std::optional<std::size_t> LengthMatching(std::span<const std::uint8_t> bytes,
                                                     std::string_view hex, std::size_t maxTrailingZeros);
};

}  // namespace Quillane::Host
