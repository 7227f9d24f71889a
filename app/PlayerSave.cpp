#include "app/PlayerSave.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& PlayerSave::StaticType() {
    // The stored name of the record from before the class was renamed: saves on disk carry it.
    static const TypeInfo type = RecordDeclaration<PlayerSave>("Quillane.Player.DramaApp.LocalSave")
                                     .Field<&PlayerSave::episode>("episode")
                                     .Field<&PlayerSave::chapter>("chapter")
                                     .Field<&PlayerSave::commandId>("commandId")
                                     .Field<&PlayerSave::variables>("variables")
                                     .Field<&PlayerSave::nickname>("nickname")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::DramaApp
