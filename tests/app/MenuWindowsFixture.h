#pragma once

#include <string>
#include <type_traits>

#include "tests/support/EngineFixture.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"
#include "ui/ModalWindow.h"

namespace Quillane::Player::DramaApp::Testing {

// An engine and the menu's two window stacks with their templates, headless.
class MenuWindowsFixture : public Quillane::Testing::EngineFixture {
protected:
    MenuWindowsFixture();

    // The window on top of a stack, or nullptr.
    static UI::ModalWindow* Top(UI::ModalUI& stack);
    template <class W>
    W* TopAs(UI::ModalUI& stack) {
        return dynamic_cast<W*>(Top(stack));
    }
    // What the top window of the menu stack (or, when it is empty, the stack under it) is:
    // "message", "confirm", "prize", "not-enough-ruby", "not-enough-ticket", "input",
    // "review", "chapter-end", "game-end", or "" for none.
    std::string TopKind();

    UI::MenuModalUI* modal = nullptr;
    UI::MenuUnderModalUI* underModal = nullptr;
};

}  // namespace Quillane::Player::DramaApp::Testing
