#pragma once

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Handle.h"
#include "ui/ModalWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {
class UiTemplate;
}

namespace Quillane::Player::UI {

class ModalMessage;

// A stack of modal windows: only the topmost is shown, the stack's object is active
// exactly while it holds a window, and a closed window is destroyed two frames later.
// Answers run after the window left the stack, so a handler may open the next window.
class ModalUI : public Host::Component {
public:
    std::shared_ptr<const Host::UiTemplate> _messageTemplate;
    std::vector<Host::Handle<ModalWindow>> modals;

    void OpenModal(ModalWindow* window);
    // Ignores a window that is not in the stack.
    void CloseModal(ModalWindow* window);
    void UpdateVisible();
    // Closes from the top down; the closed windows give no answer, they are dismissed.
    void CloseAll();
    void CloseTopmost();
    bool HasModals() const { return !modals.empty(); }
    void SetVisible(bool visible);

    ModalMessage* ShowMessage(std::string_view caption, std::string_view message, std::function<void()> onOK);

protected:
    // The window made from tmpl under the stack's object, its component added.
    template <class W>
    W* Make(const std::shared_ptr<const Host::UiTemplate>& tmpl);
    void DestroyLater(ModalWindow* window);

private:
    Host::GameObject* Instantiate(const std::shared_ptr<const Host::UiTemplate>& tmpl);
};

template <class W>
W* ModalUI::Make(const std::shared_ptr<const Host::UiTemplate>& tmpl) {
    Host::GameObject* object = Instantiate(tmpl);
    if (!object) return nullptr;
    W& window = object->AddComponent<W>();
    window.EnsureBound();
    return &window;
}

}  // namespace Quillane::Player::UI
