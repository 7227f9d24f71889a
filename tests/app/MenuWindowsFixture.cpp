/*
 * Builds the menu's two window stacks on a test host and tells which window is on top of them. The
 * constructor gives each stack its own object and the stock templates; TopKind then names the top
 * window for tests, asking the menu stack before the one under it.
 */
#include "tests/app/MenuWindowsFixture.h"

#include "host/ui/UiRect.h"
#include "ui/ModalChapterEnd.h"
#include "ui/ModalConfirm.h"
#include "ui/ModalGameEnd.h"
#include "ui/ModalInput.h"
#include "ui/ModalList.h"
#include "ui/ModalMessage.h"
#include "ui/ModalNotEnoughRuby.h"
#include "ui/ModalNotEnoughTicket.h"
#include "ui/ModalPrize.h"
#include "ui/ModalReview.h"

namespace Quillane::Player::DramaApp::Testing {

MenuWindowsFixture::MenuWindowsFixture() {
    Host::GameObject& menuObject = host.CreateObject("MenuModal");
    menuObject.AddComponent<Host::UiRect>();
    modal = &menuObject.AddComponent<UI::MenuModalUI>();
    modal->UseStockTemplates();

    Host::GameObject& underObject = host.CreateObject("MenuUnderModal");
    underObject.AddComponent<Host::UiRect>();
    underModal = &underObject.AddComponent<UI::MenuUnderModalUI>();
    underModal->UseStockTemplates();
}

UI::ModalWindow* MenuWindowsFixture::Top(UI::ModalUI& stack) {
    // Entries whose handle gives null are passed over, so one of these at the end does not hide a
    // window below it.
    for (auto it = stack.modals.rbegin(); it != stack.modals.rend(); ++it)
        if (UI::ModalWindow* window = it->Get()) return window;
    return nullptr;
}

std::string MenuWindowsFixture::TopKind() {
    UI::ModalWindow* window = Top(*modal);
    if (!window) window = Top(*underModal);
    if (!window) return "";
    // The first cast that fits decides, so a class derived from another in this list has to be
    // asked before its base.
    if (dynamic_cast<UI::ModalPrize*>(window)) return "prize";
    if (dynamic_cast<UI::ModalMessage*>(window)) return "message";
    if (dynamic_cast<UI::ModalConfirm*>(window)) return "confirm";
    if (dynamic_cast<UI::ModalNotEnoughTicket*>(window)) return "not-enough-ticket";
    if (dynamic_cast<UI::ModalNotEnoughRuby*>(window)) return "not-enough-ruby";
    if (dynamic_cast<UI::ModalInput*>(window)) return "input";
    if (dynamic_cast<UI::ModalReview*>(window)) return "review";
    if (dynamic_cast<UI::ModalChapterEnd*>(window)) return "chapter-end";
    if (dynamic_cast<UI::ModalGameEnd*>(window)) return "game-end";
    // A window is open but of no kind listed, which "" would hide.
    return "other";
}

}  // namespace Quillane::Player::DramaApp::Testing
