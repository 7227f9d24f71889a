/*
 * Describes the scene transitions as record types in statics that are built on first use and then
 * shared. TransitionCommand holds the time and easing, and the concrete transitions derive from it
 * directly, adding fields only where the effect needs more settings.
 */
#include "runtime/commands/SceneTransitionCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::SceneTransition {

// The common base of the transitions below: a field added here belongs to them all, so they must
// not declare time or easing again.
const TypeInfo& TransitionCommand::StaticType() {
    static const TypeInfo type = RecordDeclaration<TransitionCommand, Command>(
                                     "Quillane.Player.Commands.SceneTransition.TransitionCommand")
                                     .Field<&TransitionCommand::time>("time")
                                     .Field<&TransitionCommand::easing>("easing")
                                     .Build();
    return type;
}

// A record type of its own, unrelated to the Fade value of the object transitions. It adds a
// colour without alpha.
const TypeInfo& Fade::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Fade, TransitionCommand>("Quillane.Player.Commands.SceneTransition.Fade")
            .Field<&Fade::r>("r")
            .Field<&Fade::g>("g")
            .Field<&Fade::b>("b")
            .Build();
    return type;
}

// Without a Field call the description adds nothing to TransitionCommand, but the type still needs
// its own name to be told apart from PageCurl, WaterDrop and Zoom, which are just as bare.
const TypeInfo& Blend::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Blend, TransitionCommand>("Quillane.Player.Commands.SceneTransition.Blend").Build();
    return type;
}

const TypeInfo& Mask::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Mask, TransitionCommand>("Quillane.Player.Commands.SceneTransition.Mask")
            .Field<&Mask::maskTexture>("maskTexture")
            .Field<&Mask::soft>("soft")
            .Build();
    return type;
}

const TypeInfo& PageCurl::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PageCurl, TransitionCommand>("Quillane.Player.Commands.SceneTransition.PageCurl")
            .Build();
    return type;
}

const TypeInfo& WaterDrop::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<WaterDrop, TransitionCommand>("Quillane.Player.Commands.SceneTransition.WaterDrop")
            .Build();
    return type;
}

const TypeInfo& Zoom::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Zoom, TransitionCommand>("Quillane.Player.Commands.SceneTransition.Zoom").Build();
    return type;
}

// The effect is chosen by the string in name, so different shaders share this one command type.
const TypeInfo& Shader::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Shader, TransitionCommand>("Quillane.Player.Commands.SceneTransition.Shader")
            .Field<&Shader::name>("name")
            .Build();
    return type;
}

}  // namespace Quillane::Player::Commands::SceneTransition
