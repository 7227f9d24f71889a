#include "tools/player/ReaderKeys.h"

#include "host/ui/UiInputRouter.h"

#include "runtime/Engine.h"

namespace Quillane::Tools {
using Host::Key;

KeyResult HandleReaderKey(Key key, PlayerSession& session, ConsoleView& view) {
    PlayerGameUi& ui = session.Ui();
    Player::Content& content = session.GetContent();
    const PlayerGameUi::Window* window = ui.TopWindow();
    // Paused, whatever the story waits for, a tap or p resumes it; other keys wait.
    if (content.Paused()) {
        switch (key) {
            case Key::Q: return KeyResult::Quit;
            case Key::Return:
            case Key::Space:
            case Key::P: content.SetPaused(false); return KeyResult::Go;
            case Key::B: view.Backlog(session.BacklogText()); return KeyResult::Go;
            default: view.Notice("paused: p or Enter plays on"); return KeyResult::Go;
        }
    }
    switch (key) {
        case Key::Q: return KeyResult::Quit;
        case Key::Return:
        case Key::Space:
            if (window && !window->yesNo) {
                ui.CloseMessage();
            } else if (window) {
                view.Notice("answer with y or n");
            } else {
                session.Tap();
            }
            return KeyResult::Go;
        case Key::Y:
        case Key::N: ui.Answer(key == Key::Y); return KeyResult::Go;
        case Key::A: Player::Engine::ConfigureContent(!content.AutoMode(), true, true); return KeyResult::Go;
        case Key::P: content.Pause(); return KeyResult::Go;
        case Key::B:
            view.Backlog(session.BacklogText());
            session.OpenBacklog();
            return KeyResult::Go;
        default:
            if (key >= Key::Digit1 && key <= Key::Digit9) {
                const auto number = static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::Digit0);
                // Echoed before the choice runs: what it leads to (a refused purchase, the
                // next line) comes after it.
                if (number <= ui.Choices().size()) {
                    view.Chosen(ui.Choices()[number - 1].text);
                    ui.Choose(number);
                }
            }
            return KeyResult::Go;
    }
}

KeyResult HandleReaderInput(const Host::Input& input, PlayerSession& session, ConsoleView& view) {
    if (input.QuitRequested()) return KeyResult::Quit;
    // While a text field has the focus, letters and digits are its text, not the reader's keys.
    if (Host::UiInputRouter::Current().TakesText()) return KeyResult::Go;
    for (std::size_t k = 0; k < static_cast<std::size_t>(Key::Count); ++k) {
        const auto key = static_cast<Key>(k);
        if (input.KeyDown(key) && HandleReaderKey(key, session, view) == KeyResult::Quit)
            return KeyResult::Quit;
    }
    return KeyResult::Go;
}

}  // namespace Quillane::Tools
