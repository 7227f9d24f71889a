/*
 * Seeds a 64-bit Mersenne Twister with eight words from the random device and draws two numbers
 * from it for each id.
 */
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
    // Drawn in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated.
    const std::uint64_t high = random_();
    return FormatRandom(high, random_());
}

}  // namespace Quillane::Host
