#pragma once

#include "host/Matrix4x4.h"
#include "host/Vector.h"

namespace Quillane::Host {

class GameObject;

// Where an object sits: local position, Euler rotation (degrees) and scale relative to
// its parent object. World values are computed from the parent chain when asked, so
// reparenting keeps the local values and moves the object with its new parent.
class Transform {
public:
    explicit Transform(GameObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return object_; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition_, localEuler_, localScale_); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }

    Vector3 Position() const;
    // Sets the world position, keeping rotation and scale.
    void SetPosition(Vector3 world);
    // The product of the local scales up the chain (exact without rotations).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

private:
    GameObject& object_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace Quillane::Host
