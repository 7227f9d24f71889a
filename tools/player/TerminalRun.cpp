#include "tools/player/TerminalRun.h"

#include "runtime/Engine.h"

namespace Quillane::Tools {
namespace {

enum class KeyResult { Go, Quit };

KeyResult HandleKey(char key, PlayerSession& session, ConsoleView& view) {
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
        case 'N':
            ui.Answer(key == 'y' || key == 'Y');
            return KeyResult::Go;
        case 'a':
        case 'A':
            Player::Engine::ConfigureContent(!session.GetContent().AutoMode(), true, true);
            return KeyResult::Go;
        case 'p':
        case 'P':
            session.GetContent().Pause();
            return KeyResult::Go;
        case 'b':
        case 'B':
            view.Backlog(session.BacklogText());
            return KeyResult::Go;
        default:
            if (key >= '1' && key <= '9') ui.Choose(static_cast<std::size_t>(key - '0'));
            return KeyResult::Go;
    }
}

}  // namespace

int RunTerminal(PlayerSession& session, RawTerminal& terminal, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    clock.UseRealTime();
    out << "Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause   b: backlog   q: save and quit\n\n"
        << std::flush;
    while (true) {
        // Keys until the next frame is due; a flood of keys still lets frames through.
        while (true) {
            if (RawTerminal::StopRequested()) {
                session.SaveAndLeave();
                out << "\n(saved)\n" << std::flush;
                return 0;
            }
            const double wait = clock.SecondsUntilNextFrame();
            const auto key = terminal.ReadKey(wait);
            if (key && HandleKey(*key, session, view) == KeyResult::Quit) {
                session.SaveAndLeave();
                out << "\n(saved)\n" << std::flush;
                return 0;
            }
            if (!key || clock.SecondsUntilNextFrame() <= 0.0) break;
        }
        session.Frame();
        afterFrame();
        if (session.ChapterEnded()) {
            out << std::flush;
            return 0;
        }
    }
}

}  // namespace Quillane::Tools
