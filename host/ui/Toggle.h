#pragma once

#include "host/Handle.h"
#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

namespace Quillane::Host {

class GameObject;
class ToggleGroup;

// An on/off switch; its child "Checkmark" is shown while on. A toggle in a group turns the
// others off when it turns on, and a click on the one that is on leaves it on.
class Toggle : public UiControl {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // notify false sets it quietly (a page showing a stored value).
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerUp(Vector2, bool inside) override;

protected:
    void Awake() override { Show(); }
    void OnDestroy() override;

private:
    void Show();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace Quillane::Host
