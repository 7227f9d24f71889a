/*
 * Loads a particle bundle in three steps, each started by the callback of the one before: the
 * bundle text, the atlas text, then the picture the atlas names. The steps pass along the same
 * done object and report null through it when they fail, so a caller gets either a complete
 * ParticleBundle or null. The Load that takes a Completion keeps the result in Value, and Release
 * gives it up.
 */
#include "scene/particles/ParticleBundleResource.h"

#include <exception>
#include <optional>
#include <utility>

#include "host/Log.h"
#include "resources/CompleteOnce.h"
#include "resources/TextureResource.h"
#include "resources/providers/RelativeName.h"
#include "resources/providers/ResProvider.h"
#include "scene/particles/ParticleFiles.h"

namespace Quillane::Player::Particles {

namespace {

using Done = std::shared_ptr<CompleteOnce<std::shared_ptr<ParticleBundle>>>;

// Requires atlas->meta to be set, which LoadAtlas checks before calling.
void LoadPicture(const std::string& atlasPath, std::shared_ptr<const BundleData> bundle,
                 std::shared_ptr<const AtlasData> atlas, const Done& done) {
    const std::string picture = ParticleFiles::PicturePath(atlasPath, atlas->meta->image);
    // The name comes from a downloaded file: it must not leave the provider's folder.
    if (!RelativeName::StaysInside(picture)) {
        Host::Log::Warning("particle atlas " + atlasPath + " names a picture outside its folder: " + picture);
        (*done)(nullptr);
        return;
    }
    // The callback holds the bundle and atlas records until the picture arrives.
    TextureResource::Load(picture, [bundle = std::move(bundle), atlas = std::move(atlas), done,
                                    picture](TextureResource::Texture texture) {
        if (!texture) {
            Host::Log::Warning("particle atlas picture " + picture + " could not be loaded");
            (*done)(nullptr);
            return;
        }
        (*done)(std::make_shared<ParticleBundle>(bundle, atlas, std::move(texture)));
    });
}

void LoadAtlas(const std::string& atlasPath, std::shared_ptr<const BundleData> bundle, const Done& done) {
    ResProvider::LoadText(
        atlasPath, [atlasPath, bundle = std::move(bundle), done](std::optional<std::string> text) {
            std::optional<AtlasData> atlas = text ? ParticleFiles::ReadAtlas(*text) : std::nullopt;
            if (!atlas || !atlas->meta || atlas->meta->image.empty()) {
                Host::Log::Warning("particle atlas " + atlasPath + " is missing or names no picture");
                (*done)(nullptr);
                return;
            }
            LoadPicture(atlasPath, bundle, std::make_shared<const AtlasData>(std::move(*atlas)), done);
        });
}

}  // namespace

void ParticleBundleResource::Load(const std::vector<std::string>& names, BundleCallback onLoaded) {
    auto done = std::make_shared<CompleteOnce<std::shared_ptr<ParticleBundle>>>(std::move(onLoaded));
    // names holds the bundle path, then the atlas path; further entries are ignored. Too few, or
    // an empty one, give null without a log line.
    if (names.size() < 2 || names[0].empty() || names[1].empty()) {
        (*done)(nullptr);
        return;
    }
    const std::string bundlePath = names[0];
    const std::string atlasPath = names[1];
    try {
        ResProvider::LoadText(bundlePath, [bundlePath, atlasPath, done](std::optional<std::string> text) {
            std::optional<BundleData> bundle = text ? ParticleFiles::ReadBundle(*text) : std::nullopt;
            if (!bundle) {
                Host::Log::Warning("particle bundle " + bundlePath + " is missing or unreadable");
                (*done)(nullptr);
                return;
            }
            LoadAtlas(atlasPath, std::make_shared<const BundleData>(std::move(*bundle)), done);
        });
    } catch (const std::exception& error) {
        // Once done has been called the caller has its answer, so the error is passed on instead
        // of being reported as a failed load with a second result.
        if (done->Called()) throw;
        Host::Log::Warning("particle bundle " + bundlePath + " failed to load: " + error.what());
        (*done)(nullptr);
    }
}

void ParticleBundleResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    Load(names, [this, alive = std::weak_ptr<const bool>(alive_),
                 onComplete = std::move(onComplete)](std::shared_ptr<ParticleBundle> bundle) {
        // Once alive_ has expired, this may be gone too, so neither Value nor onComplete is
        // touched.
        if (alive.expired()) return;
        Value = std::move(bundle);
        // Also runs after a failed load, with Value null, so the receiver has to check Value.
        if (onComplete) onComplete();
    });
}

void ParticleBundleResource::Release() {
    if (Value) Value->Release();
    Value.reset();
}

}  // namespace Quillane::Player::Particles
