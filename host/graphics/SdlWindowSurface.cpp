#include "host/graphics/SdlWindowSurface.h"

#include "host/graphics/GraphicsError.h"

#include <SDL.h>

#include <cstdlib>

namespace Quillane::Host {

SdlWindowSurface::SdlWindowSurface(const std::string& title, int width, int height) {
    // Without a Wayland display only X can show a window; asking for it alone keeps SDL
    // from probing Wayland (which complains on stderr) and from falling back to drivers
    // that show nothing. A driver the user names is left alone.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(std::string("SDL could not start its video: ") + SDL_GetError());
    }
    // Without a display server SDL falls back to drivers that draw nowhere and take no keys:
    // a window there would play unseen. Only a driver that shows windows will do.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver ? driver : "";
    if (driverName.empty() || driverName == "offscreen" || driverName == "dummy" || driverName == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("no display to open a window on (SDL's video driver is '" + driverName +
                            "'); is the X or Wayland server running?");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("SDL could not open a window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("SDL could not make an OpenGL ES 3.0 context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("the window did not open on the " + driverName + " display");
    }
}

SdlWindowSurface::~SdlWindowSurface() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowSurface::Swap() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindowSurface::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace Quillane::Host
