/*
 * Plays a parsed script into an AppSession, frame by frame, without waiting on the real clock.
 * After a frame the loop asks the session what the app waits for, matches the next action against
 * it through StoryFits or AppWindows::Fits, and hands it to Apply only when it fits. The order
 * matters, as Apply takes the matching state for granted. What Apply returns holds back the action
 * after it.
 */
#include "tools/app/AppScriptRun.h"

#include "ui/ModalWindow.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Quillane::Tools {
namespace {

using Waiting = AppSession::Waiting;
using Kind = ReaderAction::Kind;

// Has to agree with the step of the host's clock, because the seconds of a script are turned into
// frames with it.
constexpr int kFramesPerSecond = 30;
// An app that goes this long without waiting for the reader (a server that never answers)
// is taken as stuck.
constexpr int kMaxFramesWithoutWait = kFramesPerSecond * 600;
constexpr std::chrono::milliseconds kServerWait{1};

// Tells whether a story action answers what the app waits for. A choice is also held against the
// choices on show: number 3 with two of them gives 3 <= 2, false, and the run ends with status 2.
bool StoryFits(const ReaderAction& action, Waiting waiting, AppSession& session) {
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Taps: return waiting == Waiting::Text || waiting == Waiting::Game;
        case Kind::Choose:
            return waiting == Waiting::Choices &&
                   static_cast<std::size_t>(action.number) <= session.Ui().Choices().size();
        case Kind::Yes:
        case Kind::No: return waiting == Waiting::Question;
        case Kind::Close: return waiting == Waiting::Message || waiting == Waiting::Window;
        case Kind::Wait: return true;
    }
    return false;
}

// The frames the action lets pass before the next one is considered.
int Apply(const AppAction& action, AppSession& session) {
    // A window action got here only under Waiting::Window, which WhatWaits gives only when Top()
    // has a window, and no frame has run since; so the pointer is not null.
    if (action.window != AppAction::Window::None) {
        AppWindows::Apply(action, *session.Windows().Top());
        return 0;
    }
    const ReaderAction& story = action.story;
    switch (story.kind) {
        case Kind::Tap: session.Tap(1); break;
        case Kind::Taps: session.Tap(story.number); break;
        case Kind::Choose: session.Ui().Choose(static_cast<std::size_t>(story.number)); break;
        case Kind::Yes: session.Ui().Answer(true); break;
        case Kind::No: session.Ui().Answer(false); break;
        case Kind::Close:
            // A window goes before the story's message, the same order in which WhatWaits looks at
            // them.
            if (Player::UI::ModalWindow* window = session.Windows().Top())
                window->Back();
            else
                session.Ui().CloseMessage();
            break;
        // Half a second gives 15 frames; 0.01 s is 0.3 of a frame and rounds to none.
        case Kind::Wait: return static_cast<int>(std::lround(story.seconds * kFramesPerSecond));
    }
    return 0;
}

}  // namespace

int RunAppScript(AppSession& session, const std::vector<AppAction>& actions, std::ostream& err,
                 const std::function<void()>& afterFrame) {
    std::size_t next = 0;
    int framesToLet = 0;
    int framesWithoutWait = 0;
    while (true) {
        session.Frame();
        afterFrame();
        // With 15 frames to let pass, 14 end here; the fifteenth brings the count to 0 and goes on
        // to the next action.
        if (framesToLet > 0 && --framesToLet > 0) continue;
        // Taps are pressed one at a time by the session's input source, so the next action is held
        // until the last of them is used up.
        if (session.TapsPending() > 0) continue;

        const Waiting waiting = session.WhatWaits();
        if (waiting == Waiting::Nothing && session.RequestPending()) {
            // The server answers in real time: the hand-stepped frames give it a moment each.
            std::this_thread::sleep_for(kServerWait);
            continue;
        }
        if (waiting == Waiting::Nothing) {
            if (++framesWithoutWait > kMaxFramesWithoutWait) {
                err << "quillane-app: the app has not waited for the reader in "
                    << kMaxFramesWithoutWait / kFramesPerSecond << " s; stopped\n";
                session.Quit();
                return 1;
            }
            continue;
        }
        framesWithoutWait = 0;
        // Looked at only once the app waits again, so what the last action set off has played out
        // before the app quits.
        if (next == actions.size()) {
            session.Quit();
            return 0;
        }
        const AppAction& action = actions[next++];
        const bool fits =
            action.window == AppAction::Window::None
                ? StoryFits(action.story, waiting, session)
                : waiting == Waiting::Window && AppWindows::Fits(action, *session.Windows().Top());
        if (!fits) {
            err << "script line " << action.lineNumber << ": " << action.line << " does not fit\n";
            return 2;
        }
        framesToLet = Apply(action, session);
    }
}

}  // namespace Quillane::Tools
