#pragma once

#include "host/Handle.h"
#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host {

class GameObject;
class UiTemplate;

// A choice among options; the child "Label" shows the chosen one. A click opens the
// pop-up list over everything on its canvas: the list template, below the drop-down (above
// it when there is no room below), holding one item per option. An item's "ItemLabel"
// shows the option and its "Check" only the chosen one; a click on an item picks it and
// closes the list, a click anywhere else only closes it. Without a list template (a
// drop-down made in code) a click moves to the next option instead. -1 is no choice: only
// without options, or when set so.
class Dropdown : public UiControl {
public:
    Signal<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    int SelectedIndex() const { return selected_; }
    // Out of range reads as -1; notify false sets it quietly.
    void SetSelectedIndex(int index, bool notify = true);

    // The pop-up's look: the list (a vertical layout that fits its height keeps the items)
    // and one item.
    void SetPopupTemplates(std::shared_ptr<const UiTemplate> list, std::shared_ptr<const UiTemplate> item);
    bool IsOpen() const;
    void Open();
    void Close();
    // The open list's items, in option order (empty while closed).
    std::vector<GameObject*> Items() const;

    void OnPointerUp(Vector2, bool inside) override;

protected:
    void OnDisable() override { Close(); }
    void OnDestroy() override { Close(); }

private:
    void Show();
    void Pick(int index);

    std::vector<std::string> options_;
    int selected_ = -1;
    std::shared_ptr<const UiTemplate> listTemplate_;
    std::shared_ptr<const UiTemplate> itemTemplate_;
    Handle<GameObject> blocker_;
    Handle<GameObject> list_;
    std::vector<Handle<GameObject>> items_;
};

}  // namespace Quillane::Host
