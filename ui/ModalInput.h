#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillane::Host {
class InputField;
}

namespace Quillane::Player::UI {

// A name to type: "Message", the input field "Input", "OK" ("OKText"), and "Close" and
// "Back" that work only while closable. Only letters and digits can be typed. OK with an
// empty field answers none, as closing does: the caller has no name either way.
class ModalInput : public ModalWindow {
public:
    Host::InputField* _inputField = nullptr;
    Host::Label* _message = nullptr;
    Host::Label* _buttonText = nullptr;
    Host::GameObject* _closeBtn = nullptr;
    Host::GameObject* _backBtn = nullptr;
    bool closable = true;
    std::function<void(std::optional<std::string>)> onResult;

    // A letter (any script) or a decimal digit.
    static bool AcceptsCharacter(char32_t c);

    void SetMessage(const std::optional<std::string>& text);
    void SetCharacterLimit(int limit);
    void SetInputText(const std::string& text);
    void SetClosable(bool c);
    void OnOK();
    void OnClose();
    void Back() override { OnClose(); }

protected:
    void Bind() override;
    void Start() override;
    void BindLabels() override { BindLabel(_buttonText); }
};

}  // namespace Quillane::Player::UI
