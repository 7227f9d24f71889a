/*
 * Collects usage records in memory, mirrors them to one file and offers the oldest of them as a
 * JSON payload of limited size. The Add methods build a record and pass it to Enqueue, which gives
 * it an id and restarts the delayed file write. Remove takes out records by id and schedules the
 * same write. The vector records is the working queue, and the file serves only to refill it in
 * Load. Milestones bypass the queue and go straight to the attribution service or the log.
 */
#include "app/analytics/Analytics.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/analytics/AnalyticsQueueData.h"
#include "host/Log.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player::DramaApp {
namespace {

constexpr std::string_view kIdCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kPayloadStart = "{\"list\":[";
constexpr std::string_view kPayloadEnd = "]}";

// The types the queue file may hold when it is read back; a new kind of record needs its own line
// here.
const TypeRegistry& QueueRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        types.Add<AnalyticsQueueData>();
        types.Add<MetricsAnalyticsData>();
        types.Add<AssetDownloadAnalyticsData>();
        types.Add<ReviewAnalyticsData>();
        return types;
    }();
    return registry;
}

// The values a and b give "a;b"; an empty list gives an empty text, which goes out as null in the
// JSON.
std::string Joined(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ';';
        text += values[i];
    }
    return text;
}

}  // namespace

// The store is kept by reference and has to outlive this object.
Analytics::Analytics(UserDataStore& store, std::shared_ptr<IAttribution> attribution)
    : store_(store), attribution_(std::move(attribution)) {}

// Meant to run once, from Start: the records in memory are appended to the stored ones, so a
// second call would duplicate those already written.
void Analytics::Load() {
    std::vector<std::shared_ptr<AnalyticsData>> loaded;
    const auto bytes = store_.Read(fileName);
    // A file of exactly fileLimit bytes is still read; one byte more and it is ignored.
    if (bytes && bytes->size() <= static_cast<std::size_t>(fileLimit)) {
        try {
            if (auto queue = BinarySerializer::Deserialize<AnalyticsQueueData>(*bytes, QueueRecords())) {
                // A null first record discards the whole stored queue; nulls further on are merely
                // dropped below.
                if (!queue->records.empty() && queue->records.front()) loaded = std::move(queue->records);
            }
        } catch (const std::exception& error) {
            Host::Log::Warning(std::string("the usage queue is damaged (") + error.what() +
                               "); starting empty");
        }
    }
    // GetPayload and Remove use each record without a test, so no null may enter the queue.
    std::erase(loaded, nullptr);
    // Records made before the file was read stay, after the stored ones.
    loaded.insert(loaded.end(), records.begin(), records.end());
    records = std::move(loaded);
}

// Applies to records made from now on; those already queued keep the episode and chapter they were
// made with. Passing no choices switches the mapping in AddMetric off.
void Analytics::SetContext(std::int32_t episode, std::int32_t chapter, std::optional<Metrics> choices) {
    episodeIndex = episode;
    chapterIndex = chapter;
    choiceMetrics = std::move(choices);
}

void Analytics::AddMetric(std::string_view key, const std::vector<std::string>& values) {
    auto record = std::make_shared<MetricsAnalyticsData>();
    record->episode_id = episodeIndex;
    record->chapter_id = chapterIndex;
    record->key = key;
    record->value = Joined(values);
    // Only a lone value is looked up. Several values stay joined, and a value missing from the
    // table is kept as it is.
    if (choiceMetrics && key == "choice" && values.size() == 1) {
        if (const std::string* mapped = choiceMetrics->Find(values.front())) record->value = *mapped;
    }
    Enqueue(std::move(record));
}

void Analytics::AddAssetDownload(std::int32_t assetCount, std::int32_t milliseconds) {
    auto record = std::make_shared<AssetDownloadAnalyticsData>();
    record->episode_id = episodeIndex;
    record->chapter_id = chapterIndex;
    record->asset_num = assetCount;
    record->ms = milliseconds;
    Enqueue(std::move(record));
}

void Analytics::AddReview(std::int32_t stars) {
    auto record = std::make_shared<ReviewAnalyticsData>();
    record->star = stars;
    Enqueue(std::move(record));
}

void Analytics::TrackLogin() {
    Track("af_login", {});
}

void Analytics::TrackEpisodeCompleted(std::string_view episodeId) {
    Track("g_episode_completed", {{"episodeid", std::string(episodeId)}});
}

void Analytics::TrackChapterCompleted(std::string_view chapterId) {
    Track("g_chapter_completed", {{"chapterid", std::string(chapterId)}});
}

