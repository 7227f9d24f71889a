#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Host {
class Dropdown;
}

namespace Quillane::Player::UI {

// A choice among options: "Message", the drop-down "Dropdown", "OK" ("OKText"), and
// "Close" and "Back" that work only while closable.
class ModalList : public ModalWindow {
public:
    Host::Dropdown* _dropDown = nullptr;
    Host::Label* _message = nullptr;
    Host::Label* _buttonText = nullptr;
    Host::GameObject* _closeBtn = nullptr;
    Host::GameObject* _backBtn = nullptr;
    bool closable = true;
    std::vector<std::string> options;
    std::function<void(std::optional<std::string>)> onResult;

    void SetMessage(std::string_view text);
    void SetOptions(std::vector<std::string> list);
    void SetClosable(bool c);
    void OnOK();
    void OnClose();
    void Back() override { OnClose(); }

protected:
    void Bind() override;
    void BindLabels() override { BindLabel(_buttonText); }
};

}  // namespace Quillane::Player::UI
