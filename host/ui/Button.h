#pragma once

#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

namespace Quillane::Host {

// Clicked when the pointer goes down and comes up over it.
class Button : public UiControl {
public:
    Signal<> onClick;

    // What a click does, also for keys and tests.
    void Click() {
        if (interactable && IsActiveAndEnabled()) onClick.Emit();
    }
    void OnPointerUp(Vector2, bool inside) override {
        if (inside) Click();
    }
};

}  // namespace Quillane::Host
