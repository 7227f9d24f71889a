/*
 * Fills the span piece by piece; an empty one returns without calling the generator.
 */
#include "host/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace Quillane::Host {

void SecureRandomBytes(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // RAND_bytes takes its count as an int, so one call gets at most INT_MAX bytes.
        const std::size_t chunk = bytes.size() < INT_MAX ? bytes.size() : INT_MAX;
        if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
            throw std::runtime_error("The secure random generator failed");
        }
        bytes = bytes.subspan(chunk);
    }
}

}  // namespace Quillane::Host
