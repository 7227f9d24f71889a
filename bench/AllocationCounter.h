#pragma once

#include <cstdint>

namespace Quillane::Bench {

// Counts every heap allocation of this program, through operator new or the C
// allocator (malloc, calloc, realloc and the aligned forms), so a benchmark can report how
// many one iteration made.
std::uint64_t AllocationCount();

}  // namespace Quillane::Bench
