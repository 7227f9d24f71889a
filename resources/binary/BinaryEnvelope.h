#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillane::Player {

// The header around a body: magic, version, and for version 2 the compression byte,
// the body's length and CRC-32, then the body (zlib-compressed or plain).
class BinaryEnvelope {
public:
    static constexpr std::array<std::uint8_t, 4> Magic{0x54, 0x42, 0x53, 0x44};
    static constexpr std::uint8_t FormatVersion = 2;
    static constexpr std::uint8_t CompressionNone = 0;
    static constexpr std::uint8_t CompressionZlib = 1;

    // True for data of at least 8 bytes that starts with the magic.
    static bool HasMagic(std::span<const std::uint8_t> bytes);

    // A version-2 file holding the body.
    static std::vector<std::uint8_t> Wrap(std::span<const std::uint8_t> body, bool compress);

    struct Opened {
        std::vector<std::uint8_t> inflated;  // owns the body when it was compressed
        std::span<const std::uint8_t> body;
    };
    // The body of a file; none when it is not one this reader takes (no magic, an
    // unsupported version or compression, each with its warning). acceptVersion0 reads
    // version 0 like version 1. A stream that does not inflate, or inflates past
    // maxBodyBytes, raises BinaryFormatError.
    static std::optional<Opened> Open(std::span<const std::uint8_t> bytes, bool acceptVersion0,
                                      std::size_t maxBodyBytes, const std::function<void(std::string)>& warn);

    // Inflates a whole zlib stream. sizeHint (the header's length) only presizes the
    // output; the stream decides, within maxBytes.
    static std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stream, std::size_t sizeHint,
                                             std::size_t maxBytes);
};

}  // namespace Quillane::Player
