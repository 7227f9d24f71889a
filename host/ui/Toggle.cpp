#include "host/ui/Toggle.h"

#include "host/GameObject.h"
#include "host/ui/ToggleGroup.h"

#include <algorithm>

namespace Quillane::Host {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    Show();
    if (on) {
        if (ToggleGroup* group = group_.Get()) group->TurnedOn(*this);
    }
    if (notify) onValueChanged.Emit(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Remove(*this);
    group_ = group;
    if (group) group->Add(*this);
}

void Toggle::OnPointerUp(Vector2, bool inside) {
    if (!inside || !interactable) return;
    if (isOn_ && group_) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Remove(*this);
}

void Toggle::Show() {
    for (GameObject* child : Object().Children())
        if (child->Name() == "Checkmark") child->SetActive(isOn_);
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (const Handle<Toggle>& other : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = other.Get(); t && t != &toggle) t->SetIsOn(false);
}

}  // namespace Quillane::Host
