/*
 * Maps typed characters to keys and records the input of one frame. BeginFrame has to run before
 * the frame's events are fed in, because it wipes the presses, text and quit request recorded so
 * far.
 */
#include "host/Input.h"

namespace Quillane::Host {

std::optional<Key> KeyFromChar(char c) {
    // Relies on the digits, and below on the letters, being consecutive in Key: '7' gives Digit0 +
    // 7, which is Digit7.
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    switch (c) {
        case ' ': return Key::Space;
        case '\n':
        case '\r': return Key::Return;
        case '\t': return Key::Tab;
        case '\x1b': return Key::Escape;
        case '\b':
        // Terminals send either 0x08 or 0x7f for Backspace.
        case '\x7f': return Key::Backspace;
        default: return std::nullopt;
    }
}

void Input::BeginFrame() {
    primaryDown_ = false;
    keysDown_.reset();
    // clear() keeps the buffer: typing allocates nothing after the first frames.
    typed_.clear();
    quitRequested_ = false;
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void Input::MovePointer(float x, float y) {
    pointerX_ = x;
    pointerY_ = y;
}

void Input::PressPrimary(float x, float y) {
    MovePointer(x, y);
    primaryDown_ = true;
    primaryHeld_ = true;
}

void Input::ReleasePrimary() {
    // primaryDown_ stays set, so a press and release within one frame is still seen as a press.
    primaryHeld_ = false;
}

void Input::PressKey(Key key) {
    keysDown_.set(static_cast<std::size_t>(key));
}

void Input::TypeText(std::string_view utf8) {
    typed_ += utf8;
}

}  // namespace Quillane::Host
