#pragma once

#include "host/Handle.h"
#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

#include <functional>
#include <string>

namespace Quillane::Host {

class Label;

// A line of text the reader types. Its child "Text" label shows the text and, while
// focused, a caret; "Placeholder" shows while it is empty. The character limit counts
// UTF-16 units (0: none) and the validator sees each typed or pasted character: a
// character it refuses is not inserted. Setting the text from code goes past both.
// Backspace removes the character before the caret, the arrows move it, and Return ends
// the editing: onSubmit tells the text and the field gives up the focus.
class InputField : public UiControl {
public:
    int characterLimit = 0;
    std::function<bool(char32_t)> validator;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // Where the caret is, in bytes of the text.
    std::size_t Caret() const { return caret_; }

    // The reader's typing and pasting.
    void OnTextInput(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnFocusChanged(bool focused) override;
    bool TakesText() const override { return interactable; }
    bool Focused() const { return focused_; }

protected:
    void Awake() override { Show(); }

private:
    void Show();

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace Quillane::Host
