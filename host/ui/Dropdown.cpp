#include "host/ui/Dropdown.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"

namespace Quillane::Host {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    if (selected_ >= static_cast<int>(options_.size())) selected_ = -1;
    Show();
}

void Dropdown::SetSelectedIndex(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(options_.size())) index = -1;
    if (index == selected_) return;
    selected_ = index;
    Show();
    if (notify) onValueChanged.Emit(selected_);
}

void Dropdown::OnPointerUp(Vector2, bool inside) {
    if (!inside || !interactable || options_.empty()) return;
    SetSelectedIndex((selected_ + 1) % static_cast<int>(options_.size()));
}

void Dropdown::Show() {
    for (GameObject* child : Object().Children())
        if (child->Name() == "Label")
            if (Label* label = child->GetComponent<Label>())
                label->SetText(selected_ >= 0 ? options_[static_cast<std::size_t>(selected_)]
                                              : std::string());
}

}  // namespace Quillane::Host
