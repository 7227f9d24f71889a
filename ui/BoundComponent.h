#pragma once

#include "host/Component.h"

namespace Quillane::Player::UI {

// A component that finds its parts (children by name) once, as soon as it is made: its
// maker calls EnsureBound right after adding it, since an object made under a hidden
// parent (a window under an empty stack) wakes only later, yet is filled at once.
class BoundComponent : public Host::Component {
public:
    void EnsureBound() {
        if (bound_) return;
        bound_ = true;
        Bind();
    }

protected:
    virtual void Bind() {}
    void Awake() override { EnsureBound(); }

private:
    bool bound_ = false;
};

}  // namespace Quillane::Player::UI
