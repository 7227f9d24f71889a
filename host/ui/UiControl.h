#pragma once

#include "host/Component.h"
#include "host/Input.h"
#include "host/Vector.h"

#include <string_view>

namespace Quillane::Host {

// A widget the reader works: it takes the pointer (and so keeps a tap from the story)
// while enabled, even when it is not interactable. Points are canvas units.
class UiControl : public Component {
public:
    bool interactable = true;

    virtual void OnPointerDown(Vector2 /*point*/) {}
    virtual void OnPointerDrag(Vector2 /*point*/) {}
    // inside: released over the control, which makes it a click.
    virtual void OnPointerUp(Vector2 /*point*/, bool /*inside*/) {}
    // Typed or pasted text, and keys, while the control has the focus.
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    // Whether typed text is meant for it while it has the focus.
    virtual bool TakesText() const { return false; }
};

}  // namespace Quillane::Host
