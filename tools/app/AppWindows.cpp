/*
 * Connects the app's modal windows with the scripts and the terminal: it finds the window to
 * answer, describes it, and checks and carries out an action on it. ReportOpened has to run after
 * each frame, because Top gives a window only once it has been reported. Callers ask Fits before
 * Apply, which mostly does nothing when action and window do not belong together. The kind of a
 * window is found by dynamic_cast, so a new kind needs its place in KindOf, Fits and Apply.
 */
#include "tools/app/AppWindows.h"

#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Label.h"
#include "ui/ModalAd.h"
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
#include "ui/ModalUI.h"

#include <algorithm>

namespace Quillane::Tools {
namespace {

using namespace Player::UI;
using Window = AppAction::Window;

// Null when the window is not a W. A kind derived from W matches too, which is why the order of
// the tests can matter.
template <class W>
W* As(ModalWindow& window) {
    return dynamic_cast<W*>(&window);
}

}  // namespace

// Searches the stacks from the last to the first, and each from its end. The first live window
// decides: if it has not been reported yet the result is null, not the window beneath, so nobody
// answers a window that is covered. Windows marked destroyed are passed over.
ModalWindow* AppWindows::Top() const {
    for (auto stack = stacks_.rbegin(); stack != stacks_.rend(); ++stack) {
        ModalUI* ui = stack->Get();
        if (!ui) continue;
        for (auto window = ui->modals.rbegin(); window != ui->modals.rend(); ++window) {
            ModalWindow* shown = window->Get();
            if (shown && !shown->destroyed)
                return std::find(reported_.begin(), reported_.end(), *window) != reported_.end() ? shown
                                                                                                 : nullptr;
        }
    }
    return nullptr;
}

// The word that follows WINDOW in the transcript and stands in brackets in the terminal.
const char* AppWindows::KindOf(ModalWindow& window) {
    // The derived kinds before the kinds they extend.
    if (As<ModalPrize>(window)) return "prize";
    if (As<ModalMessage>(window)) return "message";
    if (As<ModalConfirm>(window)) return "confirm";
    if (As<ModalNotEnoughTicket>(window)) return "not-enough-ticket";
    if (As<ModalNotEnoughRuby>(window)) return "not-enough-ruby";
    if (As<ModalInput>(window)) return "input";
    if (As<ModalList>(window)) return "list";
    if (As<ModalReview>(window)) return "review";
    if (As<ModalAd>(window)) return "ad";
    if (As<ModalChapterEnd>(window)) return "chapter-end";
    if (As<ModalGameEnd>(window)) return "game-end";
    // A kind not named above.
    return "window";
}

// Reads the label named "Message"; a window without one gives an empty text.
std::string AppWindows::TextOf(ModalWindow& window) {
    const Host::Label* label = window.LabelNamed("Message");
    return label ? label->GetText() : std::string();
}

// A copy of the options, empty for a window that is not a list.
std::vector<std::string> AppWindows::OptionsOf(ModalWindow& window) {
    const ModalList* list = As<ModalList>(window);
    return list ? list->options : std::vector<std::string>{};
}

// Reports a window on the second call that finds it, not the first. One first found after frame 10
// is put in seen_, and after frame 11 it goes to reported_ and its lines are sent; until then Top
// holds it back. Each window is reported once, however long it stays open.
void AppWindows::ReportOpened(const std::function<void(const std::string& line)>& report) {
    // A handle turns false when its window is gone. Dropping those keeps both lists from growing
    // over a long run.
    const auto gone = [](const Host::Handle<ModalWindow>& window) { return !window; };
    std::erase_if(seen_, gone);
    std::erase_if(reported_, gone);
    for (const auto& stack : stacks_) {
        ModalUI* ui = stack.Get();
        if (!ui) continue;
        for (const auto& handle : ui->modals) {
            ModalWindow* window = handle.Get();
            if (!window || std::find(reported_.begin(), reported_.end(), handle) != reported_.end()) continue;
            if (std::find(seen_.begin(), seen_.end(), handle) == seen_.end()) {
                seen_.push_back(handle);
                continue;
            }
            reported_.push_back(handle);
            const std::string text = TextOf(*window);
            // A confirm window with the text "Leave?" gives "WINDOW confirm Leave?"; without a
            // text the line ends after the kind.
            report(std::string("WINDOW ") + KindOf(*window) + (text.empty() ? "" : " " + text));
            // The options A and B give "LIST A|B". A list without options still gets its line.
            if (const auto options = OptionsOf(*window); As<ModalList>(*window)) {
                std::string line = "LIST ";
                for (std::size_t i = 0; i < options.size(); ++i) line += (i ? "|" : "") + options[i];
                report(line);
            }
        }
    }
}

// Tells whether the window has an answer of this sort. It changes nothing, so it can be asked for
// several actions in turn, as the terminal does for the key r.
bool AppWindows::Fits(const AppAction& action, ModalWindow& window) {
    switch (action.window) {
        case Window::None: return false;
        // The two end windows have no plain OK; they want one of their own buttons.
        case Window::Ok: return !As<ModalChapterEnd>(window) && !As<ModalGameEnd>(window);
        case Window::Cancel:
            // A list can be cancelled only if it is closable. A plain message cannot be cancelled,
            // only confirmed.
            return As<ModalConfirm>(window) || As<ModalNotEnoughRuby>(window) || As<ModalAd>(window) ||
                   As<ModalReview>(window) || (As<ModalInput>(window) != nullptr) ||
                   (As<ModalList>(window) && As<ModalList>(window)->closable);
        case Window::Input: return As<ModalInput>(window) != nullptr;
        case Window::Pick:
            // Pick 3 on a list of two options gives 3 <= 2 and does not fit.
            return As<ModalList>(window) &&
                   static_cast<std::size_t>(action.number) <= OptionsOf(window).size();
        case Window::Continue:
        case Window::Restart: return As<ModalChapterEnd>(window) != nullptr;
        case Window::List: return As<ModalChapterEnd>(window) || As<ModalGameEnd>(window);
        case Window::RestartChapter:
        case Window::RestartEpisode: return As<ModalGameEnd>(window) != nullptr;
    }
    return false;
}

// Presses the button that belongs to the action by calling the window's own handler, so the app
// reacts as it would to a reader.
void AppWindows::Apply(const AppAction& action, ModalWindow& window) {
    switch (action.window) {
        case Window::None: return;
        case Window::Ok:
            if (auto* w = As<ModalMessage>(window)) return w->OnOK();
            if (auto* w = As<ModalConfirm>(window)) return w->OnOK();
            if (auto* w = As<ModalNotEnoughRuby>(window)) return w->OnOK();
            if (auto* w = As<ModalInput>(window)) return w->OnOK();
            if (auto* w = As<ModalList>(window)) return w->OnOK();
            if (auto* w = As<ModalReview>(window)) return w->OnOK();
            if (auto* w = As<ModalAd>(window)) return w->OnOK();
            return;
        case Window::Cancel:
            if (auto* w = As<ModalConfirm>(window)) return w->OnCancel();
            if (auto* w = As<ModalInput>(window)) return w->OnClose();
            if (auto* w = As<ModalList>(window)) return w->OnClose();
            if (auto* w = As<ModalAd>(window)) return w->OnClose();
            // Of the kinds that Fits lets through, those without a call above, such as
            // ModalReview, close through Back.
            return window.Back();
        case Window::Input:
            if (auto* w = As<ModalInput>(window)) {
                // OnOK takes no text, so the field has to be filled before it is called.
                if (w->_inputField) w->_inputField->SetText(action.text);
                w->OnOK();
            }
            return;
        case Window::Pick:
            if (auto* w = As<ModalList>(window)) {
                // Actions count options from 1 and the dropdown from 0: Pick 2 selects index 1.
                // The selection has to be made before OnOK.
                if (w->_dropDown) w->_dropDown->SetSelectedIndex(action.number - 1);
                w->OnOK();
            }
            return;
        case Window::Continue:
            if (auto* w = As<ModalChapterEnd>(window)) w->OnContinue();
            return;
        case Window::Restart:
            if (auto* w = As<ModalChapterEnd>(window)) w->OnRestart();
            return;
        case Window::List:
            // Both end windows lead to the list, each through its own handler.
            if (auto* w = As<ModalChapterEnd>(window)) return w->OnDramaList();
            if (auto* w = As<ModalGameEnd>(window)) return w->OnDramaList();
            return;
        case Window::RestartChapter:
            if (auto* w = As<ModalGameEnd>(window)) w->OnRestartChapter();
            return;
        case Window::RestartEpisode:
            if (auto* w = As<ModalGameEnd>(window)) w->OnRestartEpisode();
            return;
    }
}

}  // namespace Quillane::Tools
