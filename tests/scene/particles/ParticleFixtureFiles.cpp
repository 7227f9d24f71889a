/*
 * Returns an effect's description, its atlas and its picture as values built in memory. Both
 * emitters name the component "dot", which is also the key of the atlas's one frame, so the two
 * JSON texts have to change together.
 */
#include "tests/scene/particles/ParticleFixtureFiles.h"

#include "tests/support/PictureFiles.h"

namespace Quillane::Testing {

std::string ParticleFixtureFiles::Bundle() {
    return R"({"name": "fixture", "emitters": [
      {"id": 1, "name": "glow", "core": {"type": "circle"}, "spawnCountMin": 1, "spawnCountMax": 1,
       "duration": 0,
       "particleSettings": {"componentType": 0, "componentID": "dot", "durationMin": 100, "durationMax": 100,
                            "componentParams": {"anchorX": 0.5, "anchorY": 0.5}}},
      {"id": 2, "name": "rain", "core": {"type": "box", "params": {"width": 4}}, "infinite": true,
       "spawnCountMin": 1, "spawnCountMax": 1, "spawnFrequencyMin": 0.1, "spawnFrequencyMax": 0.1,
       "particleSettings": {"componentID": "dot", "durationMin": 100, "durationMax": 100}}]})";
}

// The image name is pasted between the quotes as it stands, so it has to be free of quotes and
// backslashes.
std::string ParticleFixtureFiles::Atlas(const std::string& image) {
    return R"({"frames": {"dot": {"frame": {"x": 0, "y": 0, "w": 4, "h": 4},
      "spriteSourceSize": {"x": 0, "y": 0, "w": 4, "h": 4}, "pivot": {"x": 0.5, "y": 0.5}}},
      "meta": {"image": ")" +
           image + R"("}})";
}

std::vector<std::uint8_t> ParticleFixtureFiles::WhitePng() {
    PictureFiles::Png png;
    png.width = png.height = 4;
    // A row is 4 pixels of 4 bytes, 16 in all, and 255 throughout makes them opaque white.
    png.rows.assign(4, Bytes(16, 255));
    return PictureFiles::WritePng(png);
}

}  // namespace Quillane::Testing
