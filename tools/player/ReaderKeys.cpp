#include "tools/player/ReaderKeys.h"

#include "runtime/Engine.h"

namespace Quillane::Tools {

KeyResult HandleReaderKey(char key, PlayerSession& session, ConsoleView& view) {
    PlayerGameUi& ui = session.Ui();
    const PlayerGameUi::Window* window = ui.TopWindow();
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
        case 'A':
            Player::Engine::ConfigureContent(!session.GetContent().AutoMode(), true, true);
            return KeyResult::Go;
        case 'p':
        case 'P': session.GetContent().Pause(); return KeyResult::Go;
        case 'b':
        case 'B':
            view.Backlog(session.BacklogText());
            session.OpenBacklog();
            return KeyResult::Go;
        default:
            if (key >= '1' && key <= '9') ui.Choose(static_cast<std::size_t>(key - '0'));
            return KeyResult::Go;
    }
}

}  // namespace Quillane::Tools
