#include "tools/app/AppTerminalRun.h"

#include "tools/app/AppWindows.h"
#include "ui/ModalWindow.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace Quillane::Tools {
namespace {

using Window = AppAction::Window;

constexpr double kFrameSeconds = 1.0 / 30.0;

// The window action of a key, None when the key is not one.
AppAction WindowAction(char key) {
    AppAction action;
    switch (key) {
        case '\r':
        case '\n':
        case ' ': action.window = Window::Ok; break;
        case 27:
        case 'x': action.window = Window::Cancel; break;
        case 'c': action.window = Window::Continue; break;
        case 'l': action.window = Window::List; break;
        case 'e': action.window = Window::RestartEpisode; break;
        default:
            if (key >= '1' && key <= '9') {
                action.window = Window::Pick;
                action.number = key - '0';
            }
    }
    return action;
}

void AnswerWindow(char key, Player::UI::ModalWindow& window) {
    AppAction action = WindowAction(key);
    if (key == 'r') {
        // The chapter end restarts the chapter, the story end too.
        action.window = Window::Restart;
        if (!AppWindows::Fits(action, window)) action.window = Window::RestartChapter;
    }
    if (action.window != Window::None && AppWindows::Fits(action, window)) AppWindows::Apply(action, window);
}

}  // namespace

int RunAppTerminal(AppSession& session, KeySource& keys, std::ostream& out,
                   const std::function<void()>& afterFrame) {
    Player::UI::ModalWindow* shown = nullptr;
    while (!keys.StopWanted()) {
        session.Frame();
        afterFrame();
        Player::UI::ModalWindow* top = session.Windows().Top();
        if (top && top != shown) {
            out << "[" << AppWindows::KindOf(*top) << "] " << AppWindows::TextOf(*top) << '\n';
            const auto options = AppWindows::OptionsOf(*top);
            for (std::size_t i = 0; i < options.size(); ++i)
                out << "  " << i + 1 << ") " << options[i] << '\n';
            out << "  keys: Enter OK, Esc cancel, 1-9 pick, c continue, r restart, e restart episode, l "
                   "list\n"
                << std::flush;
        }
        shown = top;
        const auto key = keys.ReadKey(kFrameSeconds);
        if (!key) continue;
        if (*key == 'q' || *key == 3 || *key == 4) break;
        if (top) {
            AnswerWindow(*key, *top);
        } else if (*key == '\r' || *key == '\n' || *key == ' ') {
            session.Tap(1);
        } else if (*key >= '1' && *key <= '9') {
            session.Ui().Choose(static_cast<std::size_t>(*key - '0'));
        } else if (*key == 'y' || *key == 'n') {
            session.Ui().Answer(*key == 'y');
        }
    }
    session.Quit();
    session.Frame();
    return 0;
}

int RunAppWindow(AppSession& session, const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    while (!session.QuitRequested()) {
        const double wait = clock.SecondsUntilNextFrame();
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(wait, 0.1)));
            continue;
        }
        session.Frame();
        afterFrame();
    }
    session.Quit();
    session.Frame();
    return 0;
}

}  // namespace Quillane::Tools
