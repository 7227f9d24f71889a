#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillane::Player::UI {

// Too few rubies: "Message" and the button "OK" ("OKText") that goes to the shop; the
// back key declines. The template's message is a key, translated at start; a message
// the caller passed is shown as it is.
class ModalNotEnoughRuby : public ModalWindow {
public:
    Host::Label* _message = nullptr;
    Host::Label* _buttonText = nullptr;
    std::function<void(bool)> onResult;

    void SetMessage(const std::optional<std::string>& text);
    void OnOK() { Answer(true); }
    void Back() override { Answer(false); }

protected:
    void Bind() override;
    void BindLabels() override;

private:
    void Answer(bool shop);
};

}  // namespace Quillane::Player::UI
