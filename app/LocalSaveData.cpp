/*
 * Describes the save slot to the serializer as a record of two named fields; the description is
 * built on the first call and shared afterwards.
 */
#include "app/LocalSaveData.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& LocalSaveData::StaticType() {
    static const TypeInfo type = RecordDeclaration<LocalSaveData>("Quillane.Player.DramaApp.LocalSaveData")
                                     .Field<&LocalSaveData::userId>("userId")
                                     .Field<&LocalSaveData::data>("data")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::DramaApp
