/*
 * Routes one frame's pointer and keyboard input to controls found through the registered canvases.
 * Adding a canvas hooks Route into the current host as a frame service. Route then turns a press
 * into focus and a remembered pressed control, sends later drags and the release to that control,
 * and passes text and keys to the focused one. Both are held through handles and fetched again
 * before use.
 */
#include "host/ui/UiInputRouter.h"

#include "host/Context.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiControl.h"

#include <algorithm>

namespace Quillane::Host {

UiInputRouter::UiInputRouter() = default;

UiInputRouter::~UiInputRouter() {
    // The service's callback captures this, so it is withdrawn here, provided the host it was
    // added to is still the current one.
    if (host_ && Host::Current() == host_) host_->RemoveFrameService(service_);
}

UiInputRouter& UiInputRouter::Current() {
    return Context::Current().Get<UiInputRouter>();
}

void UiInputRouter::Attach() {
    Host* host = Host::Current();
    if (!host || host == host_) return;
    host_ = host;
    service_ = host->AddFrameService([this] {
        if (host_) Route(host_->GetInput());
    });
}

void UiInputRouter::Add(Canvas& canvas) {
    Attach();
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiInputRouter::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

Component* UiInputRouter::HitTest(Vector2 screen) const {
    const Canvas* best = nullptr;
    Component* found = nullptr;
    for (const Canvas* canvas : canvases_) {
        // Equal depths are still tested, so among canvases of one depth the one added last wins.
        if (best && canvas->Depth() < best->Depth()) continue;
        if (Component* hit = canvas->HitTest(screen)) {
            if (!best || canvas->Depth() >= best->Depth()) {
                best = canvas;
                found = hit;
            }
        }
    }
    return found;
}

void UiInputRouter::SetFocus(UiControl* control) {
    UiControl* old = focused_.Get();
    if (old == control) return;
    // Stored before the callbacks run, so a control that asks for Focused() inside OnFocusChanged
    // sees the new state.
    focused_ = control;
    if (old) old->OnFocusChanged(false);
    if (control) control->OnFocusChanged(true);
}

bool UiInputRouter::TakesText() const {
    const UiControl* control = focused_.Get();
    return control && control->IsActiveAndEnabled() && control->TakesText();
}

void UiInputRouter::TypeText(std::string_view utf8) {
    if (UiControl* control = focused_.Get(); control && control->IsActiveAndEnabled())
        control->OnTextInput(utf8);
}

void UiInputRouter::Route(const Input& input) {
    if (!enabled_) return;
    const Vector2 screen{input.PointerX(), input.PointerY()};
    // Finds the canvas whose object is the control or one of its ancestors; with none, the point
    // stays in screen units.
    auto toCanvas = [&](UiControl& control) {
        for (const Canvas* canvas : canvases_) {
            for (const GameObject* o = &control.Object(); o; o = o->Parent())
                if (o == &canvas->Object()) return canvas->ScreenToCanvas(screen);
        }
        return screen;
    };
    bool justPressed = false;
    if (input.PrimaryDown()) {
        UiControl* control = dynamic_cast<UiControl*>(HitTest(screen));
        // A press on empty space, on a target that is no control, or on one that is not
        // interactable ends here as nullptr, which also clears the focus.
        if (control && !control->interactable) control = nullptr;
        SetFocus(control);
        pressed_ = control;
        justPressed = true;
        if (control) control->OnPointerDown(toCanvas(*control));
    }
    // A tap may go down and up within one frame.
    if (UiControl* control = pressed_.Get()) {
        if (input.PrimaryHeld()) {
            if (!justPressed) control->OnPointerDrag(toCanvas(*control));
        } else {
            // Cleared before the callback, so one press gives one release whatever the handler
            // does.
            pressed_.Reset();
            control->OnPointerUp(toCanvas(*control), HitTest(screen) == control);
        }
    }
    if (UiControl* control = focused_.Get(); control && control->IsActiveAndEnabled()) {
        // What was typed this frame, then the keys that edit it; a key may end the focus.
        if (!input.TypedText().empty()) control->OnTextInput(input.TypedText());
        for (Key key : {Key::Backspace, Key::Return, Key::Left, Key::Right})
            if (input.KeyDown(key) && focused_.Get() == control) control->OnKey(key);
    }
}

}  // namespace Quillane::Host
