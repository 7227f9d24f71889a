#pragma once

#include "host/Context.h"
#include "runtime/IVideoVolume.h"

namespace Quillane::Player::DramaApp {

// Carries the reader's volume from the story's settings to every video the native video
// player plays. Install puts one in the context's slot, where the story's audio module
// looks for it.
class NativeVideoVolume final : public IVideoVolume {
public:
    void SetGlobalVolume(float volume) override;

    static void Install(Host::Context& context);
};

}  // namespace Quillane::Player::DramaApp
