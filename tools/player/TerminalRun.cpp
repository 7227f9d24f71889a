#include "tools/player/TerminalRun.h"

#include <string>

#include "tools/player/ReaderKeys.h"

namespace Quillane::Tools {
namespace {

constexpr double kAnswerPoll = 0.1;

int Leave(PlayerSession& session, std::ostream& out) {
    const bool saved = session.SaveAndLeave();
    out << (saved ? "\n(saved)\n" : "\n(could not save: the data folder can not be written)\n") << std::flush;
    return saved ? 0 : 1;
}

enum class AfterEnd { Again, Leave };

AfterEnd AskAfterEnd(KeySource& keys, ConsoleView& view) {
    view.Ask("Play again from the beginning? (y: yes, n or q: leave)");
    while (!keys.StopWanted()) {
        const auto key = keys.ReadKey(kAnswerPoll);
        if (!key) continue;
        if (*key == 'y' || *key == 'Y') return AfterEnd::Again;
        if (*key == 'n' || *key == 'N' || *key == 'q' || *key == 'Q' || *key == '\x03' || *key == '\x04')
            return AfterEnd::Leave;
    }
    return AfterEnd::Leave;
}

}  // namespace

const char* const kTerminalKeyHelp =
    "Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause/resume   b: backlog   q: save and "
    "quit\n";

int RunTerminal(PlayerSession& session, KeySource& keys, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    while (true) {
        // Keys until the next frame is due; a flood of keys still lets frames through.
        while (true) {
            if (keys.StopWanted()) return Leave(session, out);
            const double wait = clock.SecondsUntilNextFrame();
            const auto key = keys.ReadKey(wait);
            if (key && HandleReaderKey(*key, session, view) == KeyResult::Quit) return Leave(session, out);
            if (!key || clock.SecondsUntilNextFrame() <= 0.0) break;
        }
        session.Frame();
        afterFrame();
        if (const auto& stopped = session.Stopped()) {
            out << "\nquillane-player: " << *stopped << '\n' << std::flush;
            return 1;
        }
        if (session.ChapterEnded()) {
            if (AskAfterEnd(keys, view) == AfterEnd::Leave) {
                out << std::flush;
                return 0;
            }
            if (const auto failure = session.Start(1, 1, true)) {
                out << "quillane-player: " << *failure << '\n' << std::flush;
                return 1;
            }
        }
    }
}

}  // namespace Quillane::Tools
