#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/IAnalyticsQueue.h"
#include "app/analytics/AnalyticsData.h"
#include "app/analytics/IAttribution.h"
#include "host/Component.h"
#include "host/Step.h"
#include "host/StepHandle.h"
#include "resources/userdata/UserDataStore.h"

namespace Quillane::Player::DramaApp {

// The app's usage records: a queue kept in "anl.dat" that rides along with server requests
// and leaves it when the server acknowledges the ids, plus the milestones told to the
// attribution service. The queue file is rewritten one second after the last change, and at
// once when the app pauses or quits with a rewrite pending.
class Analytics final : public Host::Component, public IAnalyticsQueue {
public:
    static constexpr float kWriteDelaySeconds = 1.0f;

    // Without an attribution service the milestones are only logged.
    explicit Analytics(UserDataStore& store, std::shared_ptr<IAttribution> attribution = nullptr);

    // Reads the queue file; a damaged one, or one longer than fileLimit, gives an empty queue.
    void Load();

    void SetContext(std::int32_t episode, std::int32_t chapter, std::optional<Metrics> choices) override;
    // A metric with its values joined by ";". A "choice" with one value the chapter's choice
    // table knows is counted under the table's value.
    void AddMetric(std::string_view key, const std::vector<std::string>& values);
    void AddAssetDownload(std::int32_t assetCount, std::int32_t milliseconds);
    void AddReview(std::int32_t stars);

    void TrackLogin();
    void TrackEpisodeCompleted(std::string_view episodeId);
    void TrackChapterCompleted(std::string_view chapterId);

    // Queues the record while collecting is on.
    void Enqueue(std::shared_ptr<AnalyticsData> record);
    // Restarts the delayed rewrite of the queue file.
    void Write();

    bool HasData() override;
    std::string GetPayload() override { return GetPayload(payloadLimit); }
    // {"list":[...]} with the oldest records that fit in limit characters; empty when not even
    // the frame fits.
    std::string GetPayload(std::int32_t limit) const;
    void Remove(const std::optional<std::set<std::string>>& ids) override;
    void Disable() override;

    std::string fileName = "anl.dat";
    std::int32_t payloadLimit = 10000;
    std::int32_t fileLimit = 100000;
    std::vector<std::shared_ptr<AnalyticsData>> records;
    bool enabled = true;
    Host::StepHandle pendingWrite;
    std::int32_t episodeIndex = 0;
    std::int32_t chapterIndex = 0;
    std::optional<Metrics> choiceMetrics;

protected:
    void Start() override { Load(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Host::Step WriteLater();
    void WriteFile();
    std::string NewRecordId();
    void Track(std::string_view event, const IAttribution::Values& values);

    UserDataStore& store_;
    std::shared_ptr<IAttribution> attribution_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Quillane::Player::DramaApp
