#include "app/ClientAnalyticsBridge.h"

namespace Quillane::Player::DramaApp {

bool ClientAnalyticsBridge::HasPendingAnalytics() {
    return queue_ && queue_->HasData();
}

std::string ClientAnalyticsBridge::GetAnalyticsPayload() {
    return queue_ ? queue_->GetPayload() : std::string();
}

void ClientAnalyticsBridge::AcknowledgeAnalytics(const std::vector<std::string>& ids) {
    if (queue_) queue_->Remove(std::set<std::string>(ids.begin(), ids.end()));
}

void ClientAnalyticsBridge::DisableAnalytics() {
    if (queue_) queue_->Disable();
}

}  // namespace Quillane::Player::DramaApp
