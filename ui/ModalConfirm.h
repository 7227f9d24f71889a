#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <string_view>

namespace Quillane::Player::UI {

// A yes/no question: "Caption", "Message", buttons "OK" and
// "Cancel" with their labels "OKText" and "CancelText".
class ModalConfirm : public ModalWindow {
public:
    Host::Label* _message = nullptr;
    Host::Label* _caption = nullptr;
    Host::Label* _confirmText = nullptr;
    Host::Label* _cancelText = nullptr;
    std::function<void(bool)> onResult;

    void SetCaption(std::string_view text);
    void SetMessage(std::string_view text);
    void OnOK() { Answer(true); }
    void OnCancel() { Answer(false); }
    void Back() override { OnCancel(); }

protected:
    void Bind() override;
    void BindLabels() override {
        BindLabel(_confirmText);
        BindLabel(_cancelText);
    }

private:
    void Answer(bool yes);
};

}  // namespace Quillane::Player::UI
