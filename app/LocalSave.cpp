#include "app/LocalSave.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& LocalSave::StaticType() {
    static const TypeInfo type = RecordDeclaration<LocalSave>("Quillane.Player.DramaApp.LocalSave")
                                     .Field<&LocalSave::episode>("episode")
                                     .Field<&LocalSave::chapter>("chapter")
                                     .Field<&LocalSave::commandId>("commandId")
                                     .Field<&LocalSave::variables>("variables")
                                     .Field<&LocalSave::nickname>("nickname")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::DramaApp
