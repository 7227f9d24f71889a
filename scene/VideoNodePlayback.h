#pragma once

#include <memory>
#include <utility>

#include "host/Component.h"
#include "media/NativeVideoPlayer.h"

namespace Quillane::Player::Scene2DNodes {

// Plays the video while its object is active in the hierarchy and pauses it otherwise, so
// a video whose scene object was hidden (not only its own node) does not play on unseen.
class VideoNodePlayback final : public Host::Component {
public:
    explicit VideoNodePlayback(std::weak_ptr<NativeVideoPlayer> player) : player_(std::move(player)) {}

protected:
    void OnEnable() override {
        if (const auto player = player_.lock()) player->Play();
    }
    void OnDisable() override {
        if (const auto player = player_.lock()) player->Pause();
    }

private:
    std::weak_ptr<NativeVideoPlayer> player_;
};

}  // namespace Quillane::Player::Scene2DNodes
