/*
 * Drives a session frame by frame and feeds it the actions of a script. Each pass runs one frame,
 * then looks for a stopped story, the chapter's end, a wait or taps still under way, and only then
 * at what the story waits for. Fits judges the next action against that before Apply carries it
 * out.
 */
#include "tools/player/ScriptRun.h"

#include <cmath>

namespace Quillane::Tools {
namespace {

using Waiting = PlayerSession::Waiting;
using Kind = ReaderAction::Kind;

constexpr int kFramesPerSecond = 30;
// A story that goes this long without waiting for the reader is taken as stuck.
constexpr int kMaxFramesWithoutWait = kFramesPerSecond * 600;

// Asked once per action, so the later taps of a "taps N" are not checked again. A choice must be
// on offer: "choose 3" with two choices does not fit.
bool Fits(const ReaderAction& action, Waiting waiting, PlayerSession& session) {
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Taps: return waiting == Waiting::Text || waiting == Waiting::Game;
        case Kind::Choose:
            return waiting == Waiting::Choices &&
                   static_cast<std::size_t>(action.number) <= session.Ui().Choices().size();
        case Kind::Yes:
        case Kind::No: return waiting == Waiting::Question;
        case Kind::Close: return waiting == Waiting::Message;
        case Kind::Wait: return true;
    }
    return false;
}

// The frames the action lets pass before the next one is considered.
int Apply(const ReaderAction& action, PlayerSession& session) {
    switch (action.kind) {
        case Kind::Tap: session.Tap(1); break;
        case Kind::Taps: session.Tap(action.number); break;
        case Kind::Choose: session.Ui().Choose(static_cast<std::size_t>(action.number)); break;
        case Kind::Yes: session.Ui().Answer(true); break;
        case Kind::No: session.Ui().Answer(false); break;
        case Kind::Close: session.Ui().CloseMessage(); break;
        // Rounded to the nearest frame: 0.5 s gives 15 frames, 0.01 s gives 0. The parser's limit
        // of 86400 s gives 2592000, well within an int.
        case Kind::Wait: return static_cast<int>(std::lround(action.seconds * kFramesPerSecond));
    }
    return 0;
}

}  // namespace

int RunScript(PlayerSession& session, const std::vector<ReaderAction>& actions, std::ostream& err,
              const std::function<void()>& afterFrame) {
    std::size_t next = 0;
    // Counted down once a frame: with 2, the next frame only counts and the one after it may take
    // an action. Both 0 and 1 let the very next frame act.
    int framesToLet = 0;
    int framesWithoutWait = 0;
    const auto doesNotFit = [&err](const ReaderAction& action) {
        err << "script line " << action.line << ": " << action.text << " does not fit\n";
        return 2;
    };
    while (true) {
        session.Frame();
        afterFrame();
        if (const auto& stopped = session.Stopped()) {
            err << "quillane-player: " << *stopped << '\n';
            return 1;
        }
        // Nothing is left to act on after the end.
        if (session.ChapterEnded()) return next < actions.size() ? doesNotFit(actions[next]) : 0;
        // A wait of n frames ends with the n-th frame after it, which may take an action.
        if (framesToLet > 0 && --framesToLet > 0) continue;
        // Frames spent on waits or pending taps leave the loop before the stuck counter below, so
        // they neither raise nor reset it.
        if (session.TapsPending() > 0) continue;

        const Waiting waiting = session.WhatWaits();
        if (waiting == Waiting::Nothing) {
            // The limit is 18000 frames, 600 s of story time at 30 a second; the frame after that
            // ends the run.
            if (++framesWithoutWait > kMaxFramesWithoutWait) {
                err << "quillane-player: the story has not waited for the reader in "
                    << kMaxFramesWithoutWait / kFramesPerSecond << " s; stopped\n";
                session.SaveAndLeave();
                return 1;
            }
            continue;
        }
        framesWithoutWait = 0;
        // Looked at only once the story waits again, so what the last action led to is still
        // played out before leaving.
        if (next == actions.size()) {
            session.SaveAndLeave();
            return 0;
        }
        const ReaderAction& action = actions[next++];
        if (!Fits(action, waiting, session)) return doesNotFit(action);
        framesToLet = Apply(action, session);
        // An action can end the chapter at once; without this check another frame would run first.
        // Actions left over make the first of them the one that does not fit.
        if (session.ChapterEnded()) return next < actions.size() ? doesNotFit(actions[next]) : 0;
    }
}

}  // namespace Quillane::Tools
