#include "app/SaveData.h"

#include "host/TextCase.h"
#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& SaveData::StaticType() {
    static const TypeInfo type = RecordDeclaration<SaveData>("Quillane.Player.DramaApp.SaveData")
                                     .Field<&SaveData::nickName>("nickName")
                                     .Field<&SaveData::episodeId>("episodeId")
                                     .Field<&SaveData::chapterId>("chapterId")
                                     .Field<&SaveData::commandId>("commandId")
                                     .Field<&SaveData::variables>("variables")
                                     .Field<&SaveData::variablesInit>("variablesInit")
                                     .Build();
    return type;
}

bool SaveData::Compare(const SaveData* other) const {
    if (!other) return false;
    const auto same = [](const std::string& a, const std::string& b) {
        return Host::TextCase::Lower(a) == Host::TextCase::Lower(b);
    };
    return same(commandId, other->commandId) && same(chapterId, other->chapterId) &&
           same(episodeId, other->episodeId) && same(nickName, other->nickName);
}

}  // namespace Quillane::Player::DramaApp
