#pragma once

#include <cstdint>

namespace Quillane::Host {

// A number that grows with every call: the creation order that breaks ties between
// cameras of equal depth and renderers of equal view z. Main thread only.
inline std::uint64_t NextCreationSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace Quillane::Host
