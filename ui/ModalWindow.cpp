/*
 * Gives windows their shared life cycle: finding named parts, showing, leaving the stack and being
 * destroyed once. Close reports to the owner that Show last recorded, and the answered flag
 * decides whether Dismissed still calls its handler.
 */
#include "ui/ModalWindow.h"

#include "host/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/UiTemplate.h"
#include "ui/LocalizedString.h"
#include "ui/ModalUI.h"

namespace Quillane::Player::UI {

void ModalWindow::Show(bool visible_, ModalUI* owner_) {
    visible = visible_;
    owner = owner_;
    Object().SetActive(visible_);
}

void ModalWindow::Start() {
    BindLabels();
    // Applies the recorded state again, so a window covered before its start stays hidden.
    Show(visible, owner.Get());
}

void ModalWindow::Close() {
    // Set before the stack is told, so a later Dismissed does nothing once an answer is under way.
    answered_ = true;
    if (ModalUI* stack = owner.Get()) stack->CloseModal(this);
}

void ModalWindow::Dismissed() {
    if (answered_) return;
    answered_ = true;
    if (onDismissed) onDismissed();
}

void ModalWindow::DestroyWindow() {
    if (destroyed) return;
    destroyed = true;
    // Has to come before Destroy, since the labels are unregistered through the object.
    LocalizedString::Unregister(&Object());
    Object().Destroy();
}

Host::GameObject* ModalWindow::ObjectNamed(std::string_view name) const {
    return Host::UiTemplate::Find(Object(), name);
}

Host::Label* ModalWindow::LabelNamed(std::string_view name) const {
    Host::GameObject* object = ObjectNamed(name);
    return object ? object->GetComponent<Host::Label>() : nullptr;
}

Host::Button* ModalWindow::ButtonNamed(std::string_view name) const {
    Host::GameObject* object = ObjectNamed(name);
    return object ? object->GetComponent<Host::Button>() : nullptr;
}

void ModalWindow::OnButton(std::string_view name, std::function<void()> action) {
    if (Host::Button* button = ButtonNamed(name)) button->onClick.Replace(std::move(action));
}

void ModalWindow::BindLabel(Host::Label* label) {
    LocalizedString::Register(label);
}

}  // namespace Quillane::Player::UI
