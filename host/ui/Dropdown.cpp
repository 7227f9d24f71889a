/*
 * Keeps a chosen index into a list of options and builds a pop-up for choosing another. Open
 * instantiates the templates under the canvas root, wires a button per item to Pick and places the
 * list beside the box; Close takes it all down. A change of choice goes through SetSelectedIndex,
 * which updates the label before it notifies, while SetOptions adjusts the choice without
 * notifying.
 */
#include "host/ui/Dropdown.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/UiRect.h"
#include "host/ui/UiTemplate.h"

namespace Quillane::Host {

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list's items carry indices into the old options, so it goes first.
    Close();
    options_ = std::move(options);
    // A choice past the new end is dropped and then becomes the first option: index 4 with three
    // new options turns into -1, then 0.
    if (selected_ >= static_cast<int>(options_.size())) selected_ = -1;
    // As the engine's drop-down: once it has options it shows one, the first unless another
    // was chosen, so OK on a list nobody touched takes what the box shows.
    if (selected_ < 0 && !options_.empty()) selected_ = 0;
    Show();
}

void Dropdown::SetSelectedIndex(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(options_.size())) index = -1;
    // Choosing the current option again emits nothing.
    if (index == selected_) return;
    selected_ = index;
    Show();
    if (notify) onValueChanged.Emit(selected_);
}

void Dropdown::SetPopupTemplates(std::shared_ptr<const UiTemplate> list,
                                 std::shared_ptr<const UiTemplate> item) {
    Close();
    listTemplate_ = std::move(list);
    itemTemplate_ = std::move(item);
}

void Dropdown::OnPointerUp(Vector2, bool inside) {
    if (!inside || !interactable || options_.empty()) return;
    if (!listTemplate_ || !itemTemplate_) {
        // Wraps around: with three options 2 goes to 0, and -1 also goes to 0.
        SetSelectedIndex((selected_ + 1) % static_cast<int>(options_.size()));
        return;
    }
    if (IsOpen())
        Close();
    else
        Open();
}

bool Dropdown::IsOpen() const {
    const GameObject* list = list_.Get();
    return list && !list->IsDestroying();
}

void Dropdown::Open() {
    if (IsOpen() || !listTemplate_ || !itemTemplate_ || !IsActiveAndEnabled()) return;
    GameObject* root = nullptr;
    // The walk doesn't stop at the first match, so the outermost canvas holds the pop-up.
    for (GameObject* up = &Object(); up; up = up->Parent())
        if (up->GetComponent<Canvas>()) root = up;
    const UiRect* own = Object().GetComponent<UiRect>();
    if (!root || !own) return;
    const Canvas& canvas = *root->GetComponent<Canvas>();
    // The buttons hold a handle instead of this, so a click that comes after the drop-down is gone
    // does nothing.
    const Handle<Dropdown> self(this);

    // Over the whole canvas, under the list: a tap beside the list only closes it.
    GameObject& blocker = GetHost().CreateObject(Object().Name() + " blocker", root);
    blocker.AddComponent<UiRect>().Stretch();
    Image& shade = blocker.AddComponent<Image>();
    shade.color = Color{0, 0, 0, 0};
    shade.raycastTarget = true;
    blocker.AddComponent<Button>().onClick.Add([self] {
        if (Dropdown* dropdown = self.Get()) dropdown->Close();
    });
    blocker_ = blocker;

    GameObject& list = listTemplate_->Instantiate(root);
    list_ = list;
    items_.clear();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = itemTemplate_->Instantiate(&list);
        if (GameObject* text = UiTemplate::Find(item, "ItemLabel"))
            if (Label* label = text->GetComponent<Label>()) label->SetText(options_[i]);
        if (GameObject* check = UiTemplate::Find(item, "Check"))
            check->SetActive(static_cast<int>(i) == selected_);
        Button* button = item.GetComponent<Button>();
        if (!button) button = &item.AddComponent<Button>();
        button->onClick.Add([self, index = static_cast<int>(i)] {
            if (Dropdown* dropdown = self.Get()) dropdown->Pick(index);
        });
        items_.emplace_back(item);
    }

    // The drop-down's place on the canvas, from the last layout; the list takes its width.
    const Rect& at = own->Bounds();
    UiRect& rect = *list.GetComponent<UiRect>();
    // Anchored to the canvas's bottom left corner, the offsets are plain canvas coordinates, the
    // same as those of the box's bounds.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 1};
    rect.offsetMin = {at.x0, at.y0 - rect.SizeDelta().y};
    rect.offsetMax = {at.x1, at.y0};
    // Arranged at once, because a layout that fits its height settles it here and the choice of
    // side needs it.
    if (LayoutGroup* layout = list.GetComponent<LayoutGroup>()) layout->Arrange(rect);
    const float height = rect.SizeDelta().y;
    // The list goes above only when it overflows below and fits above. A box from 200 to 240 with
    // a list 300 high would reach -100, so on a canvas 1280 high it takes 240 to 540; on one 500
    // high it stays below.
    if (at.y0 - height < 0 && at.y1 + height <= canvas.Size().y) {
        rect.pivot = {0, 0};
        rect.offsetMin = {at.x0, at.y1};
        rect.offsetMax = {at.x1, at.y1 + height};
    } else {
        rect.offsetMin = {at.x0, at.y0 - height};
        rect.offsetMax = {at.x1, at.y0};
    }
}

void Dropdown::Close() {
    if (GameObject* list = list_.Get()) list->Destroy();
    if (GameObject* blocker = blocker_.Get()) blocker->Destroy();
    // Resetting the handles makes IsOpen false at once, and a second Close finds nothing to
    // destroy.
    list_.Reset();
    blocker_.Reset();
    items_.clear();
}

std::vector<GameObject*> Dropdown::Items() const {
    std::vector<GameObject*> items;
    if (!IsOpen()) return items;
    for (const Handle<GameObject>& item : items_)
        if (GameObject* object = item.Get()) items.push_back(object);
    return items;
}

void Dropdown::Pick(int index) {
    // Closed before the choice changes, so listeners to onValueChanged find no open list.
    Close();
    SetSelectedIndex(index);
}

void Dropdown::Show() {
    for (GameObject* child : Object().Children())
        if (child->Name() == "Label")
            if (Label* label = child->GetComponent<Label>())
                label->SetText(selected_ >= 0 ? options_[static_cast<std::size_t>(selected_)]
                                              : std::string());
}

}  // namespace Quillane::Host
