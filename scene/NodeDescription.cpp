#include "scene/NodeDescription.h"

#include "host/IdSource.h"
#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Scene2DNodes {

NodeDescription::NodeDescription() : id(Host::IdSource::Current().NewId()) {}

const TypeInfo& NodeDescription::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<NodeDescription>("Quillane.Player.Scene2DNodes.NodeDescription")
            .Field<&NodeDescription::id>("id")
            .Build();
    return type;
}

}  // namespace Quillane::Player::Scene2DNodes
