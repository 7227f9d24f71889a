#pragma once

#include <cstddef>

namespace Quillane::Testing {

// The largest single request to the global operator new since the last Reset, so a
// test can show that a hostile header did not size an allocation.
class LargestAllocation {
public:
    static void Reset();
    static std::size_t Bytes();
};

}  // namespace Quillane::Testing
