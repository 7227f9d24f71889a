// Window events as the player's input: where clicks and touches land on the screen, which
// keys went down, the typed text, and that all of it lasts one frame.

#include "host/graphics/SdlEventDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

// Motion and button events live in different members of the SDL_Event union, so the position must
// go into the one that matches the type.
SDL_Event Mouse(Uint32 type, Sint32 x, Sint32 y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, not in
// window units as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    // SDL sets repeat to a non-zero value on the key-down events it generates while a key stays
    // held.
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most size - 1 bytes into a zeroed event, so the text stays terminated even when it
    // is cut short.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

// For events that carry nothing but their type, such as SDL_QUIT.
SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// 360 x 640 window units over a 720 x 1280 drawable, as on a display of double density.
constexpr WindowGeometry kDense{360, 640, 720, 1280};
// One window unit per drawable pixel, so expected positions can be read straight from the event.
constexpr WindowGeometry kPlain{720, 1280, 720, 1280};

// Window y runs downwards and screen y upwards, and a click counts as the middle of its window
// unit. On the dense display a click at (90, 160) gives x = 90.5 * 2 = 181 and y = 1280 - 160.5 *
// 2 = 959. When the drawable size is still zero, the window size stands in for it.
TEST(SdlEventDecoderTest, ThePrimaryPressLandsOnTheScreenPixelUnderIt) {
    struct Case {
        const char* name;
        WindowGeometry geometry;
        std::vector<SDL_Event> events;
        // down means that a press began during this frame, and held that it still lasts after the
        // final event. A click released in the same frame is therefore down but not held.
        bool down, held;
        // The last pointer position in screen pixels. It stays at 0, 0 when the events were
        // ignored, as with the right button.
        float x, y;
    };
    // Touches scale directly, without the half unit of the mouse: (0.5, 0.25) on 720 × 1280 gives
    // 360 and 1280 - 320 = 960. Lifting the first finger also moves the pointer, to 180 and 1280 -
    // 960 = 320. A second finger neither moves the pointer nor ends the press. Mouse events marked
    // SDL_TOUCH_MOUSEID are dropped, since SDL makes them from touches that arrive as finger
    // events too.
    const Case cases[] = {
        {"click at the top left", kPlain, {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)}, true, true, 0.5f, 1279.5f},
        {"click at the bottom right",
         kPlain,
         {Mouse(SDL_MOUSEBUTTONDOWN, 719, 1279)},
         true,
         true,
         719.5f,
         0.5f},
        {"click on a dense display",
         kDense,
         {Mouse(SDL_MOUSEBUTTONDOWN, 90, 160)},
         true,
         true,
         181.0f,
         959.0f},
        {"no drawable size yet",
         {720, 1280, 0, 0},
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)},
         true,
         true,
         10.5f,
         1259.5f},
        {"click and release in one frame",
         kPlain,
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEBUTTONUP, 30, 40)},
         true,
         false,
         30.5f,
         1239.5f},
        {"the right button is no press",
         kPlain,
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)},
         false,
         false,
         0,
         0},
        {"the pointer moves without a press",
         kPlain,
         {Mouse(SDL_MOUSEMOTION, 100, 200)},
         false,
         false,
         100.5f,
         1079.5f},
        {"mouse made up from a touch is left out",
         kPlain,
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 50, 60, 0, SDL_TOUCH_MOUSEID)},
         false,
         false,
         0,
         0},
        {"a touch in the middle",
         kDense,
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
         true,
         true,
         360.0f,
         960.0f},
        {"a second finger is not the primary",
         kPlain,
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f),
          Finger(SDL_FINGERUP, 8, 0.0f, 0.0f)},
         true,
         true,
         360.0f,
         640.0f},
        {"the first finger lifted",
         kPlain,
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
          Finger(SDL_FINGERUP, 7, 0.25f, 0.75f)},
         true,
         false,
         180.0f,
         320.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new decoder and Input for each case, so that a finger or button still held at the end
        // of one case cannot affect the next.
        SdlEventDecoder decoder;
        Input input;
        // No BeginFrame comes between the events, so they all belong to a single frame.
        for (const SDL_Event& event : c.events) decoder.Decode(event, c.geometry, input);
        EXPECT_EQ(input.PrimaryDown(), c.down);
        EXPECT_EQ(input.PrimaryHeld(), c.held);
        EXPECT_FLOAT_EQ(input.PointerX(), c.x);
        EXPECT_FLOAT_EQ(input.PointerY(), c.y);
    }
}

TEST(SdlEventDecoderTest, KeysTextAndQuitGoDownForOneFrame) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        // The complete set of keys expected to be down; a key that is not listed must be up.
        std::vector<Key> keys;
        std::string text;
        bool quit;
    };
    // Keypad digits and Enter map to the same keys as the main ones, and a repeat counts as a new
    // press, so holding Backspace goes on deleting. Unmapped keys leave no trace. Typed text is
    // appended in the order it arrives, with multi-byte UTF-8 characters kept whole.
    const Case cases[] = {
        {"letters and digits", {KeyDown(SDLK_q), KeyDown(SDLK_7)}, {Key::Q, Key::Digit7}, "", false},
        {"the keypad's digits and Enter",
         {KeyDown(SDLK_KP_1), KeyDown(SDLK_KP_9), KeyDown(SDLK_KP_0), KeyDown(SDLK_KP_ENTER)},
         {Key::Digit1, Key::Digit9, Key::Digit0, Key::Return},
         "",
         false},
        {"keys that edit text",
         {KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_RETURN), KeyDown(SDLK_LEFT), KeyDown(SDLK_RIGHT)},
         {Key::Backspace, Key::Return, Key::Left, Key::Right},
         "",
         false},
        {"a held key repeats", {KeyDown(SDLK_BACKSPACE, true)}, {Key::Backspace}, "", false},
        {"keys the player has no use for", {KeyDown(SDLK_F1), KeyDown(SDLK_LSHIFT)}, {}, "", false},
        {"typed text in order",
         {Text("\xC3\xA9"), Text("t"), Text("\xC3\xA9")},
         {},
         "\xC3\xA9t\xC3\xA9",
         false},
        {"the window closed", {Of(SDL_QUIT)}, {}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlEventDecoder decoder;
        Input input;
        for (const SDL_Event& event : c.events) decoder.Decode(event, kPlain, input);
        // Goes through the whole enum up to Count, which also catches a key that went down by
        // mistake.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            const Key key = static_cast<Key>(k);
            const bool wanted = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(input.KeyDown(key), wanted) << k;
        }
        EXPECT_EQ(input.TypedText(), c.text);
        EXPECT_EQ(input.QuitRequested(), c.quit);
        // Starting the next frame clears key presses, typed text and the quit request alike, so a
        // caller has to read them before it calls BeginFrame again.
        input.BeginFrame();
        EXPECT_FALSE(input.AnyKeyDown());
        EXPECT_EQ(input.TypedText(), "");
        EXPECT_FALSE(input.QuitRequested());
    }
}

}  // namespace
}  // namespace Quillane::Host
