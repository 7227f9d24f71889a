// The particle bundle and atlas files, read into their records, with the atlas
// picture's path worked out.
// Sources: scene/particles/ParticleFiles.cpp scene/particles/AtlasData.cpp scene/particles/BundleData.cpp
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "scene/particles/ParticleFiles.h"

using namespace Quillane;
using namespace Quillane::Player::Particles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    const auto text = Fuzz::Text(data, size);
    if (const auto bundle = ParticleFiles::ReadBundle(text)) {
        for (const auto& emitter : bundle->emitters) (void)bundle->FindEmitter(emitter.id);
    }
    if (const auto atlas = ParticleFiles::ReadAtlas(text); atlas && atlas->meta)
        (void)ParticleFiles::PicturePath("effects/atlas.json", atlas->meta->image);
    return 0;
}
