#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/PlayerSave.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/ScriptVariables.h"

namespace Quillane::Player::DramaApp {

// The local save of one story in the user data store: read once when the story starts,
// changed at every save point and written at once.
class SaveKeeper {
public:
    // The file of the save in the store.
    static constexpr std::string_view kName = "localsave";
    // The variable that holds the reader's name; it is set at every start, never saved.
    static constexpr std::string_view kPlayerVariable = "player";

    explicit SaveKeeper(UserDataStore& store) : store_(store) {}

    // Reads the save; a missing one is a fresh save, a damaged one too (logged; the file
    // stays as it is until the next save point replaces it).
    void Read();
    // Writes the save as it stands; false when the store refused.
    bool Write();

    // The reader went on to commandId: it becomes the save point, with the variables as
    // they are now (without the reader's name); then the save is written.
    bool RecordSavePoint(std::string_view commandId, const VariableTable& variables);
    // The command id to resume at, or none.
    std::optional<std::string> SavedCommandId() const;
    void ClearCommandId() { save_.commandId.clear(); }

    PlayerSave& Save() { return save_; }
    const PlayerSave& Save() const { return save_; }

private:
    UserDataStore& store_;
    PlayerSave save_;
};

}  // namespace Quillane::Player::DramaApp
