#pragma once

namespace Quillane::Player::UI {

class ModalUI;

// What a stack asks of each of its windows.
class IModal {
public:
    virtual ~IModal() = default;
    virtual bool IsVisible() = 0;
    // Records both and activates or deactivates the window's object.
    virtual void Show(bool visible, ModalUI* owner) = 0;
    // What the back key does on this window.
    virtual void Back() = 0;
    // Releases the window once.
    virtual void DestroyWindow() = 0;

protected:
    IModal() = default;
    IModal(const IModal&) = default;
    IModal& operator=(const IModal&) = default;
};

}  // namespace Quillane::Player::UI
