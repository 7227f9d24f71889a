#include "tools/player/WindowRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/player/ReaderKeys.h"

namespace Quillane::Tools {
namespace {

// What one window event asks for: nothing, a key of the reader's, or to quit.
std::optional<char> KeyOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return 'q';
    if (event.type != SDL_KEYDOWN) return std::nullopt;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE) return 'q';
    if (key == SDLK_KP_ENTER) return '\r';
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    if (key > 0 && key < 128) return static_cast<char>(key);
    return std::nullopt;
}

// A click in window coordinates (origin top left) to a tap on the screen (origin bottom left).
void TapAtClick(PlayerSession& session, const SDL_MouseButtonEvent& click) {
    SDL_Window* window = SDL_GetWindowFromID(click.windowID);
    int width = 0;
    int height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    const Host::Graphics& graphics = session.GetGraphics();
    const float sx =
        width > 0 ? static_cast<float>(graphics.ScreenWidth()) / static_cast<float>(width) : 1.0f;
    const float sy =
        height > 0 ? static_cast<float>(graphics.ScreenHeight()) / static_cast<float>(height) : 1.0f;
    session.TapAt((static_cast<float>(click.x) + 0.5f) * sx,
                  static_cast<float>(graphics.ScreenHeight()) - (static_cast<float>(click.y) + 0.5f) * sy);
}

}  // namespace

int RunWindow(PlayerSession& session, ConsoleView& view, std::ostream& out,
              const std::function<void()>& afterFrame) {
    Host::Clock& clock = session.GetHost().GetClock();
    clock.UseRealTime();
    out << "Click or Enter/Space: go on   1-9: choose   y/n: answer   a: auto   p: pause   b: backlog   "
           "q/Esc: save and quit\n\n"
        << std::flush;
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
                TapAtClick(session, event.button);
                continue;
            }
            // Escape closes what is open on the story screen before it leaves.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat &&
                session.CloseTopWindow())
                continue;
            const auto key = KeyOf(event);
            if (key && HandleReaderKey(*key, session, view) == KeyResult::Quit) {
                session.SaveAndLeave();
                out << "\n(saved)\n" << std::flush;
                return 0;
            }
        }
        const double wait = clock.SecondsUntilNextFrame();
        if (wait > 0.0) {
            SDL_Delay(static_cast<Uint32>(std::clamp(std::lround(wait * 1000.0), 0L, 100L)));
            if (clock.SecondsUntilNextFrame() > 0.0) continue;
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
