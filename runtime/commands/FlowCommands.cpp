/*
 * Describes the flow commands as record types, pairing each member with the quoted name it goes
 * by. The descriptions are function-local statics, built when first asked for and then shared. A
 * member pointer is checked by the compiler but the quoted name is not, so renaming a member
 * leaves its string unchanged.
 */
#include "runtime/commands/FlowCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands {

const TypeInfo& Jump::StaticType() {
    static const TypeInfo type = RecordDeclaration<Jump, Command>("Quillane.Player.Commands.Jump")
                                     .Field<&Jump::nextID>("nextID")
                                     .Build();
    return type;
}

const TypeInfo& Expression::StaticType() {
    static const TypeInfo type = RecordDeclaration<Expression, Command>("Quillane.Player.Commands.Expression")
                                     .Field<&Expression::expression>("expression")
                                     .Build();
    return type;
}

// Both targets are plain string ids, and elseID is a separate field, not a second command.
const TypeInfo& Condition::StaticType() {
    static const TypeInfo type = RecordDeclaration<Condition, Command>("Quillane.Player.Commands.Condition")
                                     .Field<&Condition::condition>("condition")
                                     .Field<&Condition::nextID>("nextID")
                                     .Field<&Condition::elseID>("elseID")
                                     .Build();
    return type;
}

// Based on MetaCommand, unlike the other commands here, because the preprocessor replaces it with
// other commands.
const TypeInfo& Content::StaticType() {
    static const TypeInfo type = RecordDeclaration<Content, MetaCommand>("Quillane.Player.Commands.Content")
                                     .Field<&Content::speaker>("speaker")
                                     .Field<&Content::text>("text")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Commands
