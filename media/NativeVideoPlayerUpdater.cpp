/*
 * Forwards the host's frame update to the player given at construction.
 */
#include "media/NativeVideoPlayerUpdater.h"

#include "media/NativeVideoPlayer.h"

namespace Quillane::Player {

void NativeVideoPlayerUpdater::Update() {
    player_->Update();
}

}  // namespace Quillane::Player
