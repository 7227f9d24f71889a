#pragma once

#include "resources/binary/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Quillane::Player::DramaApp {

// The usage queue as the server side sees it: what the API client reads and acknowledges
// through ClientAnalyticsBridge, and where the data client says where the reader is.
class IAnalyticsQueue {
public:
    using Metrics = Player::OrderedMap<std::string, std::string>;

    virtual ~IAnalyticsQueue() = default;
    virtual bool HasData() = 0;
    virtual std::string GetPayload() = 0;
    // Drops the records with these ids; none does nothing.
    virtual void Remove(const std::optional<std::set<std::string>>& ids) = 0;
    virtual void Disable() = 0;
    // The context stamped on new records: episode and chapter numbers and the chapter's
    // choice metrics (none when it has none).
    virtual void SetContext(std::int32_t episodeIndex, std::int32_t chapterIndex,
                            std::optional<Metrics> choiceMetrics) = 0;
};

}  // namespace Quillane::Player::DramaApp
