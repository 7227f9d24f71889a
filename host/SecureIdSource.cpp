/*
 * Packs sixteen secure random bytes into two 64-bit halves, the first byte of each most
 * significant, and hands them to FormatRandom.
 */
#include "host/SecureIdSource.h"

#include "host/SecureRandom.h"

#include <array>

namespace Quillane::Host {

std::string SecureIdSource::NewId() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandomBytes(bytes);
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        high = (high << 8) | bytes[i];
        low = (low << 8) | bytes[i + 8];
    }
    return FormatRandom(high, low);
}

}  // namespace Quillane::Host
