/*
 * Turns pointer drags into bone offsets and lets go of them as a damped spring. TryGrab records
 * the pointer and its position, each Move applies the change since that position and stores the
 * new one, and Spring works only while pointerId is negative. Both write through the armature's
 * SetOffset, so the offset itself is the shared state between dragging and springing.
 */
#include "scene/dragonbones/BoneInteraction.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player::Scene2DNodes {

bool BoneInteraction::TryGrab(DragonBones::Armature& armature, int pointer, Host::Vector2 p) {
    const DragonbonesNode::Interaction& i = *interaction;
    armature.UpdateGlobalTransform(bone);
    const Host::Vector2 g = armature.GlobalPosition(bone);
    bool grab = false;
    if (const auto& area = i.interactArea) {
        // The area is centred on the bone plus its own shift: a bone at x 10 with shift 0 and
        // width 4 is grabbed from 8 to 12.
        const float left = g.x + area->x - area->w * 0.5f, bottom = g.y + area->y - area->h * 0.5f;
        grab = p.x >= left && p.x <= left + area->w && p.y >= bottom && p.y <= bottom + area->h;
    }
    // The radius is a second chance when there is no area or the point missed it.
    if (!grab && i.interactRadius > 0.01f) {
        const float dx = g.x - p.x, dy = g.y - p.y;
        grab = dx * dx + dy * dy < i.interactRadius * i.interactRadius;
    }
    if (grab) {
        pointerId = pointer;
        lastPointer = p;
    }
    return grab;
}

void BoneInteraction::Move(DragonBones::Armature& armature, Host::Vector2 p) {
    if (pointerId < 0) return;
    const DragonbonesNode::Interaction& i = *interaction;
    const int parent = armature.Parent(bone);
    if (parent >= 0) armature.UpdateGlobalTransform(parent);
    Host::Vector2 offset = armature.Offset(bone);
    float rotation = armature.OffsetRotation(bone);
    if (i.limitX > 0.01f || i.limitY > 0.01f) {
        const float r = parent >= 0 ? armature.GlobalRotation(parent) : 0.0f;
        const float s = std::sin(r), c = std::cos(r);
        // The offset is turned by -r, moved and limited along those axes, then turned back by r
        // below.
        const float e = c * offset.x + s * offset.y, f = c * offset.y - s * offset.x;
        const float k = i.weight * 0.3f;
        // Resistance grows towards the limit: with limitX 10, an e of 0 gives factor 1, 5 gives
        // 0.5 and 10 gives 0.
        const float fx = i.limitX > 0 ? 1 - std::fabs(e / i.limitX) : 0.0f;
        const float fy = i.limitY > 0 ? 1 - std::fabs(f / i.limitY) : 0.0f;
        // std::clamp wants low ≤ high; a negative limit pins the offset at 0.
        const float lx = std::max(i.limitX, 0.0f), ly = std::max(i.limitY, 0.0f);
        const float nx = std::clamp(e + fx * (p.x - lastPointer.x) * k, -lx, lx);
        // Subtracted because pointer y grows upwards and offset y downwards.
        const float ny = std::clamp(f - fy * (p.y - lastPointer.y) * k, -ly, ly);
        offset = {c * nx - s * ny, s * nx + c * ny};
    }
    if (i.limitR > 0.01f) {
        armature.UpdateGlobalTransform(bone);
        const Host::Vector2 g = armature.GlobalPosition(bone);
        // Angles are measured from straight down and grow counter-clockwise, while the bone's
        // rotation is clockwise, so their difference is subtracted.
        const float a1 = std::atan2(lastPointer.x - g.x, -(lastPointer.y - g.y));
        const float a2 = std::atan2(p.x - g.x, -(p.y - g.y));
        const float limit = i.limitR * 3.1415927f / 180.0f;
        rotation = std::clamp(NormalizeAngle(rotation - (a2 - a1) * i.weight), -limit, limit);
    }
    armature.SetOffset(bone, offset, rotation);
    lastPointer = p;
}

bool BoneInteraction::Spring(DragonBones::Armature& armature, float dt) {
    if (pointerId >= 0) return false;
    const DragonbonesNode::Interaction& i = *interaction;
    // One call adds at most a second, which bounds the loop after a long stall; time short of a
    // step is kept for the next call.
    stepTime += std::min(dt, 1.0f);
    Host::Vector2 offset = armature.Offset(bone);
    float rotation = armature.OffsetRotation(bone);
    bool moved = false;
    while (stepTime > StepSeconds) {
        // Velocities are per step, not per second. From offset 10 at rest, with factor 0.5 and
        // speed 0.1, the first step gives velocity -1 and offset 9, the second -1.4 and 7.6.
        velocityX = velocityX * i.wobbleFactor - offset.x * i.wobbleSpeed;
        velocityY = velocityY * i.wobbleFactor - offset.y * i.wobbleSpeed;
        velocityR = velocityR * i.wobbleFactor - rotation * i.wobbleSpeed;
        offset.x += velocityX;
        offset.y += velocityY;
        rotation += velocityR;
        stepTime -= StepSeconds;
        moved = true;
    }
    if (moved) armature.SetOffset(bone, offset, rotation);
    return moved;
}

float BoneInteraction::NormalizeAngle(float a) {
    const float b = std::fmod(a + 3.1415927f, 6.2831855f);
    // fmod keeps the sign of its input, so a negative remainder needs a full turn more: 4 becomes
    // about -2.283, and -4 about 2.283.
    return b < 0 ? b + 3.1415927f : b - 3.1415927f;
}

}  // namespace Quillane::Player::Scene2DNodes
