#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {

enum class Key : std::uint8_t {
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// The key a typed character stands for: digits, letters of either case, space, and
// line ends as Return. The terminal player feeds its keys through this.
std::optional<Key> KeyFromChar(char c);

// What the reader did, as of the current frame. A plain holder: the host clears the
// per-frame edges at the start of every frame and then lets its input source (the
// window, the terminal, a test) fill in what happened. Positions are pixels with the
// origin at the bottom left of the screen.
class Input {
public:
    // Clears what happened in the previous frame; positions, held state and screen
    // size carry over.
    void BeginFrame();

    void SetScreenSize(int width, int height);
    void MovePointer(float x, float y);
    // A press (a click or a touch) at x, y: down this frame, held until released.
    void PressPrimary(float x, float y);
    void ReleasePrimary();
    void PressKey(Key key);
    // Text the reader typed this frame, UTF-8, added in the order typed. Keys that edit
    // text (Backspace, Return, the arrows) come as keys, not as text.
    void TypeText(std::string_view utf8);
    // The reader asked to leave this frame (closed the window, Ctrl-C in the terminal).
    void RequestQuit() { quitRequested_ = true; }

    float PointerX() const { return pointerX_; }
    float PointerY() const { return pointerY_; }
    bool PrimaryDown() const { return primaryDown_; }
    bool PrimaryHeld() const { return primaryHeld_; }
    bool KeyDown(Key key) const { return keysDown_.test(static_cast<std::size_t>(key)); }
    bool AnyKeyDown() const { return keysDown_.any(); }
    const std::string& TypedText() const { return typed_; }
    bool QuitRequested() const { return quitRequested_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

private:
    float pointerX_ = 0.0f;
    float pointerY_ = 0.0f;
    bool primaryDown_ = false;
    bool primaryHeld_ = false;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysDown_;
    std::string typed_;
    bool quitRequested_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace Quillane::Host
