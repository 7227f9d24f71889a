/*
 * Describes the tapping games and the colour record that one of them holds, using statics built on
 * first use. Both games derive from BlockingCommand and end in the same pair of targets, nextID
 * and failID, which each declares for itself.
 */
#include "runtime/commands/QteCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::QTE {

const TypeInfo& Count::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Count, BlockingCommand>("Quillane.Player.Commands.QTE.Count")
            .Field<&Count::count>("count")
            .Field<&Count::time>("time")
            .Field<&Count::nextID>("nextID")
            .Field<&Count::failID>("failID")
            .Build();
    return type;
}

// The three colours are shared pointers to Color records, so their type has its own description
// below. The spelling Rythm is part of the quoted type name too.
const TypeInfo& Rythm::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Rythm, BlockingCommand>("Quillane.Player.Commands.QTE.Rythm")
            .Field<&Rythm::speed>("speed")
            .Field<&Rythm::width>("width")
            .Field<&Rythm::height>("height")
            .Field<&Rythm::bkgImg>("bkgImg")
            .Field<&Rythm::markX>("markX")
            .Field<&Rythm::markImg>("markImg")
            .Field<&Rythm::frames>("frames")
            .Field<&Rythm::frameColor>("frameColor")
            .Field<&Rythm::framePassColor>("framePassColor")
            .Field<&Rythm::frameFailColor>("frameFailColor")
            .Field<&Rythm::nextID>("nextID")
            .Field<&Rythm::failID>("failID")
            .Build();
    return type;
}

// Names no base in the template arguments, as Color derives straight from Record and is not a
// command. The plus sign in the quoted name marks a type nested in Rythm.
const TypeInfo& Rythm::Color::StaticType() {
    static const TypeInfo type = RecordDeclaration<Color>("Quillane.Player.Commands.QTE.Rythm+Color")
                                     .Field<&Color::r>("r")
                                     .Field<&Color::g>("g")
                                     .Field<&Color::b>("b")
                                     .Field<&Color::a>("a")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Commands::QTE
