/*
 * Fills a message window and reports its OK to onResult, which runs after the window has left its
 * stack.
 */
#include "ui/ModalMessage.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"

namespace Quillane::Player::UI {

void ModalMessage::Bind() {
    _message = LabelNamed("Message");
    _caption = LabelNamed("Caption");
    _buttonText = LabelNamed("OKText");
    OnButton("OK", [this] { OnOK(); });
}

void ModalMessage::SetCaption(std::string_view text) {
    if (!_caption) return;
    _caption->SetText(text);
    // Switches the caption's whole object, so a later non-empty caption brings it back.
    _caption->Object().SetActive(!text.empty());
}

void ModalMessage::SetMessage(std::string_view text) {
    if (_message) _message->SetText(text);
}

void ModalMessage::OnOK() {
    Close();
    if (onResult) onResult();
}

}  // namespace Quillane::Player::UI
