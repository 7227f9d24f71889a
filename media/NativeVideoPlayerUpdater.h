#pragma once

#include "host/Component.h"

namespace Quillane::Player {

class NativeVideoPlayer;

// Drives one player's Update from the host's frame loop. The player destroys this
// component's object when it releases its back end, so the pointer never dangles.
class NativeVideoPlayerUpdater final : public Host::Component {
public:
    explicit NativeVideoPlayerUpdater(NativeVideoPlayer& player) : player_(&player) {}

protected:
    void Update() override;

private:
    NativeVideoPlayer* player_;
};

}  // namespace Quillane::Player
