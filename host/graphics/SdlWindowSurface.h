#pragma once

#include "host/graphics/GlSurface.h"

#include <string>

struct SDL_Window;

namespace Quillane::Host {

// An SDL2 window with an OpenGL ES 3.0 context, for interactive use. Throws
// GraphicsError when SDL cannot open one.
class SdlWindowSurface final : public GlSurface {
public:
    SdlWindowSurface(const std::string& title, int width, int height);
    ~SdlWindowSurface() override;
    SdlWindowSurface(const SdlWindowSurface&) = delete;
    SdlWindowSurface& operator=(const SdlWindowSurface&) = delete;

    bool HasWindow() const override { return true; }
    void Swap() override;

    SDL_Window* Window() const { return window_; }
    // The size in pixels of what the context draws into.
    void DrawableSize(int& width, int& height) const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Quillane::Host
