/*
 * Works out world values by walking up the parents on each call; nothing is cached, so a moved
 * ancestor shows at once.
 */
#include "host/Transform.h"

#include "host/GameObject.h"

namespace Quillane::Host {

Transform* Transform::Parent() const {
    GameObject* parent = object_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    // Parents multiply on the left, so a point goes through its own matrix first and the root's
    // last.
    for (const Transform* up = Parent(); up; up = up->Parent()) m = up->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    const Matrix4x4 m = LocalToWorldMatrix();
    return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    // Without a parent, local and world space are the same.
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* up = Parent(); up; up = up->Parent()) {
        // A scale of 2 under a parent's 3 gives 6.
        s = {s.x * up->localScale_.x, s.y * up->localScale_.y, s.z * up->localScale_.z};
    }
    return s;
}

}  // namespace Quillane::Host
