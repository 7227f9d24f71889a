#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace Quillane::Testing {

// How much resident memory a piece of work adds at its peak. The work runs in a forked
// child, so the parent's memory and allocator state are untouched, and a blow-up costs
// only the child. Pages the child touches for the first time count; the parent's pages
// it only reads do not.
class PeakMemory {
public:
    // The growth of the child's resident peak over its size at the start, in bytes, or
    // none when the child did not finish normally (a crash, an exception, a kill).
    static std::optional<std::size_t> Growth(const std::function<void()>& work);

    static constexpr std::size_t MiB = std::size_t{1} << 20;
};

}  // namespace Quillane::Testing
