#pragma once

#include "host/Handle.h"
#include "host/Host.h"
#include "host/Vector.h"

#include <string>
#include <vector>

namespace Quillane::Host {

class Canvas;
class Component;
class UiControl;

// Hands the pointer to the widgets, once a frame before the components run: a press goes
// to the topmost target of the canvases (highest depth first), drags and the release go to
// the control that was pressed, and the pressed control takes the focus: the frame's typed
// text and its editing keys (Backspace, Return, the arrows) go to it.
// One per context, made by the first canvas that is enabled.
class UiInputRouter {
public:
    UiInputRouter();
    ~UiInputRouter();
    UiInputRouter(const UiInputRouter&) = delete;
    UiInputRouter& operator=(const UiInputRouter&) = delete;

    static UiInputRouter& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // The topmost target at a screen point over every canvas, or nullptr.
    Component* HitTest(Vector2 screen) const;
    bool IsPointerOverUi(Vector2 screen) const { return HitTest(screen) != nullptr; }

    // Typed or pasted text for the focused control (a paste, a test); what the reader
    // types reaches it through Route.
    void TypeText(std::string_view utf8);
    // Whether the focused control takes typed text: while it does, letters and digits the
    // reader types are meant for it, not the keys of the story screen.
    bool TakesText() const;
    UiControl* Focused() const { return focused_.Get(); }
    void SetFocus(UiControl* control);

    // While disabled the pointer reaches no widget (a tap meant for the story alone).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // One frame of pointer handling from input.
    void Route(const Input& input);

private:
    void Attach();

    std::vector<Canvas*> canvases_;
    Handle<UiControl> pressed_;
    Handle<UiControl> focused_;
    Host* host_ = nullptr;
    Host::ServiceId service_ = 0;
    bool enabled_ = true;
};

}  // namespace Quillane::Host
