/*
 * Builds the two record declarations that tie the stored names of a chapter and its states to
 * their C++ fields, each one built at first use and then shared.
 */
#include "runtime/Chapter.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player {

const TypeInfo& Chapter::StaticType() {
    static const TypeInfo type = RecordDeclaration<Chapter>("Quillane.Player.Chapter")
                                     .Field<&Chapter::id>("id")
                                     .Field<&Chapter::states>("states")
                                     .Build();
    return type;
}

// The plus sign in the stored name marks a nested class.
const TypeInfo& Chapter::CommandState::StaticType() {
    static const TypeInfo type = RecordDeclaration<CommandState>("Quillane.Player.Chapter+CommandState")
                                     .Field<&CommandState::id>("id")
                                     .Field<&CommandState::commands>("commands")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player
