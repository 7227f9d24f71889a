#include "host/RandomIdSource.h"

#include <array>

namespace Quillane::Host {
namespace {

std::mt19937_64 SeededGenerator() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> words{};
    for (auto& word : words) word = device();
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937_64(seed);
}

}  // namespace

RandomIdSource::RandomIdSource() : random_(SeededGenerator()) {}

std::string RandomIdSource::NewId() {
    std::uint64_t high = random_();
    std::uint64_t low = random_();
    // Version 4 in the 13th digit, variant 10xx in the 17th.
    high = (high & ~std::uint64_t{0xF000}) | std::uint64_t{0x4000};
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);
    return Format(high, low);
}

}  // namespace Quillane::Host
