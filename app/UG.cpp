/*
 * Builds the record's type description once, on first use, naming its two text fields, u and g.
 */
#include "app/UG.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& UG::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<UG>("Quillane.Player.DramaApp.UG").Field<&UG::u>("u").Field<&UG::g>("g").Build();
    return type;
}

}  // namespace Quillane::Player::DramaApp
