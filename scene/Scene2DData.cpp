/*
 * Ties the members of the scene data record to the class and field names it is declared under.
 */
#include "scene/Scene2DData.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Drama {

const TypeInfo& Scene2DData::StaticType() {
    // Built once, on the first call; a member can be renamed here without touching its string.
    static const TypeInfo type = RecordDeclaration<Scene2DData>("Quillane.Player.Drama.Scene2DData")
                                     .Field<&Scene2DData::width>("width")
                                     .Field<&Scene2DData::height>("height")
                                     .Field<&Scene2DData::layers>("layers")
                                     .Field<&Scene2DData::descriptions>("descriptions")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Drama
