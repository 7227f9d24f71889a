#pragma once

#include "app/LocalUserSettings.h"
#include "host/Host.h"
#include "host/StepHandle.h"

namespace Quillane::Player::DramaApp {

// Applies each settings change to the story engine at once and writes "cfg.dat" one second
// after the last change, so a run of slider moves is written once. The settings and the
// store must outlive the writer.
class SettingsWriter {
public:
    static constexpr float kDelaySeconds = 1.0f;

    SettingsWriter(Host::Host& host, LocalUserSettings& settings, UserDataStore& store)
        : host_(host), settings_(settings), store_(store) {}
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // The settings changed: the engine gets them now, the file a second after the last call.
    void Changed();
    // Writes now, without waiting, when a write is pending (pause and quit must not lose it).
    bool Flush();
    bool IsPending() const { return !pending_.IsDone(); }

private:
    Host::Step WriteAfterDelay();

    Host::Host& host_;
    LocalUserSettings& settings_;
    UserDataStore& store_;
    Host::StepHandle pending_;
};

}  // namespace Quillane::Player::DramaApp
