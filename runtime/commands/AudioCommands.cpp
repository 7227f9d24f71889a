/*
 * Describes the audio commands as record types: a quoted type name, a base class and the fields
 * that the class itself adds. Each StaticType() fills a function-local static on its first call
 * and hands back that same object afterwards, so callers may keep the reference and no start-up
 * order between source files matters. C++ also makes this first call thread-safe.
 */
#include "runtime/commands/AudioCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::Audio {

// Declared abstract in the header, but still described because the play commands and both StopAll
// commands name it as their base.
const TypeInfo& PlayCommand::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PlayCommand, Command>("Quillane.Player.Commands.Audio.PlayCommand")
            .Field<&PlayCommand::name>("name")
            .Build();
    return type;
}

// Declares only fadeTime, since name belongs to PlayCommand. PlayBGM has a separate fadeTime of
// its own, so a change here doesn't reach it.
const TypeInfo& PlayAmbient::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PlayAmbient, PlayCommand>("Quillane.Player.Commands.Audio.PlayAmbient")
            .Field<&PlayAmbient::fadeTime>("fadeTime")
            .Build();
    return type;
}

const TypeInfo& PlayBGM::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PlayBGM, PlayCommand>("Quillane.Player.Commands.Audio.PlayBGM")
            .Field<&PlayBGM::fadeTime>("fadeTime")
            .Build();
    return type;
}

const TypeInfo& PlaySFX::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PlaySFX, PlayCommand>("Quillane.Player.Commands.Audio.PlaySFX").Build();
    return type;
}

const TypeInfo& PlayVoice::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PlayVoice, PlayCommand>("Quillane.Player.Commands.Audio.PlayVoice").Build();
    return type;
}

// Derives from PlayCommand rather than Command, so the object carries a name although nothing is
// declared here.
const TypeInfo& StopAllSFX::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<StopAllSFX, PlayCommand>("Quillane.Player.Commands.Audio.StopAllSFX").Build();
    return type;
}

const TypeInfo& StopAllVoices::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<StopAllVoices, PlayCommand>("Quillane.Player.Commands.Audio.StopAllVoices").Build();
    return type;
}

const TypeInfo& StopAmbient::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<StopAmbient, Command>("Quillane.Player.Commands.Audio.StopAmbient")
            .Field<&StopAmbient::fadeTime>("fadeTime")
            .Build();
    return type;
}

const TypeInfo& StopBGM::StaticType() {
    static const TypeInfo type = RecordDeclaration<StopBGM, Command>("Quillane.Player.Commands.Audio.StopBGM")
                                     .Field<&StopBGM::fadeTime>("fadeTime")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Commands::Audio
