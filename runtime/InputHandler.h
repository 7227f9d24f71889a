#pragma once

namespace Quillane::Player {

// A module that takes taps. The engine offers each tap to its input handlers in registry
// order until one takes it.
class InputHandler {
public:
    virtual ~InputHandler() = default;
    // While any handler blocks, taps reach no handler at all.
    virtual bool IsBlockingInput() = 0;
    // A tap at x, y in screen pixels (origin bottom left), or at (-1, -1) for a requested
    // click; true when the handler took it.
    virtual bool OnInput(float x, float y, int screenWidth, int screenHeight) = 0;

protected:
    InputHandler() = default;
    InputHandler(const InputHandler&) = default;
    InputHandler& operator=(const InputHandler&) = default;
};

}  // namespace Quillane::Player
