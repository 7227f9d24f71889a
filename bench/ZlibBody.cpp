/*
 * Reads the stored body length and inflates the body into a buffer the caller has already sized.
 */
#include "bench/ZlibBody.h"

#include <zlib.h>
#include <cstdlib>

#include <benchmark/benchmark.h>

namespace Quillane::Bench {

std::size_t BodySize(const std::vector<std::uint8_t>& file) {
    // Little-endian, lowest byte first: 00 04 00 00 gives 1024.
    return static_cast<std::size_t>(file[6] | (file[7] << 8) | (file[8] << 16) | (file[9] << 24));
}

void InflateBody(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& body) {
    // Passes in the room available; if the body does not fit, uncompress fails and the run aborts.
    uLongf size = body.size();
    if (uncompress(body.data(), &size, file.data() + 14, file.size() - 14) != Z_OK) std::abort();
    benchmark::DoNotOptimize(body.data());
}

}  // namespace Quillane::Bench
