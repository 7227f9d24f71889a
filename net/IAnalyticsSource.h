#pragma once

#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {

// Where the API client finds the pending usage records that ride along with the login and
// user-status calls, and where it reports what the server did with them.
class IAnalyticsSource {
public:
    virtual ~IAnalyticsSource() = default;
    virtual bool HasPendingAnalytics() = 0;
    // The JSON text of the pending records, put into the analytics sub-request.
    virtual std::string GetAnalyticsPayload() = 0;
    // Ids of the records the server accepted; they leave the queue.
    virtual void AcknowledgeAnalytics(const std::vector<std::string>& ids) = 0;
    // The server asked the client to stop sending analytics.
    virtual void DisableAnalytics() = 0;
};

}  // namespace Quillane::Player::DramaApp
