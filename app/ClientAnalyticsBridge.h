#pragma once

#include "app/IAnalyticsQueue.h"
#include "net/IAnalyticsSource.h"

namespace Quillane::Player::DramaApp {

// The usage queue offered to the API client. The API client may outlive the queue's owner,
// so the owner detaches the bridge before the queue goes; a detached bridge has nothing to
// send and ignores answers.
class ClientAnalyticsBridge : public IAnalyticsSource {
public:
    explicit ClientAnalyticsBridge(IAnalyticsQueue* queue) : queue_(queue) {}

    bool HasPendingAnalytics() override;
    std::string GetAnalyticsPayload() override;
    void AcknowledgeAnalytics(const std::vector<std::string>& ids) override;
    void DisableAnalytics() override;

    void Detach() { queue_ = nullptr; }

private:
    IAnalyticsQueue* queue_;
};

}  // namespace Quillane::Player::DramaApp
