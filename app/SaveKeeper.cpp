/*
 * Keeps one PlayerSave in memory and moves it between there and the store. Read leaves a usable
 * save even when the file is no good, and Write stores the whole record, so changes made through
 * Save() reach the store with the next write.
 */
#include "app/SaveKeeper.h"

#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"

namespace Quillane::Player::DramaApp {
namespace {

const TypeRegistry& SaveRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        types.Add<PlayerSave>();
        return types;
    }();
    return registry;
}

}  // namespace

void SaveKeeper::Read() {
    // Reset first, so a missing, empty or damaged file leaves the defaults (episode 1, chapter 1)
    // and not an earlier read's values.
    save_ = PlayerSave{};
    const auto bytes = store_.Read(kName);
    if (!bytes) return;
    try {
        if (auto read = BinarySerializer::Deserialize<PlayerSave>(*bytes, SaveRecords())) {
            save_ = *read;
            return;
        }
        Host::Log::Warning("the local save holds no save; starting afresh");
    } catch (const BinaryFormatError& error) {
        Host::Log::Warning(std::string("the local save is damaged (") + error.what() + "); starting afresh");
    }
}

bool SaveKeeper::Write() {
    const auto bytes = BinarySerializer::Serialize(save_);
    if (!bytes || !store_.Write(kName, *bytes)) {
        Host::Log::Warning("the local save could not be written");
        return false;
    }
    return true;
}

bool SaveKeeper::RecordSavePoint(std::string_view commandId, const VariableTable& variables) {
    save_.commandId = commandId;
    // Cleared first, so a variable the engine no longer has does not linger in the save.
    save_.variables.clear();
    for (const auto& [name, value] : variables) {
        if (name != kPlayerVariable) save_.variables.Append(name, value);
    }
    return Write();
}

std::optional<std::string> SaveKeeper::SavedCommandId() const {
    if (save_.commandId.empty()) return std::nullopt;
    return save_.commandId;
}

}  // namespace Quillane::Player::DramaApp
