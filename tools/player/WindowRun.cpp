#include "tools/player/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "host/graphics/SdlInputSource.h"
#include "tools/player/LeaveStory.h"
#include "tools/player/ReaderKeys.h"

namespace Quillane::Tools {
namespace {

// The longest sleep between looks at the clock.
constexpr double kMostSleep = 0.1;

}  // namespace

int RunWindow(PlayerSession& session, ConsoleView& view, std::ostream& out,
              const std::function<void()>& afterFrame) {
    const std::unique_ptr<Host::SdlInputSource> window =
        Host::SdlInputSource::ForDevice(session.GetGraphics().Device());
    if (!window) {
        out << "quillane-player: the story is not drawn into a window\n" << std::flush;
        return 1;
    }
    Host::Clock& clock = session.GetHost().GetClock();
    clock.UseRealTime();
    out << "Click or Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause   b: backlog   "
           "q/Esc: save and quit\n\n"
        << std::flush;
    bool quit = false;
    const PlayerSession::ReaderInput reader = [&](Host::Input& input) {
        window->Fill(input);
        // A click is a tap where it lands, and only a click reaches the drawn widgets.
        if (input.PrimaryDown()) session.TapAt(input.PointerX(), input.PointerY());
        // Escape closes what is open on the story screen before it leaves.
        if (input.KeyDown(Host::Key::Escape) && !session.CloseTopWindow()) input.RequestQuit();
        if (HandleReaderInput(input, session, view) == KeyResult::Quit) quit = true;
    };
    while (true) {
        const double wait = clock.SecondsUntilNextFrame();
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(wait, kMostSleep)));
            continue;
        }
        session.Frame(reader);
        afterFrame();
        if (quit) return LeaveStory(session, out);
        // As in the terminal: a story that can not go on says why and ends the run.
        if (const auto& stopped = session.Stopped()) {
            out << "\nquillane-player: " << *stopped << '\n' << std::flush;
            return 1;
        }
        if (session.ChapterEnded()) {
            out << std::flush;
            return 0;
        }
    }
}

}  // namespace Quillane::Tools
