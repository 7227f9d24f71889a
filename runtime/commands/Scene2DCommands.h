#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/OrderedMap.h"
#include "resources/binary/ValueType.h"
#include "runtime/Command.h"
#include "runtime/Easing.h"
#include "runtime/EasingRecord.h"

// Commands of the 2D scene: objects, the camera, particles and videos.
namespace Quillane::Player::Commands::Scene2D {

// Add the object objectID built from the description descriptionID.
class AddObject : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    std::string descriptionID;
};

class RemoveObject : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
};

// Move an object over time.
class MoveObject : public Command {
    QUILLANE_ABSTRACT_RECORD()

public:
    std::string objectID;
    float time = 0.0f;
    Easing easing = Easing::Linear;
};

// To a position and scale.
class MoveObjectXY : public MoveObject {
    QUILLANE_RECORD()

public:
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

// To an anchor of another object.
class MoveObjectID : public MoveObject {
    QUILLANE_RECORD()

public:
    std::string targetID;
    std::string anchor;
};

// Keep an object on an anchor of another for time.
class FollowObject : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    std::string targetID;
    std::string anchor;
    float time = 0.0f;
};

class AnimateObject : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    std::string animation;
    float time = 0.0f;
};

// Set object variables that choose the object's look.
class SetObjectVars : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    OrderedMap<std::string, std::string> variables;
};

// Tint the object over time.
class SetObjectColor : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float saturation = 1.0f;
    float time = 0.0f;
};

class FlipObject : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
};

// Draw the object in front of the others.
class PushObjectFront : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
};

// Show (or, with outTransition, hide) the object with a transition effect.
class ObjectTransition : public Command,
                         public LegacyCommand,
                         public std::enable_shared_from_this<ObjectTransition> {
    QUILLANE_RECORD()

public:
    // FadeIn and FadeOut are old forms of Fade.
    enum class Type : std::int32_t {
        FadeIn = 0,
        FadeOut = 1,
        Fade = 2,
        Blur = 3,
        Flip = 4,
        PopBottom = 5,
        PopLeft = 6,
        PopRight = 7,
        WipeBottom = 8,
        WipeLeft = 9,
        WipeRight = 10,
    };

    // Turns the old forms into Fade (FadeOut also into an out transition), in place, and
    // returns this command.
    std::shared_ptr<Command> LegacyFix() override;

    std::string objectID;
    float time = 0.0f;
    Type type = Type::Fade;
    bool outTransition = false;
};

const EnumInfo& DescribeEnum(ObjectTransition::Type*);

// A tap on the object continues at nextID.
class SetObjectClickable : public Command {
    QUILLANE_RECORD()

public:
    std::string objectID;
    std::string nextID;
};

// Move the camera over time.
class MoveCamera : public Command {
    QUILLANE_ABSTRACT_RECORD()

public:
    float time = 0.0f;
    Easing easing = Easing::Linear;
};

// To a position and zoom.
class MoveCameraXY : public MoveCamera {
    QUILLANE_RECORD()

public:
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

// To an anchor of an object.
class MoveCameraID : public MoveCamera {
    QUILLANE_RECORD()

public:
    std::string targetID;
    std::string anchor;
};

// To an anchor of an object, with a zoom.
class MoveCameraIDS : public MoveCameraID {
    QUILLANE_RECORD()

public:
    float scale = 1.0f;
};

// Keep the camera on an anchor of an object for time.
class CameraFollow : public Command {
    QUILLANE_RECORD()

public:
    std::string targetID;
    std::string anchor;
    float time = 0.0f;
};

// Shake the named layers.
class ShakeCamera : public Command {
    QUILLANE_RECORD()

public:
    std::vector<std::string> layers;
    float amountX = 0.0f;
    float amountY = 0.0f;
    float time = 0.0f;
};

// Tint the named layers over time.
class CameraColor : public Command {
    QUILLANE_RECORD()

public:
    std::vector<std::string> layers;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float saturation = 1.0f;
    float time = 0.0f;
};

// Start a particle effect in a layer; rotation in degrees.
class Particles : public Command {
    QUILLANE_RECORD()

public:
    std::string path;
    std::string atlasPath;
    std::string emitter;
    std::string layer;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    float rotation = 0.0f;
};

// Play a video in a layer.
class Video : public Command {
    QUILLANE_RECORD()

public:
    std::string path;
    std::string layer;
};

}  // namespace Quillane::Player::Commands::Scene2D
