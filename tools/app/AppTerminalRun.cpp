/*
 * Runs an AppSession for a person, in the terminal or in the app's own window. Each pass of the
 * terminal loop runs a frame, prints a window that has newly come to the top and takes at most one
 * key, which becomes an AppAction for that window or a direct call for the story. The window loop
 * only paces the frames, as its clicks arrive through the session's input source. Both loops end
 * with Quit and one last frame.
 */
#include "tools/app/AppTerminalRun.h"

#include "host/ui/InputField.h"
#include "tools/app/AppWindows.h"
#include "tools/app/TerminalLineEntry.h"
#include "ui/ModalInput.h"
#include "ui/ModalWindow.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace Quillane::Tools {
namespace {

using Window = AppAction::Window;

// Handed to ReadKey on every pass; the terminal loop has no other wait, so this sets its pace.
constexpr double kFrameSeconds = 1.0 / 30.0;

// The window action of a key, None when the key is not one.
AppAction WindowAction(char key) {
    // Starts as None, and a key without a meaning leaves it so. A digit becomes its own value, '5'
    // - '0' = 5, which suits Pick because options count from 1.
    AppAction action;
    switch (key) {
        case '\r':
        case '\n':
        case ' ': action.window = Window::Ok; break;
        // 27 is the Esc key.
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

// Turns a key into an action and applies it only if the window takes it; any other key is dropped
// without a message. The key r stands for two actions: Restart is tried first and fits the chapter
// end, otherwise RestartChapter is tried, which fits the story end.
void AnswerWindow(char key, Player::UI::ModalWindow& window) {
    AppAction action = WindowAction(key);
    if (key == 'r') {
        // The chapter end restarts the chapter, the story end too.
        action.window = Window::Restart;
        if (!AppWindows::Fits(action, window)) action.window = Window::RestartChapter;
    }
    if (action.window != Window::None && AppWindows::Fits(action, window)) AppWindows::Apply(action, window);
}

// An input window's line once typed: Enter keeps the window's own text when nothing was
// typed, Esc cancels.
void AnswerInput(TerminalLineEntry::State state, const std::string& typed, Player::UI::ModalWindow& window) {
    AppAction action;
    // Cancelled is tested first, so Esc drops text already typed. An empty line becomes Ok, since
    // Input would overwrite the field with nothing.
    action.window = state == TerminalLineEntry::State::Cancelled ? Window::Cancel
                    : typed.empty()                              ? Window::Ok
                                                                 : Window::Input;
    action.text = typed;
    if (AppWindows::Fits(action, window)) AppWindows::Apply(action, window);
}

void ShowWindow(Player::UI::ModalWindow& window, std::ostream& out) {
    out << "[" << AppWindows::KindOf(window) << "] " << AppWindows::TextOf(window) << '\n';
    // Returns before the options and the key list, because here the keys are text.
    if (auto* input = dynamic_cast<Player::UI::ModalInput*>(&window)) {
        const std::string current = input->_inputField ? input->_inputField->Text() : std::string();
        out << "  type the text and Enter";
        if (!current.empty()) out << " (Enter alone keeps \"" << current << "\")";
        out << ", Esc cancel\n> " << std::flush;
        return;
    }
    const auto options = AppWindows::OptionsOf(window);
    // Numbered from 1, so that the number shown is the key to press.
    for (std::size_t i = 0; i < options.size(); ++i) out << "  " << i + 1 << ") " << options[i] << '\n';
    out << "  keys: Enter OK, Esc cancel, 1-9 pick, c continue, r restart, e restart episode, l "
           "list\n"
        << std::flush;
}

}  // namespace

int RunAppTerminal(AppSession& session, KeySource& keys, std::ostream& out,
                   const std::function<void()>& afterFrame) {
    Player::UI::ModalWindow* shown = nullptr;
    TerminalLineEntry line;
    while (!keys.StopWanted()) {
        session.Frame();
        afterFrame();
        Player::UI::ModalWindow* top = session.Windows().Top();
        // Compared with the window of the last pass, so a window is printed once while it stays on
        // top, and again if another one covered it for a time. The typed line is cleared with it,
        // or its rest would end up in the new window.
        if (top && top != shown) {
            ShowWindow(*top, out);
            line.Clear();
        }
        shown = top;
        const auto key = keys.ReadKey(kFrameSeconds);
        if (!key) continue;
        // Ctrl-C and Ctrl-D arrive as the bytes 3 and 4. They are tested before the input window
        // takes its keys, so they end the run from there too.
        if (*key == 3 || *key == 4) break;
        // An input window takes every printable key as text, q too.
        if (top && dynamic_cast<Player::UI::ModalInput*>(top)) {
            const auto state = line.Take(*key, out);
            // While the state is Typing the line is not finished, and the window is left alone.
            if (state != TerminalLineEntry::State::Typing) AnswerInput(state, line.Text(), *top);
            continue;
        }
        if (*key == 'q') break;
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
            // Sleeps in steps of at most 0.1 s and asks the clock again after each: a wait of 0.25
            // s takes about 0.1, 0.1 and 0.05. A sleep that ends early therefore does not bring
            // the frame forward.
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
