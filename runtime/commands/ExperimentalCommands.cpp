/*
 * Describes the one experimental command as a record type with a single float field, in a static
 * built on the first call and shared by later ones.
 */
#include "runtime/commands/ExperimentalCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::Experimental {

const TypeInfo& TextBoxLeftMargin::StaticType() {
    static const TypeInfo type = RecordDeclaration<TextBoxLeftMargin, Command>(
                                     "Quillane.Player.Commands.Experimental.TextBoxLeftMargin")
                                     .Field<&TextBoxLeftMargin::value>("value")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Commands::Experimental
