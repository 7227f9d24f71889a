#pragma once

#include "resources/userdata/UserDataStore.h"
#include "runtime/PlayerSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The reader's device settings, "cfg.dat" in the user data store: the player settings, the
// chosen language and the review prompt's state.
class LocalUserSettings : public PlayerSettings {
    QUILLANE_RECORD()

public:
    static constexpr std::string_view kFileName = "cfg.dat";

    // Language code chosen by the reader or by the start-up; empty: none.
    std::string language;
    // Unix seconds of the last review-prompt check.
    std::int32_t lastAskedForReviewTime = 0;
    // The reader gave the best rating, so the prompt is not shown again.
    bool userReviewedAsPerfect = false;
    // The user-data name the record was read under.
    std::string fileName;

    // The record stored under name, or the defaults when there is none or it is unreadable;
    // fileName is name either way. The first form reads from the current context's store.
    static LocalUserSettings Read(std::string_view name);
    static LocalUserSettings Read(const UserDataStore& store, std::string_view name);

    // Writes the record under fileName; false on any error.
    bool Write() const;
    bool Write(UserDataStore& store) const;
};

}  // namespace Quillane::Player::DramaApp
