#include "tools/player/TerminalRun.h"

#include "tools/player/ReaderKeys.h"

namespace Quillane::Tools {

int RunTerminal(PlayerSession& session, RawTerminal& terminal, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    clock.UseRealTime();
    out << "Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause   b: backlog   q: save and "
           "quit\n\n"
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
            if (key && HandleReaderKey(*key, session, view) == KeyResult::Quit) {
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
