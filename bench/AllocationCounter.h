#pragma once

#include <cstdint>

namespace Quillane::Bench {

// Counts every call of the global operator new in this program, so a benchmark can
// report how many heap allocations one iteration made.
std::uint64_t AllocationCount();

}  // namespace Quillane::Bench
