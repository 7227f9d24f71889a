#pragma once

#include <cstdint>
#include <span>

namespace Quillane::Host {

// Fills bytes from the crypto library's generator, seeded by the operating system: for
// passwords and keys, where a guessable value would be a hole. Throws std::runtime_error
// when no secure randomness is to be had; there is deliberately no weaker fallback.
void SecureRandomBytes(std::span<std::uint8_t> bytes);

}  // namespace Quillane::Host
