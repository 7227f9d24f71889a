#pragma once

#include "host/IdSource.h"

#include <random>

namespace Quillane::Host {

// Random version-4 GUIDs from a 64-bit Mersenne Twister seeded from the system's
// random device. Ids only need to be distinct, not secret; secrets use the crypto
// library instead.
class RandomIdSource : public IdSource {
public:
    RandomIdSource();
    std::string NewId() override;

private:
    std::mt19937_64 random_;
};

}  // namespace Quillane::Host
