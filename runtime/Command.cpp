/*
 * Supplies new command ids and the record declarations of the three abstract command classes. The
 * declared base links are what CommandTable and CommandAs follow when an entry takes derived
 * classes.
 */
#include "runtime/Command.h"

#include "host/IdSource.h"
#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player {

// Ids come from the host so that a test can make them deterministic.
std::string Command::NewId() {
    return Host::IdSource::Current().NewId();
}

const TypeInfo& Command::StaticType() {
    static const TypeInfo type = RecordDeclaration<Command>("Quillane.Player.Command")
                                     .Field<&Command::id>("id")
                                     .Field<&Command::startTime>("startTime")
                                     .Build();
    return type;
}

// Adds no field of its own; it is there so that commands can be recognised by this base.
const TypeInfo& MetaCommand::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<MetaCommand, Command>("Quillane.Player.MetaCommand").Build();
    return type;
}

// The preprocessor finds the waits of a state through this type, so a wait declared without it
// would not end a stretch of lines.
const TypeInfo& BlockingCommand::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<BlockingCommand, Command>("Quillane.Player.BlockingCommand").Build();
    return type;
}

}  // namespace Quillane::Player
