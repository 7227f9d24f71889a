#include "scene/MissingDescription.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& MissingDescription::StaticType() {
    static const TypeInfo type = RecordDeclaration<MissingDescription, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.MissingDescription")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Scene2DNodes
