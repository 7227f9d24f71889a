#pragma once

#include <string>

#include "runtime/Command.h"
#include "runtime/Easing.h"
#include "runtime/EasingRecord.h"

// Transitions between two pictures of the whole scene.
namespace Quillane::Player::Commands::SceneTransition {

// Duration and easing of a transition.
class TransitionCommand : public Command {
    QUILLANE_RECORD()

public:
    float time = 0.0f;
    Easing easing = Easing::Linear;
};

// Fade through a colour.
class Fade : public TransitionCommand {
    QUILLANE_RECORD()

public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// Cross-blend.
class Blend : public TransitionCommand {
    QUILLANE_RECORD()
};

// Through a mask picture; soft is the softness of its edge.
class Mask : public TransitionCommand {
    QUILLANE_RECORD()

public:
    std::string maskTexture;
    float soft = 0.0f;
};

class PageCurl : public TransitionCommand {
    QUILLANE_RECORD()
};

class WaterDrop : public TransitionCommand {
    QUILLANE_RECORD()
};

class Zoom : public TransitionCommand {
    QUILLANE_RECORD()
};

// An effect chosen by shader name.
class Shader : public TransitionCommand {
    QUILLANE_RECORD()

public:
    std::string name;
};

}  // namespace Quillane::Player::Commands::SceneTransition
