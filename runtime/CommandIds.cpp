#include "runtime/CommandIds.h"

#include <cstdint>
#include <random>

namespace Quillane::Player {
namespace {

std::mt19937_64 SeededGenerator() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

// The lowest `count` hexadecimal digits of bits, most significant first.
void PutHex(char* out, std::uint64_t bits, int count) {
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = count - 1; i >= 0; --i) {
        out[i] = digits[bits & 0xF];
        bits >>= 4;
    }
}

}  // namespace

std::string NewCommandId() {
    // One generator per thread: seeding from the device is slow, drawing is cheap.
    thread_local std::mt19937_64 generator = SeededGenerator();
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    // Version 4 in the top nibble of byte 6, the RFC 4122 variant in the top bits of byte 8.
    const std::uint64_t versioned = (high & ~0xF000ull) | 0x4000ull;
    const std::uint64_t variant = (low & ~(0xC0ull << 56)) | (0x80ull << 56);

    std::string text(36, '-');
    char* out = text.data();
    PutHex(out, versioned >> 32, 8);
    PutHex(out + 9, versioned >> 16, 4);
    PutHex(out + 14, versioned, 4);
    PutHex(out + 19, variant >> 48, 4);
    PutHex(out + 24, variant, 12);
    return text;
}

}  // namespace Quillane::Player
