#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/TypedResource.h"
#include "scene/particles/ParticleBundle.h"

namespace Quillane::Player::Particles {

// A particle bundle by its two names, the bundle file and the atlas file, read through
// the current provider with the atlas picture beside the atlas (or where its image
// names). Any missing or unreadable piece gives none; the callback runs once.
class ParticleBundleResource final : public TypedResource<std::shared_ptr<ParticleBundle>> {
public:
    using BundleCallback = std::function<void(std::shared_ptr<ParticleBundle>)>;

    static void Load(const std::vector<std::string>& names, BundleCallback onLoaded);

    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    void Release() override;

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player::Particles
