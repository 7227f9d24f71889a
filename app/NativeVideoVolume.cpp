/*
 * Passes the story's volume on to the native player's static setting; the object holds no state,
 * so Install needs no arguments for it.
 */
#include "app/NativeVideoVolume.h"

#include <memory>

#include "media/NativeVideoPlayer.h"

namespace Quillane::Player::DramaApp {

void NativeVideoVolume::SetGlobalVolume(float volume) {
    NativeVideoPlayer::SetGlobalVolume(volume);
}

void NativeVideoVolume::Install(Host::Context& context) {
    context.Set<IVideoVolume>(std::make_unique<NativeVideoVolume>());
}

}  // namespace Quillane::Player::DramaApp
