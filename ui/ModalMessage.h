#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <string_view>

namespace Quillane::Player::UI {

// A message with a caption (hidden when empty) and an OK button: "Caption", "Message",
// and the button "OK" with its label "OKText".
class ModalMessage : public ModalWindow {
public:
    Host::Label* _message = nullptr;
    Host::Label* _caption = nullptr;
    Host::Label* _buttonText = nullptr;
    std::function<void()> onResult;

    void SetCaption(std::string_view text);
    void SetMessage(std::string_view text);
    void OnOK();
    void Back() override { OnOK(); }

protected:
    void Bind() override;
    void BindLabels() override { BindLabel(_buttonText); }
};

}  // namespace Quillane::Player::UI
