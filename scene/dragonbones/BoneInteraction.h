#pragma once

#include <memory>

#include "host/Vector.h"
#include "scene/dragonbones/Armature.h"
#include "scene/dragonbones/DragonbonesNode.h"

namespace Quillane::Player::Scene2DNodes {

// One draggable bone of an armature: free (pointer -1) or held by one pointer. A held
// bone follows the pointer within its limits through the bone's offset; a free one
// springs back at a fixed 60 steps per second. Pointer positions are in the armature
// object's own space.
class BoneInteraction {
public:
    static constexpr float StepSeconds = 0.016666668f;

    BoneInteraction(int bone, std::shared_ptr<const DragonbonesNode::Interaction> interaction)
        : bone(bone), interaction(std::move(interaction)) {}

    // Whether p lies in the bone's area or radius; grabs it for pointer when it does.
    bool TryGrab(DragonBones::Armature& armature, int pointer, Host::Vector2 p);
    // Follows the pointer to p while held.
    void Move(DragonBones::Armature& armature, Host::Vector2 p);
    // The spring's steps for a frame of dt while free; whether the offset changed.
    bool Spring(DragonBones::Armature& armature, float dt);

    // Into [-π, π).
    static float NormalizeAngle(float a);

    int bone;
    std::shared_ptr<const DragonbonesNode::Interaction> interaction;
    float velocityX = 0, velocityY = 0, velocityR = 0;
    float stepTime = 0;
    int pointerId = -1;
    Host::Vector2 lastPointer;
};

}  // namespace Quillane::Player::Scene2DNodes
