#pragma once

#include <memory>
#include <string_view>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "media/NativeVideoPlayer.h"
#include "scene/Node.h"

namespace Quillane::Player::Scene2DNodes {

class TransformNodeInstance;

// A playing video of a scene object: the player and the engine object that carries its
// quad (made with the first frame). The player runs on its own and needs no Update.
class VideoNodeInstance final : public Node {
public:
    // The object carries a VideoNodePlayback for this player.
    VideoNodeInstance(std::string_view id, std::shared_ptr<NativeVideoPlayer> player,
                      Host::GameObject& object);
    ~VideoNodeInstance() override;

    // The local z of the video object; x and y are kept.
    void SetZ(float z) override;
    // Activates or deactivates the video object, which plays or pauses the video while
    // the object is active in the hierarchy.
    void Show(bool visible) override;
    // The quad's world box, and whether it is shown; false before the first frame.
    bool GetBounds(Host::Bounds& bounds) override;
    bool HitTest(Host::Vector2 worldPoint) override;
    // The video object goes, then the player is released. Safe to repeat.
    void Destroy() override;

    const NativeVideoPlayer& Player() const { return *player_; }
    // None once destroyed.
    Host::GameObject* VideoObject() const;

private:
    std::shared_ptr<NativeVideoPlayer> player_;
    Host::Handle<Host::GameObject> object_;
};

}  // namespace Quillane::Player::Scene2DNodes
