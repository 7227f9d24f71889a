/*
 * Runs a session from terminal keys. Bytes are queued as they come in, and each frame takes at
 * most one from the queue and passes it to the reader's key handling. After a frame the loop looks
 * for a quit, a stopped story and the chapter's end, in that order.
 */
#include "tools/player/TerminalRun.h"

#include <deque>
#include <string>

#include "tools/player/LeaveStory.h"
#include "tools/player/ReaderKeys.h"

namespace Quillane::Tools {
namespace {

// Seconds given to each ReadKey while a question is open, so that StopWanted is looked at between
// tries.
constexpr double kAnswerPoll = 0.1;

enum class AfterEnd { Again, Leave };

// Keys other than y, n and q are ignored and the wait goes on. A stop request counts as leaving.
AfterEnd AskAfterEnd(KeySource& keys, ConsoleView& view) {
    view.Ask("Play again from the beginning? (y: yes, n or q: leave)");
    while (!keys.StopWanted()) {
        const auto key = keys.ReadKey(kAnswerPoll);
        if (!key) continue;
        // New for each byte, so a key pressed in an earlier round is not seen again.
        Host::Input input;
        TerminalKeyToInput(*key, input);
        if (input.KeyDown(Host::Key::Y)) return AfterEnd::Again;
        if (input.QuitRequested() || input.KeyDown(Host::Key::N) || input.KeyDown(Host::Key::Q))
            return AfterEnd::Leave;
    }
    return AfterEnd::Leave;
}

}  // namespace

void TerminalKeyToInput(char key, Host::Input& input) {
    if (key == '\x03' || key == '\x04') {
        input.RequestQuit();
    } else if (const auto known = Host::KeyFromChar(key)) {
        input.PressKey(*known);
    }
}

const char* const kTerminalKeyHelp =
    "Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause/resume   b: backlog   q: save and "
    "quit\n";

int RunTerminal(PlayerSession& session, KeySource& keys, ConsoleView& view, std::ostream& out,
                const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    // A key a frame, in the order typed: keys typed faster than frames wait their turn
    // rather than fold into one.
    std::deque<char> typed;
    // Set inside the frame but acted on after it, so the frame and afterFrame are completed before
    // the session is left.
    bool quit = false;
    const PlayerSession::ReaderInput reader = [&](Host::Input& input) {
        if (typed.empty()) return;
        TerminalKeyToInput(typed.front(), input);
        // Taken off even when the byte stands for no key, so such a byte uses up its frame.
        typed.pop_front();
        if (HandleReaderInput(input, session, view) == KeyResult::Quit) quit = true;
    };
    while (true) {
        // Keys until the next frame is due; a flood of keys still lets frames through.
        while (true) {
            // Checked before every read; a stop leaves at once, without a further frame and with
            // the queued keys unused.
            if (keys.StopWanted()) return LeaveStory(session, out);
            const double wait = clock.SecondsUntilNextFrame();
            const auto key = keys.ReadKey(wait);
            if (key) typed.push_back(*key);
            // A key that comes early goes round again with the shorter wait that is left; no key,
            // or a frame now due, ends the reading.
            if (!key || clock.SecondsUntilNextFrame() <= 0.0) break;
        }
        session.Frame(reader);
        afterFrame();
        if (quit) return LeaveStory(session, out);
        if (const auto& stopped = session.Stopped()) {
            out << "\nquillane-player: " << *stopped << '\n' << std::flush;
            return 1;
        }
        if (session.ChapterEnded()) {
            if (AskAfterEnd(keys, view) == AfterEnd::Leave) {
                out << std::flush;
                return 0;
            }
            // On success the outer loop simply goes on with the same session; a failure text ends
            // the run with 1.
            if (const auto failure = session.Start(1, 1, true)) {
                out << "quillane-player: " << *failure << '\n' << std::flush;
                return 1;
            }
        }
    }
}

}  // namespace Quillane::Tools
