#include "host/ui/InputField.h"

#include "host/GameObject.h"
#include "host/Utf16.h"
#include "host/ui/Label.h"
#include "host/ui/UiInputRouter.h"

namespace Quillane::Host {

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    caret_ = text_.size();
    Show();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!interactable) return;
    bool changed = false;
    std::size_t units = Utf16Length(text_);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(utf8, i);
        if (c == U'\n' || c == U'\r') continue;
        if (validator && !validator(c)) continue;
        const std::size_t add = c > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && units + add > static_cast<std::size_t>(characterLimit)) break;
        text_.insert(caret_, utf8.substr(start, i - start));
        caret_ += i - start;
        units += add;
        changed = true;
    }
    if (!changed) return;
    Show();
    onValueChanged.Emit(text_);
}

void InputField::OnKey(Key key) {
    if (key == Key::Return) {
        if (UiInputRouter::Current().Focused() == this) UiInputRouter::Current().SetFocus(nullptr);
        onSubmit.Emit(text_);
    } else if (key == Key::Backspace && caret_ > 0) {
        // Back over one whole character.
        std::size_t start = caret_ - 1;
        while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
        text_.erase(start, caret_ - start);
        caret_ = start;
        Show();
        onValueChanged.Emit(text_);
    } else if (key == Key::Left && caret_ > 0) {
        do --caret_;
        while (caret_ > 0 && (static_cast<unsigned char>(text_[caret_]) & 0xC0) == 0x80);
        Show();
    } else if (key == Key::Right && caret_ < text_.size()) {
        NextCodePoint(text_, caret_);
        Show();
    }
}

void InputField::OnFocusChanged(bool focused) {
    focused_ = focused;
    Show();
}

void InputField::Show() {
    for (GameObject* child : Object().Children()) {
        if (child->Name() == "Placeholder") child->SetActive(text_.empty() && !focused_);
        if (child->Name() != "Text") continue;
        if (Label* label = child->GetComponent<Label>()) {
            // The caret is drawn as a bar in the text; markup in the text stays literal.
            label->richText = false;
            label->SetText(focused_ ? text_.substr(0, caret_) + "|" + text_.substr(caret_) : text_);
        }
    }
}

}  // namespace Quillane::Host
