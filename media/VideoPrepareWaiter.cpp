/*
 * Polls the player in Update until it is prepared, while an error handler covers the failing case.
 * Both paths end in Finish, which hands out the callback at most once. The handler holds a bare
 * this, so both paths and OnDestroy take it off the player.
 */
#include "media/VideoPrepareWaiter.h"

#include "host/GameObject.h"
#include "host/Log.h"

namespace Quillane::Player {

void VideoPrepareWaiter::Start() {
    player_ = Object().GetComponent<EngineVideoPlayer>();
    if (EngineVideoPlayer* player = player_.Get()) {
        player->SetErrorHandler([this](const std::string& message) { OnError(message); });
    }
}

void VideoPrepareWaiter::Update() {
    EngineVideoPlayer* player = player_.Get();
    if (player && player->IsPrepared()) {
        player->SetErrorHandler({});
        Finish();
        SetEnabled(false);
    }
}

void VideoPrepareWaiter::OnDestroy() {
    if (EngineVideoPlayer* player = player_.Get()) player->SetErrorHandler({});
}

void VideoPrepareWaiter::OnError(const std::string& message) {
    Host::Log::Error("WaitForPrepare " + message);
    if (EngineVideoPlayer* player = player_.Get()) player->SetErrorHandler({});
    Finish();
}

void VideoPrepareWaiter::Finish() {
    // The member is emptied before the call, so a second Finish, such as one from Update after an
    // error, finds nothing to call.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

}  // namespace Quillane::Player