void Analytics::Track(std::string_view event, const IAttribution::Values& values) {
    if (!attribution_) {
        std::string line = "attribution event " + std::string(event);
        for (const auto& [name, value] : values) line += " " + name + "=" + value;
        Host::Log::Info(line);
        return;
    }
    // A failing attribution service is logged here, so it does not interrupt the login or chapter
    // flow that reported the milestone.
    try {
        attribution_->TrackEvent(event, values);
    } catch (const std::exception& error) {
        Host::Log::Error("the attribution event " + std::string(event) + " failed: " + error.what());
    }
}

void Analytics::Enqueue(std::shared_ptr<AnalyticsData> record) {
    if (!record || !enabled) return;
    // An id the record already has is kept. It must be set before queueing, because Remove finds
    // records by it.
    if (record->id.empty()) record->id = NewRecordId();
    records.push_back(std::move(record));
    Write();
}

std::string Analytics::NewRecordId() {
    // The upper bound is inclusive, hence the size less one: indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, kIdCharacters.size() - 1);
    std::string id(8, ' ');
    for (char& c : id) c = kIdCharacters[pick(random_)];
    return id;
}

bool Analytics::HasData() {
    return enabled && !records.empty();
}

std::string Analytics::GetPayload(std::int32_t limit) const {
    // Reserves the two closing characters. Signed 64-bit arithmetic keeps a tiny or negative limit
    // from wrapping to a huge one. The opening takes 9 characters, so a limit of 11 gives an empty
    // list and 10 gives no payload.
    const std::int64_t room =
        static_cast<std::int64_t>(limit) - static_cast<std::int64_t>(kPayloadEnd.size());
    if (room < static_cast<std::int64_t>(kPayloadStart.size())) return {};
    std::string text(kPayloadStart);
    bool first = true;
    for (const auto& record : records) {
        const std::string json = record->ToJson().dump();
        if (json.empty()) continue;
        // Counts the comma before each record but the first: after the opening, two records of 100
        // characters bring the text to 109 and then 210.
        const std::size_t needed = text.size() + (first ? 0 : 1) + json.size();
        // Stops instead of skipping, so the payload is an unbroken run from the oldest record on.
        if (static_cast<std::int64_t>(needed) > room) break;
        if (!first) text += ',';
        text += json;
        first = false;
    }
    text += kPayloadEnd;
    return text;
}

void Analytics::Remove(const std::optional<std::set<std::string>>& ids) {
    if (!ids) return;
    const auto removed =
        std::erase_if(records, [&ids](const auto& record) { return ids->contains(record->id); });
    // Ids that match nothing leave the file alone.
    if (removed > 0) Write();
}

void Analytics::Disable() {
    enabled = false;
}

void Analytics::Write() {
    // Stopping the earlier wait merges a burst of changes into one write, a second after the last
    // of them.
    pendingWrite.Stop();
    pendingWrite = StartStep(WriteLater());
}

Host::Step Analytics::WriteLater() {
    co_await Host::WaitSeconds(kWriteDelaySeconds);
    pendingWrite = {};
    WriteFile();
}

void Analytics::WriteFile() {
    AnalyticsQueueData queue;
    // Copies the pointers, not the records, so trimming below does not touch the live queue yet.
    queue.records = records;
    auto bytes = BinarySerializer::Serialize(queue);
    // A file longer than fileLimit is not read back, which would lose the whole queue: the
    // oldest records go first instead.
    while (bytes && bytes->size() > static_cast<std::size_t>(fileLimit) && !queue.records.empty()) {
        // Estimates how many records to drop from their average size. With 120000 bytes in 1200
        // records and a limit of 100000, the average is 100, the excess 20000 and the drop 201.
        // The added one guarantees progress on each pass, and the loop repeats because sizes vary.
        const std::size_t average = bytes->size() / queue.records.size();
        const std::size_t excess = bytes->size() - static_cast<std::size_t>(fileLimit);
        const std::size_t drop =
            std::min(queue.records.size(), excess / std::max<std::size_t>(average, 1) + 1);
        queue.records.erase(queue.records.begin(), queue.records.begin() + static_cast<std::ptrdiff_t>(drop));
        bytes = BinarySerializer::Serialize(queue);
    }
    if (queue.records.size() < records.size()) {
        Host::Log::Warning("the usage queue outgrew its file; the " +
                           std::to_string(records.size() - queue.records.size()) +
                           " oldest records were dropped");
        // Memory follows the file, so the dropped records are not sent either.
        records = queue.records;
    }
    if (!bytes || !store_.Write(fileName, *bytes)) Host::Log::Warning("the usage queue could not be written");
}

void Analytics::OnApplicationPause(bool paused) {
    if (paused && !pendingWrite.IsDone()) {
        // The waiting step is stopped first, or it would write the file a second time later.
        pendingWrite.Stop();
        WriteFile();
    }
}

void Analytics::OnApplicationQuit() {
    OnApplicationPause(true);
}

}  // namespace Quillane::Player::DramaApp
