/*
 * Takes a typed name and answers with it, or with none when the field is empty or the window is
 * dismissed.
 */
#include "ui/ModalInput.h"

#include "host/GameObject.h"
#include "host/ui/InputField.h"
#include "host/ui/Label.h"

#include <unicode/uchar.h>

namespace Quillane::Player::UI {

// Decides by Unicode category: "é", "漢" and "7" pass, while a space, "-", "_" and a separate
// combining accent do not.
bool ModalInput::AcceptsCharacter(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER: return true;
        default: return false;
    }
}

void ModalInput::Bind() {
    if (Host::GameObject* input = ObjectNamed("Input")) _inputField = input->GetComponent<Host::InputField>();
    _message = LabelNamed("Message");
    _buttonText = LabelNamed("OKText");
    _closeBtn = ObjectNamed("Close");
    _backBtn = ObjectNamed("Back");
    OnButton("OK", [this] { OnOK(); });
    OnButton("Close", [this] { OnClose(); });
    OnButton("Back", [this] { OnClose(); });
}

void ModalInput::Start() {
    if (_inputField) _inputField->validator = AcceptsCharacter;
    ModalWindow::Start();
}

void ModalInput::SetMessage(const std::optional<std::string>& text) {
    // None leaves the present text alone; an empty string clears it.
    if (_message && text) _message->SetText(*text);
}

void ModalInput::SetCharacterLimit(int limit) {
    if (_inputField) _inputField->characterLimit = limit;
}

void ModalInput::SetInputText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
}

// Buttons and flag change together, because the back key reaches OnClose without a button and is
// stopped by the flag alone.
void ModalInput::SetClosable(bool c) {
    closable = c;
    if (_closeBtn) _closeBtn->SetActive(c);
    if (_backBtn) _backBtn->SetActive(c);
}

// Does not look at closable: OK closes the window in either case.
void ModalInput::OnOK() {
    Close();
    std::optional<std::string> text;
    // An empty field leaves text unset, so the callback never gets an empty string.
    if (_inputField && !_inputField->Text().empty()) text = _inputField->Text();
    if (onResult) onResult(text);
}

void ModalInput::OnClose() {
    if (!closable) return;
    Close();
    if (onResult) onResult(std::nullopt);
}

}  // namespace Quillane::Player::UI
