/*
 * Turns the window's buttons into a yes or no for the shop: OK answers true, Close goes through
 * Back and answers false.
 */
#include "ui/ModalNotEnoughRuby.h"

#include "host/ui/Label.h"
#include "ui/LocalizedString.h"

namespace Quillane::Player::UI {

void ModalNotEnoughRuby::Bind() {
    _message = LabelNamed("Message");
    _buttonText = LabelNamed("OKText");
    OnButton("OK", [this] { OnOK(); });
    OnButton("Close", [this] { Back(); });
}

void ModalNotEnoughRuby::SetMessage(const std::optional<std::string>& text) {
    if (_message) _message->SetText(text.value_or(""));
}

void ModalNotEnoughRuby::BindLabels() {
    BindLabel(_buttonText);
    // Looks at the text the label holds at start, so a caller's text has to be set earlier.
    if (_message && LocalizedString::HasKey(_message->GetText())) BindLabel(_message);
}

void ModalNotEnoughRuby::Answer(bool shop) {
    Close();
    if (onResult) onResult(shop);
}

}  // namespace Quillane::Player::UI
