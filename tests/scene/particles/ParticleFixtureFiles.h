#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Testing {

// Particle files made by the tests: a bundle with the emitters "glow" (one long-lived
// particle at the effect's origin, frame "dot") and "rain" (a particle every 0.1 s),
// an atlas of a 4 × 4 picture whose frame "dot" is its whole white square.
struct ParticleFixtureFiles {
    static std::string Bundle();
    static std::string Atlas(const std::string& image);
    // A 4 × 4 opaque white PNG.
    static std::vector<std::uint8_t> WhitePng();
};

}  // namespace Quillane::Testing
