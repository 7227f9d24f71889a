#pragma once

#include "host/IdSource.h"

namespace Quillane::Host {

// Ids counting up from a start value: "00000000-0000-0000-0000-000000000001",
// "...0002", ... for transcripts and tests that must be the same on every run.
class SequentialIdSource : public IdSource {
public:
    explicit SequentialIdSource(std::uint64_t first = 1) : next_(first) {}
    std::string NewId() override { return Format(0, next_++); }

private:
    std::uint64_t next_;
};

}  // namespace Quillane::Host
