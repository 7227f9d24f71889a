/*
 * Holds one save slot in memory and moves it to and from the user data store as a serialized
 * record. LoadLocal has to come first: it picks the file name, reads the slot and settles it
 * against the server's save. Later calls change the slot in place, and both the immediate and the
 * delayed route end in Write, which also clears whatever write was still waiting.
 */
#include "app/LocalSave.h"

#include <exception>
#include <utility>

#include "app/PathPart.h"
#include "host/Log.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"
#include "runtime/Engine.h"

namespace Quillane::Player::DramaApp {
namespace {

constexpr std::string_view kPlayerVariable = "player";

const TypeRegistry& SlotRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        types.Add<LocalSaveData>();
        types.Add<SaveData>();
        return types;
    }();
    return registry;
}

}  // namespace

void LocalSave::LoadLocal(std::string_view userId, std::string_view language, const SaveData& serverSave) {
    // This has to come before path, slot and variablesLive_ change, or the waiting write would put
    // the old slot under the new language's name.
    if (IsWritePending()) WriteNow();
    variablesLive_ = false;
    if (IsSafePathPart(language)) {
        path = std::string(language) + "/" + std::string(kFileName);
    } else {
        Host::Log::Error("the language code \"" + std::string(language) +
                         "\" cannot name a folder; the save is kept in memory only");
        path.reset();
    }

    std::shared_ptr<LocalSaveData> loaded;
    try {
        std::optional<std::vector<std::uint8_t>> bytes;
        if (path) bytes = store_.Read(*path);
        // Also reached when the language gives no path, so an older slot can still be loaded into
        // memory.
        if (!bytes) bytes = store_.Read(kFileName);
        if (bytes) loaded = BinarySerializer::Deserialize<LocalSaveData>(*bytes, SlotRecords());
    } catch (const std::exception& error) {
        Host::Log::Warning(std::string("Unable to load save data ") + error.what());
        loaded.reset();
    }

    LocalSaveData next = loaded ? *loaded : LocalSaveData{};
    const bool samePlace = next.data && next.data->episodeId == serverSave.episodeId &&
                           next.data->chapterId == serverSave.chapterId;
    if (next.userId != userId || !next.data) {
        next.userId = userId;
        next.data = std::make_shared<SaveData>(serverSave);
    } else if (!samePlace) {
        next.data = std::make_shared<SaveData>(serverSave);
    }
    slot = std::move(next);
}

void LocalSave::SetCommand(std::string_view id, bool lazy, Action onSaved) {
    if (!slot.data) return;
    if (lazy && slot.data->commandId == id) return;
    slot.data->commandId = id;
    if (lazy) {
        LazySave(std::move(onSaved));
        return;
    }
    WriteNow();
    if (onSaved) onSaved();
}

void LocalSave::LazySave(Action onSaved) {
    lazySaveStep.Stop();
    pendingAction_ = std::move(onSaved);
    writePending_ = true;
    lazySaveStep = StartStep(WriteLater());
}

Host::Step LocalSave::WriteLater() {
    co_await Host::NextFrame();
    ++pendingCount;
    // Example: four steps that each got past their frame and were then restarted leave the count
    // at 4; the fifth raises it to 5, skips the delay and writes. Write sets it back to 0. A step
    // stopped within its first frame is not counted.
    if (pendingCount <= kMaxDelayedWrites) co_await Host::WaitSeconds(kLazyDelaySeconds);
    // Taken out first because Write empties pendingAction_.
    Action onSaved = std::move(pendingAction_);
    // The write below is this step's own: it must not stop the step that makes it.
    lazySaveStep = {};
    WriteNow();
    if (onSaved) onSaved();
}

bool LocalSave::WriteNow() {
    if (!path) return false;
    if (variablesLive_ && slot.data && Engine::Instance()) {
        // Cleared first so that the save mirrors the engine's table and keeps no variable the
        // engine has since dropped.
        slot.data->variables.clear();
        for (const auto& [name, value] : Engine::GetVariables()) slot.data->variables.Append(name, value);
    }
    return Write();
}

bool LocalSave::SetSave(const SaveData& save) {
    slot.data = std::make_shared<SaveData>(save);
    if (!path) return false;
    return Write();
}

bool LocalSave::Write() {
    pendingCount = 0;
    lazySaveStep.Stop();
    pendingAction_ = nullptr;
    writePending_ = false;
    if (slot.data) {
        // The player variable is kept out of the file; removing it here also covers a save handed
        // in through SetSave.
        slot.data->variables.Remove(kPlayerVariable);
        slot.data->variablesInit.Remove(kPlayerVariable);
    }
    const auto bytes = BinarySerializer::Serialize(slot);
    if (!bytes || !store_.Write(*path, *bytes)) {
        Host::Log::Error("the save could not be written to " + *path);
        return false;
    }
    return true;
}

void LocalSave::Flush() {
    if (!IsWritePending()) return;
    Action onSaved = std::move(pendingAction_);
    WriteNow();
    if (onSaved) onSaved();
}

void LocalSave::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void LocalSave::OnApplicationQuit() {
    Flush();
}

void LocalSave::OnDestroy() {
    Flush();
}

}  // namespace Quillane::Player::DramaApp
