/*
 * Describes the 2D scene's commands as record types and converts the old fade forms of
 * ObjectTransition. Each StaticType() builds its description once, on the first call, and returns
 * the same object from then on; the fields are listed in the order the header declares them. Moves
 * of objects and of the camera form two parallel families, where an abstract base holds the timing
 * and the derived classes add the destination. DescribeEnum() does for the transition kinds what
 * StaticType() does for the classes, and LegacyFix() is the only code here that changes a command.
 */
#include "runtime/commands/Scene2DCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::Scene2D {

const TypeInfo& AddObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<AddObject, Command>("Quillane.Player.Commands.Scene2D.AddObject")
            .Field<&AddObject::objectID>("objectID")
            .Field<&AddObject::descriptionID>("descriptionID")
            .Build();
    return type;
}

const TypeInfo& RemoveObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<RemoveObject, Command>("Quillane.Player.Commands.Scene2D.RemoveObject")
            .Field<&RemoveObject::objectID>("objectID")
            .Build();
    return type;
}

// Holds what the two kinds of move share. A field added here becomes a member of both MoveObjectXY
// and MoveObjectID, whereas FollowObject derives from Command and keeps its own objectID and time.
const TypeInfo& MoveObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveObject, Command>("Quillane.Player.Commands.Scene2D.MoveObject")
            .Field<&MoveObject::objectID>("objectID")
            .Field<&MoveObject::time>("time")
            .Field<&MoveObject::easing>("easing")
            .Build();
    return type;
}

// Adds three fields to the three of MoveObject, so objectID, time and easing must not be listed
// again here.
const TypeInfo& MoveObjectXY::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveObjectXY, MoveObject>("Quillane.Player.Commands.Scene2D.MoveObjectXY")
            .Field<&MoveObjectXY::x>("x")
            .Field<&MoveObjectXY::y>("y")
            .Field<&MoveObjectXY::scale>("scale")
            .Build();
    return type;
}

const TypeInfo& MoveObjectID::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveObjectID, MoveObject>("Quillane.Player.Commands.Scene2D.MoveObjectID")
            .Field<&MoveObjectID::targetID>("targetID")
            .Field<&MoveObjectID::anchor>("anchor")
            .Build();
    return type;
}

// Similar to MoveObjectID but without an easing, because it holds the object on the anchor for a
// time instead of travelling to it.
const TypeInfo& FollowObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<FollowObject, Command>("Quillane.Player.Commands.Scene2D.FollowObject")
            .Field<&FollowObject::objectID>("objectID")
            .Field<&FollowObject::targetID>("targetID")
            .Field<&FollowObject::anchor>("anchor")
            .Field<&FollowObject::time>("time")
            .Build();
    return type;
}

const TypeInfo& AnimateObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<AnimateObject, Command>("Quillane.Player.Commands.Scene2D.AnimateObject")
            .Field<&AnimateObject::objectID>("objectID")
            .Field<&AnimateObject::animation>("animation")
            .Field<&AnimateObject::time>("time")
            .Build();
    return type;
}

// The variables are one map field from string to string, so a single command can set several of
// them on the same object.
const TypeInfo& SetObjectVars::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<SetObjectVars, Command>("Quillane.Player.Commands.Scene2D.SetObjectVars")
            .Field<&SetObjectVars::objectID>("objectID")
            .Field<&SetObjectVars::variables>("variables")
            .Build();
    return type;
}

// The colour is three separate floats with no alpha. With the header's defaults, r, g, b and
// saturation are 1 and time is 0.
const TypeInfo& SetObjectColor::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<SetObjectColor, Command>("Quillane.Player.Commands.Scene2D.SetObjectColor")
            .Field<&SetObjectColor::objectID>("objectID")
            .Field<&SetObjectColor::r>("r")
            .Field<&SetObjectColor::g>("g")
            .Field<&SetObjectColor::b>("b")
            .Field<&SetObjectColor::saturation>("saturation")
            .Field<&SetObjectColor::time>("time")
            .Build();
    return type;
}

const TypeInfo& FlipObject::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<FlipObject, Command>("Quillane.Player.Commands.Scene2D.FlipObject")
            .Field<&FlipObject::objectID>("objectID")
            .Build();
    return type;
}

const TypeInfo& PushObjectFront::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PushObjectFront, Command>("Quillane.Player.Commands.Scene2D.PushObjectFront")
            .Field<&PushObjectFront::objectID>("objectID")
            .Build();
    return type;
}

// The unnamed pointer parameter is never read; its type alone selects this overload, so a null
// pointer of that type will do. The numbers repeat the enumerators in the header, for example Fade
// is 2 in both places, and the two lists must be changed together. FadeIn and FadeOut stay in the
// table so that the old forms still have a name and can reach LegacyFix().
const EnumInfo& DescribeEnum(ObjectTransition::Type*) {
    static const EnumInfo info("Quillane.Player.Commands.Scene2D.ObjectTransition+Type",
                               {
                                   {"FadeIn", 0},
                                   {"FadeOut", 1},
                                   {"Fade", 2},
                                   {"Blur", 3},
                                   {"Flip", 4},
                                   {"PopBottom", 5},
                                   {"PopLeft", 6},
                                   {"PopRight", 7},
                                   {"WipeBottom", 8},
                                   {"WipeLeft", 9},
                                   {"WipeRight", 10},
                               });
    return info;
}

