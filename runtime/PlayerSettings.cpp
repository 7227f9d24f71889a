/*
 * Declares the settings record's type name and the names its fields go by.
 */
#include "runtime/PlayerSettings.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player {

const TypeInfo& PlayerSettings::StaticType() {
    // Built on the first call and shared by later ones; the member pointers bind each name to its
    // field at compile time.
    static const TypeInfo type = RecordDeclaration<PlayerSettings>("Quillane.Player.PlayerSettings")
                                     .Field<&PlayerSettings::volume>("volume")
                                     .Field<&PlayerSettings::textBoxAlpha>("textBoxAlpha")
                                     .Field<&PlayerSettings::textSpeed>("textSpeed")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player
