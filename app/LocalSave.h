#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/LocalSaveData.h"
#include "app/SaveData.h"
#include "host/Component.h"
#include "host/Step.h"
#include "host/StepHandle.h"
#include "resources/userdata/UserDataStore.h"

namespace Quillane::Player::DramaApp {

// The reader's save slot of the current language, "<language>/save.data" in the user data
// store: held in memory, written at once or one frame plus two seconds after the last
// change, and merged with the server's save at start-up. Before LoadLocal nothing is
// written. A write that is still waiting is made when the app pauses or quits.
class LocalSave final : public Host::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view kFileName = "save.data";
    static constexpr float kLazyDelaySeconds = 2.0f;
    // Restarted lazy writes that each wait the full delay; the next one writes after a frame.
    static constexpr int kMaxDelayedWrites = 4;

    explicit LocalSave(UserDataStore& store) : store_(store) {}

    // Loads the language's slot (or that of earlier versions, "save.data") and merges the
    // server's save into it: a slot of another user, or one without a save, takes the
    // server's; so does one at another episode or chapter; at the same chapter the local
    // save, which may be further on, stays. Writes nothing itself, except a lazy write
    // still pending for the previous language, which goes to the previous file first.
    void LoadLocal(std::string_view userId, std::string_view language, const SaveData& serverSave);
    // The slot's save; none before LoadLocal.
    std::shared_ptr<SaveData> Current() const { return slot.data; }

    // Moves the position to id and writes, lazily or at once; onSaved runs after the write.
    // A lazy move to the id already stored does nothing.
    void SetCommand(std::string_view id, bool lazy, Action onSaved);
    // Writes one frame and two seconds after the last call; only the last call's onSaved runs.
    void LazySave(Action onSaved);
    // Writes the slot now, taking the story's variables while they are live (below); a
    // pending lazy write is dropped with its action. False when nothing could be written.
    bool WriteNow();
    // Replaces the save and writes it at once, as given: the story's variables are not live
    // again until the save has been played.
    bool SetSave(const SaveData& save);
    // Writes a pending lazy write now and runs its action; nothing when none is pending.
    void Flush();
    bool IsWritePending() const { return writePending_; }

    // Whether writes copy the story engine's variables into the save. Only while a chapter
    // of this save plays: before that the engine's table is empty or another save's.
    void SetVariablesLive(bool live) { variablesLive_ = live; }
    bool VariablesLive() const { return variablesLive_; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Host::Step WriteLater();
    bool Write();

    // Name of the slot in the store; none until LoadLocal, and for a language code that
    // cannot name a folder.
    std::optional<std::string> path;
    LocalSaveData slot;
    Host::StepHandle lazySaveStep;
    int pendingCount = 0;

    UserDataStore& store_;
    Action pendingAction_;
    // Set by a lazy write until the slot is written; the step itself may be stopped first
    // when the host tears the scene down.
    bool writePending_ = false;
    bool variablesLive_ = false;
};

}  // namespace Quillane::Player::DramaApp
