#pragma once

#include "host/Component.h"
#include "host/Handle.h"
#include "ui/BoundComponent.h"
#include "ui/IModal.h"

#include <functional>
#include <string_view>

namespace Quillane::Host {
class Button;
class GameObject;
class Label;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

// What every window shares: the visible flag and owner, binding its fixed labels to the
// text table when it starts (the frame after it was made, once its creator filled it),
// closing through its owner before its answer runs, and destroying itself once.
//
// A window that leaves its stack without answering (CloseAll) runs onDismissed instead,
// so a caller waiting for the window learns that it is gone.
class ModalWindow : public BoundComponent, public IModal {
public:
    bool visible = false;
    Host::Handle<ModalUI> owner;
    bool destroyed = false;
    std::function<void()> onDismissed;

    bool IsVisible() override { return visible; }
    void Show(bool visible, ModalUI* owner) override;
    void DestroyWindow() override;
    // Called by the stack when it closed the window without an answer.
    virtual void Dismissed();

    // The label of the object named name below the window, or nullptr.
    Host::Label* LabelNamed(std::string_view name) const;
    Host::Button* ButtonNamed(std::string_view name) const;
    Host::GameObject* ObjectNamed(std::string_view name) const;

protected:
    void Start() override;
    // Binds the window's fixed labels to the text table.
    virtual void BindLabels() {}
    // Takes the window out of its owner's stack (before its answer runs).
    void Close();
    // onClick of the named button, when there is one.
    void OnButton(std::string_view name, std::function<void()> action);
    static void BindLabel(Host::Label* label);

private:
    bool answered_ = false;
};

}  // namespace Quillane::Player::UI
