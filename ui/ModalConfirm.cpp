/*
 * Asks a yes/no question and passes the answer on after closing. Caption and message are shown as
 * given, while the button labels go through the text table.
 */
#include "ui/ModalConfirm.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"

namespace Quillane::Player::UI {

void ModalConfirm::Bind() {
    _message = LabelNamed("Message");
    _caption = LabelNamed("Caption");
    _confirmText = LabelNamed("OKText");
    _cancelText = LabelNamed("CancelText");
    OnButton("OK", [this] { OnOK(); });
    OnButton("Cancel", [this] { OnCancel(); });
}

void ModalConfirm::SetCaption(std::string_view text) {
    if (!_caption) return;
    _caption->SetText(text);
    // A later caption that is not empty makes the label visible again.
    _caption->Object().SetActive(!text.empty());
}

void ModalConfirm::SetMessage(std::string_view text) {
    if (_message) _message->SetText(text);
}

void ModalConfirm::Answer(bool yes) {
    Close();
    if (onResult) onResult(yes);
}

}  // namespace Quillane::Player::UI
