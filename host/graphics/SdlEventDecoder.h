#pragma once

#include "host/Input.h"
#include "host/Vector.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Quillane::Host {

// Where a window's points land: its size in the units of SDL's mouse events, and the size
// in pixels of what its context draws into (larger on a high-density display). The screen
// is drawn from the drawable's bottom left corner, one screen pixel to a drawable pixel.
struct WindowGeometry {
    int width = 0;
    int height = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
};

// Turns SDL events into Input: the left button or the first finger is the primary press,
// at the screen pixel under it (origin bottom left); keys the reader uses go down (held
// keys repeat); typed text is added as typed; closing the window asks to quit. The mouse
// events SDL makes up from touches are left out, the touches themselves count.
class SdlEventDecoder {
public:
    void Decode(const SDL_Event& event, const WindowGeometry& geometry, Input& input);

    // A point in window units (origin top left) to a screen pixel's centre.
    static Vector2 WindowToScreen(float x, float y, const WindowGeometry& geometry);

private:
    std::optional<std::int64_t> finger_;
};

}  // namespace Quillane::Host