// Rewrites the command itself, so other holders of the same object see the change too. Type
// FadeOut (1) with outTransition false becomes Fade (2) with outTransition true. A second call
// finds Fade, matches neither branch and changes nothing, as do the other kinds, such as Blur.
std::shared_ptr<Command> ObjectTransition::LegacyFix() {
    if (type == Type::FadeOut) {
        type = Type::Fade;
        // The direction was part of the old kind, so it has to move into the flag; without this a
        // FadeOut would turn into a fade that shows the object.
        outTransition = true;
    } else if (type == Type::FadeIn) {
        // Only the kind changes here: outTransition keeps the value it had, which is false by
        // default.
        type = Type::Fade;
    }
    // Shares ownership with the existing pointers instead of making a new command. The object must
    // already be owned by a shared_ptr; for one on the stack this call throws std::bad_weak_ptr.
    return shared_from_this();
}

const TypeInfo& ObjectTransition::StaticType() {
    // This local variable hides the member that is also called type, so the field below needs its
    // qualified name to refer to the member.
    static const TypeInfo type =
        RecordDeclaration<ObjectTransition, Command>("Quillane.Player.Commands.Scene2D.ObjectTransition")
            .Field<&ObjectTransition::objectID>("objectID")
            .Field<&ObjectTransition::time>("time")
            .Field<&ObjectTransition::type>("type")
            .Field<&ObjectTransition::outTransition>("outTransition")
            .Build();
    return type;
}

const TypeInfo& SetObjectClickable::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<SetObjectClickable, Command>("Quillane.Player.Commands.Scene2D.SetObjectClickable")
            .Field<&SetObjectClickable::objectID>("objectID")
            .Field<&SetObjectClickable::nextID>("nextID")
            .Build();
    return type;
}

// The camera's counterpart of MoveObject. It has no objectID, as these commands name no camera.
const TypeInfo& MoveCamera::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveCamera, Command>("Quillane.Player.Commands.Scene2D.MoveCamera")
            .Field<&MoveCamera::time>("time")
            .Field<&MoveCamera::easing>("easing")
            .Build();
    return type;
}

const TypeInfo& MoveCameraXY::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveCameraXY, MoveCamera>("Quillane.Player.Commands.Scene2D.MoveCameraXY")
            .Field<&MoveCameraXY::x>("x")
            .Field<&MoveCameraXY::y>("y")
            .Field<&MoveCameraXY::scale>("scale")
            .Build();
    return type;
}

const TypeInfo& MoveCameraID::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveCameraID, MoveCamera>("Quillane.Player.Commands.Scene2D.MoveCameraID")
            .Field<&MoveCameraID::targetID>("targetID")
            .Field<&MoveCameraID::anchor>("anchor")
            .Build();
    return type;
}

// Extends MoveCameraID, not MoveCamera, so targetID and anchor come from one level up and time and
// easing from two. Only the zoom is new.
const TypeInfo& MoveCameraIDS::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MoveCameraIDS, MoveCameraID>("Quillane.Player.Commands.Scene2D.MoveCameraIDS")
            .Field<&MoveCameraIDS::scale>("scale")
            .Build();
    return type;
}

const TypeInfo& CameraFollow::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<CameraFollow, Command>("Quillane.Player.Commands.Scene2D.CameraFollow")
            .Field<&CameraFollow::targetID>("targetID")
            .Field<&CameraFollow::anchor>("anchor")
            .Field<&CameraFollow::time>("time")
            .Build();
    return type;
}

// The layers are a list of names, so one command can shake several at once, with separate
// strengths for the two axes.
const TypeInfo& ShakeCamera::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<ShakeCamera, Command>("Quillane.Player.Commands.Scene2D.ShakeCamera")
            .Field<&ShakeCamera::layers>("layers")
            .Field<&ShakeCamera::amountX>("amountX")
            .Field<&ShakeCamera::amountY>("amountY")
            .Field<&ShakeCamera::time>("time")
            .Build();
    return type;
}

const TypeInfo& CameraColor::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<CameraColor, Command>("Quillane.Player.Commands.Scene2D.CameraColor")
            .Field<&CameraColor::layers>("layers")
            .Field<&CameraColor::r>("r")
            .Field<&CameraColor::g>("g")
            .Field<&CameraColor::b>("b")
            .Field<&CameraColor::saturation>("saturation")
            .Field<&CameraColor::time>("time")
            .Build();
    return type;
}

// Here the layer is a single string, unlike the lists in ShakeCamera and CameraColor.
const TypeInfo& Particles::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Particles, Command>("Quillane.Player.Commands.Scene2D.Particles")
            .Field<&Particles::path>("path")
            .Field<&Particles::atlasPath>("atlasPath")
            .Field<&Particles::emitter>("emitter")
            .Field<&Particles::layer>("layer")
            .Field<&Particles::x>("x")
            .Field<&Particles::y>("y")
            .Field<&Particles::scale>("scale")
            .Field<&Particles::rotation>("rotation")
            .Build();
    return type;
}

const TypeInfo& Video::StaticType() {
    static const TypeInfo type = RecordDeclaration<Video, Command>("Quillane.Player.Commands.Scene2D.Video")
                                     .Field<&Video::path>("path")
                                     .Field<&Video::layer>("layer")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Commands::Scene2D
