#pragma once

#include "host/Component.h"
#include "host/Handle.h"
#include "media/EngineVideoPlayer.h"

#include <functional>

namespace Quillane::Player {

// Waits beside an EngineVideoPlayer for the end of its preparation and calls back once:
// when the player is prepared, or after it reported an error (which is logged).
class VideoPrepareWaiter final : public Host::Component {
public:
    explicit VideoPrepareWaiter(std::function<void()> callback) : callback_(std::move(callback)) {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnError(const std::string& message);
    void Finish();

    std::function<void()> callback_;
    Host::Handle<EngineVideoPlayer> player_;
};

}  // namespace Quillane::Player
