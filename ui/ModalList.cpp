/*
 * Offers the entries of a drop-down and hands the pick to onResult as text, or as nullopt when
 * there is none. Both answers take the window off its stack first.
 */
#include "ui/ModalList.h"

#include "host/GameObject.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Label.h"

namespace Quillane::Player::UI {

void ModalList::Bind() {
    if (Host::GameObject* list = ObjectNamed("Dropdown")) _dropDown = list->GetComponent<Host::Dropdown>();
    _message = LabelNamed("Message");
    _buttonText = LabelNamed("OKText");
    _closeBtn = ObjectNamed("Close");
    _backBtn = ObjectNamed("Back");
    OnButton("OK", [this] { OnOK(); });
    OnButton("Close", [this] { OnClose(); });
    OnButton("Back", [this] { OnClose(); });
}

void ModalList::SetMessage(std::string_view text) {
    if (_message) _message->SetText(text);
}

void ModalList::SetOptions(std::vector<std::string> list) {
    // Kept beside the drop-down because OnOK uses it to turn the selected index back into text, so
    // both must hold the same order.
    options = std::move(list);
    if (_dropDown) _dropDown->SetOptions(options);
}

void ModalList::SetClosable(bool c) {
    closable = c;
    if (_closeBtn) _closeBtn->SetActive(c);
    if (_backBtn) _backBtn->SetActive(c);
}

void ModalList::OnOK() {
    Close();
    const int index = _dropDown ? _dropDown->SelectedIndex() : -1;
    std::optional<std::string> chosen;
    // No drop-down gives -1, which like an index past the end leaves chosen empty.
    if (index >= 0 && index < static_cast<int>(options.size()))
        chosen = options[static_cast<std::size_t>(index)];
    if (onResult) onResult(chosen);
}

void ModalList::OnClose() {
    if (!closable) return;
    Close();
    if (onResult) onResult(std::nullopt);
}

}  // namespace Quillane::Player::UI
