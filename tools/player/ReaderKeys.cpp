#include "tools/player/ReaderKeys.h"

#include "runtime/Engine.h"

namespace Quillane::Tools {

KeyResult HandleReaderKey(char key, PlayerSession& session, ConsoleView& view) {
    PlayerGameUi& ui = session.Ui();
    Player::Content& content = session.GetContent();
    const PlayerGameUi::Window* window = ui.TopWindow();
    // Paused, whatever the story waits for, a tap or p resumes it; other keys wait.
    if (content.Paused()) {
        switch (key) {
            case 'q':
            case 'Q':
            case '\x03':
            case '\x04': return KeyResult::Quit;
            case '\r':
            case '\n':
            case ' ':
            case 'p':
            case 'P': content.SetPaused(false); return KeyResult::Go;
            case 'b':
            case 'B': view.Backlog(session.BacklogText()); return KeyResult::Go;
            default: view.Notice("paused: p or Enter plays on"); return KeyResult::Go;
        }
    }
    switch (key) {
        case 'q':
        case 'Q':
        case '\x03':  // Ctrl-C
        case '\x04':  // Ctrl-D
            return KeyResult::Quit;
        case '\r':
        case '\n':
        case ' ':
            if (window && !window->yesNo) {
                ui.CloseMessage();
            } else if (window) {
                view.Notice("answer with y or n");
            } else {
                session.Tap();
            }
            return KeyResult::Go;
        case 'y':
        case 'Y':
        case 'n':
        case 'N': ui.Answer(key == 'y' || key == 'Y'); return KeyResult::Go;
        case 'a':
        case 'A': Player::Engine::ConfigureContent(!content.AutoMode(), true, true); return KeyResult::Go;
        case 'p':
        case 'P': content.Pause(); return KeyResult::Go;
        case 'b':
        case 'B':
            view.Backlog(session.BacklogText());
            session.OpenBacklog();
            return KeyResult::Go;
        default:
            if (key >= '1' && key <= '9') {
                const auto number = static_cast<std::size_t>(key - '0');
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

}  // namespace Quillane::Tools
