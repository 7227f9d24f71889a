/*
 * Controls a playing video through the active state of its engine object: Show switches the
 * object, and the object's own playback component turns that into play or pause. The object is
 * reached through a handle, so once it is gone the calls find none and do nothing or return false.
 */
#include "scene/VideoNodeInstance.h"

#include <utility>

#include "host/graphics/SpriteRenderer.h"

namespace Quillane::Player::Scene2DNodes {

VideoNodeInstance::VideoNodeInstance(std::string_view id, std::shared_ptr<NativeVideoPlayer> player,
                                     Host::GameObject& object)
    : Node(id), player_(std::move(player)), object_(object) {}

VideoNodeInstance::~VideoNodeInstance() {
    Destroy();
}

Host::GameObject* VideoNodeInstance::VideoObject() const {
    // An object already marked for destruction counts as gone, even while the handle still reaches
    // it.
    Host::GameObject* object = object_.Get();
    return object && !object->IsDestroying() ? object : nullptr;
}

void VideoNodeInstance::SetZ(float z) {
    Host::GameObject* object = VideoObject();
    if (!object) return;
    Host::Transform& transform = object->GetTransform();
    Host::Vector3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

void VideoNodeInstance::Show(bool visible) {
    // The object's playback component plays and pauses with the hierarchy.
    if (Host::GameObject* object = VideoObject()) object->SetActive(visible);
}

bool VideoNodeInstance::GetBounds(Host::Bounds& bounds) {
    bounds = Host::Bounds{};
    Host::GameObject* object = VideoObject();
    const Host::SpriteRenderer* renderer = object ? object->GetComponent<Host::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetMesh()) return false;
    bounds = renderer->WorldBounds();
    // A hidden object still fills the box; only the result says it cannot be seen.
    return object->ActiveInHierarchy();
}

bool VideoNodeInstance::HitTest(Host::Vector2 worldPoint) {
    Host::Bounds bounds;
    if (!GetBounds(bounds)) return false;
    // The box's own centre z is used, so x and y alone decide the hit.
    return bounds.Contains({worldPoint.x, worldPoint.y, bounds.Center().z});
}

void VideoNodeInstance::Destroy() {
    if (Host::GameObject* object = object_.Get()) {
        // Inactive at once, so the player is paused now rather than at the frame's end.
        object->SetActive(false);
        object->Destroy();
    }
    object_.Reset();
    // The player is kept for Player(), so Release runs again when the destructor follows an
    // explicit Destroy.
    if (player_) player_->Release();
}

}  // namespace Quillane::Player::Scene2DNodes
