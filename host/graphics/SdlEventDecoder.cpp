/*
 * Translates one SDL event at a time into calls on Input, merging the left mouse button and one
 * tracked finger into a single primary pointer. Positions are scaled from window units to drawable
 * pixels and flipped so that y grows upward. The tracked finger's id is the only state kept
 * between events: it is set on touch down, and until that finger lifts other fingers are ignored.
 */
#include "host/graphics/SdlEventDecoder.h"

#include <SDL.h>

namespace Quillane::Host {
namespace {

// The range cases need Key to number its letters and digits consecutively, as SDL does: SDLK_c
// becomes Key::A + 2. Keys without a match give nullopt and are dropped by Decode.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // SDL numbers the keypad 1-9 then 0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

// A size of zero or less gives a factor of 1, which avoids dividing by zero and keeps points in
// window units.
float Scale(int to, int from) {
    return from > 0 && to > 0 ? static_cast<float>(to) / static_cast<float>(from) : 1.0f;
}

}  // namespace

Vector2 SdlEventDecoder::WindowToScreen(float x, float y, const WindowGeometry& geometry) {
    const float sx = Scale(geometry.drawableWidth, geometry.width);
    const float sy = Scale(geometry.drawableHeight, geometry.height);
    // The half moves the point to the middle of its window unit. In an 800x600 window with a
    // 1600x1200 drawable, (10, 20) becomes (10.5 * 2, 1200 - 20.5 * 2) = (21, 1159).
    return {(x + 0.5f) * sx, static_cast<float>(geometry.height) * sy - (y + 0.5f) * sy};
}

void SdlEventDecoder::Decode(const SDL_Event& event, const WindowGeometry& geometry, Input& input) {
    const auto at = [&geometry](Sint32 x, Sint32 y) {
        return WindowToScreen(static_cast<float>(x), static_cast<float>(y), geometry);
    };
    // A touch's point is a fraction of the window.
    const auto touchAt = [&geometry](const SDL_TouchFingerEvent& touch) {
        // Equals the drawable width when both sizes are positive. On a 1600x1200 drawable a touch
        // at (0.25, 0.25) lands on (400, 900); being a fraction, it needs no half unit added.
        const float width =
            static_cast<float>(geometry.width) * Scale(geometry.drawableWidth, geometry.width);
        const float height =
            static_cast<float>(geometry.height) * Scale(geometry.drawableHeight, geometry.height);
        return Vector2{touch.x * width, height - touch.y * height};
    };
    switch (event.type) {
        case SDL_QUIT: input.RequestQuit(); return;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym)) input.PressKey(*key);
            return;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); return;
        case SDL_MOUSEMOTION: {
            // Without this test a single tap would arrive twice, as a touch and as a mouse.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 point = at(event.motion.x, event.motion.y);
            input.MovePointer(point.x, point.y);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vector2 point = at(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressPrimary(point.x, point.y);
            } else {
                // Moves first, so the release happens where the button went up even if no motion
                // event came before it.
                input.MovePointer(point.x, point.y);
                input.ReleasePrimary();
            }
            return;
        }
        case SDL_FINGERDOWN: {
            if (finger_) return;
            finger_ = event.tfinger.fingerId;
            const Vector2 point = touchAt(event.tfinger);
            input.PressPrimary(point.x, point.y);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // An empty finger_ equals no id, so events are also dropped when no finger is tracked.
            if (finger_ != event.tfinger.fingerId) return;
            const Vector2 point = touchAt(event.tfinger);
            input.MovePointer(point.x, point.y);
            if (event.type == SDL_FINGERUP) {
                // Frees the slot for the next finger that goes down; one already resting on the
                // screen is not taken over.
                finger_.reset();
                input.ReleasePrimary();
            }
            return;
        }
        default: return;
    }
}

}  // namespace Quillane::Host
