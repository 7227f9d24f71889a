#pragma once

#include <memory>
#include <vector>

#include "app/analytics/AnalyticsData.h"
#include "resources/binary/Record.h"

namespace Quillane::Player::DramaApp {

// The stored usage queue, "anl.dat": the records, oldest first, each with its kind.
class AnalyticsQueueData final : public Record {
    QUILLANE_RECORD()

public:
    std::vector<std::shared_ptr<AnalyticsData>> records;
};

}  // namespace Quillane::Player::DramaApp
