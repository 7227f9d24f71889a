#include "scene/LayerDescription.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player {

const TypeInfo& LayerDescription::StaticType() {
    static const TypeInfo type = RecordDeclaration<LayerDescription>("Quillane.Player.LayerDescription")
                                     .Field<&LayerDescription::name>("name")
                                     .Field<&LayerDescription::influence>("influence")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player
