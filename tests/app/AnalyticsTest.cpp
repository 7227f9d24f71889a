/*
 * Tests the analytics queue from adding a record to its upload text, its file and its removal.
 * Records go into an Analytics component on a fixture host; running frames lets its delayed write
 * happen, and the file is then read back through Stored or through a second component on the same
 * store. Upload tests compare GetPayload with text built from the records' own JSON. Milestone
 * events take another path, straight to an attribution service that is replaced here by a
 * recording one.
 */
#include "app/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/analytics/AnalyticsQueueData.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player::DramaApp {
namespace {

// Keeps an event as one line, the name followed by " key=value" for its values, so that a test can
// compare plain strings. With fail set it throws before recording anything.
class RecordingAttribution : public IAttribution {
public:
    void TrackEvent(std::string_view name, const Values& values) override {
        if (fail) throw std::runtime_error("no network");
        std::string line(name);
        for (const auto& [key, value] : values) line += " " + key + "=" + value;
        events.push_back(line);
    }
    std::vector<std::string> events;
    bool fail = false;
};

class AnalyticsTest : public Testing::EngineFixture {
protected:
    // Makes a new component on the same store and loads it, so a second call in one test acts like
    // a restart of the app. The host owns the component.
    Analytics& Make(std::shared_ptr<IAttribution> attribution = nullptr) {
        Analytics& analytics = host.CreateObject("Analytics").AddComponent<Analytics>(store, attribution);
        analytics.Load();
        return analytics;
    }
    // Reads the file without going through Analytics, so it shows what was really written; null
    // means no file yet. The record types must be registered for the serializer to recreate them.
    std::shared_ptr<AnalyticsQueueData> Stored() {
        TypeRegistry types;
        types.Add<AnalyticsQueueData>();
        types.Add<MetricsAnalyticsData>();
        types.Add<AssetDownloadAnalyticsData>();
        types.Add<ReviewAnalyticsData>();
        const auto bytes = store.Read("anl.dat");
        if (!bytes) return nullptr;
        return BinarySerializer::Deserialize<AnalyticsQueueData>(*bytes, types);
    }
    // A metric whose JSON text is exactly length characters long.
    static std::shared_ptr<MetricsAnalyticsData> MetricOfLength(std::size_t length) {
        auto record = std::make_shared<MetricsAnalyticsData>();
        record->id = "abcdefgh";
        record->key = "k";
        record->value = "x";
        // Measures the text with a one-letter value and takes that letter off again, then fills up
        // with one character per missing position. The length must be no less than bare, or the
        // unsigned subtraction wraps round.
        const std::size_t bare = record->ToJson().dump().size() - 1;
        record->value = std::string(length - bare, 'x');
        return record;
    }

    // Declared before the store, whose initialiser reads its path.
    Testing::TempDir dir;
    UserDataStore store{dir.Path()};
};

// Both records together would need 11 + 6000 + 1 + 5000 = 11012 characters, more than the default
// limit allows, so the second waits until the first is removed by its id.
TEST_F(AnalyticsTest, TheUploadTextTakesTheOldestRecordsThatFitAndTheRestWait) {
    Analytics& analytics = Make();
    auto first = MetricOfLength(6000);
    auto second = MetricOfLength(5000);
    // Eight characters like the id it replaces, so the record keeps its length of 5000.
    second->id = "second00";
    analytics.Enqueue(first);
    analytics.Enqueue(second);
    const std::string one = analytics.GetPayload();
    EXPECT_EQ(one, "{\"list\":[" + first->ToJson().dump() + "]}");
    const std::set<std::string> acknowledged{first->id};
    analytics.Remove(acknowledged);
    EXPECT_EQ(analytics.GetPayload(), "{\"list\":[" + second->ToJson().dump() + "]}");
}

TEST_F(AnalyticsTest, TheUploadTextNeverPassesItsLimit) {
    Analytics& analytics = Make();
    analytics.Enqueue(MetricOfLength(120));
    analytics.Enqueue(MetricOfLength(120));
    // The frame {"list":[]} takes 11 characters, so one record needs 11 + 120 = 131 and two need
    // 131 + 1 + 120 = 252 with the comma. 130 and 251 are each one short. Below 11 not even the
    // empty list fits and the text is empty.
    const struct {
        std::int32_t limit;
        std::size_t records;
    } rows[] = {{-5, 0}, {10, 0}, {11, 0}, {130, 0}, {131, 1}, {251, 1}, {252, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        // Asking for the text takes nothing out of the queue: the last row still gets both records
        // after six earlier calls.
        const std::string text = analytics.GetPayload(row.limit);
        if (row.limit < 11) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_LE(text.size(), static_cast<std::size_t>(row.limit));
        EXPECT_EQ(text.size(), 11 + row.records * 120 + (row.records > 1 ? row.records - 1 : 0));
    }
}

// A metric without values stores null, and a review carries no episode or chapter even though a
// context is set.
TEST_F(AnalyticsTest, RecordsAreJsonObjectsWithIdTypeAndFieldsAndNullForAbsentTexts) {
    Analytics& analytics = Make();
    analytics.SetContext(2, 3, std::nullopt);
    analytics.AddMetric("click", {});
    analytics.AddAssetDownload(4, 1500);
    analytics.AddReview(5);
    ASSERT_EQ(analytics.records.size(), 3u);
    for (const auto& record : analytics.records) {
        EXPECT_EQ(record->id.size(), 8u);
        EXPECT_EQ(record->id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    }
    auto json = [&](std::size_t i) {
        auto object = analytics.records[i]->ToJson();
        // The id differs from run to run, so it is checked by length and alphabet above and left
        // out here. Comparing the dumped text also pins the order of the fields.
        object.erase("id");
        return object.dump();
    };
    EXPECT_EQ(json(0), R"({"type":"metrics","episode_id":2,"chapter_id":3,"key":"click","value":null})");
    EXPECT_EQ(json(1), R"({"type":"asset_download","episode_id":2,"chapter_id":3,"asset_num":4,"ms":1500})");
    EXPECT_EQ(json(2), R"({"type":"review","star":5})");
}

// The table turns "cmd7" into "left" only for the key "choice" with a single value that it lists.
// Otherwise the values are stored as they are, several of them joined with ";".
TEST_F(AnalyticsTest, AChoiceMetricIsCountedUnderTheChaptersValueOnlyForOneKnownValue) {
    const struct {
        const char* key;
        std::vector<std::string> values;
        bool withTable;
        const char* stored;
    } rows[] = {
        {"choice", {"cmd7"}, true, "left"},        {"choice", {"cmd9"}, true, "cmd9"},
        {"choice", {"cmd7", "x"}, true, "cmd7;x"}, {"click", {"cmd7"}, true, "cmd7"},
        {"choice", {"cmd7"}, false, "cmd7"},
    };
    Analytics& analytics = Make();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + row.stored);
        // The rows share one component, so the last row also shows that a context without a table
        // drops the earlier one.
        analytics.SetContext(
            1, 1, row.withTable ? std::optional(IAnalyticsQueue::Metrics{{"cmd7", "left"}}) : std::nullopt);
        analytics.AddMetric(row.key, row.values);
        const auto* metric = dynamic_cast<const MetricsAnalyticsData*>(analytics.records.back().get());
        ASSERT_TRUE(metric);
        EXPECT_EQ(metric->value, row.stored);
    }
}

// A second is 30 frames here. The third review comes after frame 20 and restarts the wait, so
// nothing is written by frame 49, well over a second after the first review, and the file appears
// at frame 50.
TEST_F(AnalyticsTest, ChangesWithinASecondAreWrittenOnceASecondAfterTheLast) {
    Analytics& analytics = Make();
    analytics.AddReview(1);
    Frame(10);
    analytics.AddReview(2);
    Frame(10);
    analytics.AddReview(3);
    Frame(29);
    EXPECT_FALSE(Stored());
    Frame();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->records.size(), 3u);

    // Acknowledging ids that are not queued rewrites nothing.
    const std::set<std::string> unknown{"zzzzzzzz"};
    analytics.Remove(unknown);
    // No ids at all is accepted as well and starts no write.
    analytics.Remove(std::nullopt);
    EXPECT_TRUE(analytics.pendingWrite.IsDone());
}

// No frame runs between adding and reading, so the file can only come from the pause or the quit
// itself.
TEST_F(AnalyticsTest, ARunningRewriteIsMadeAtOnceWhenTheAppPausesOrQuits) {
    Analytics& analytics = Make();
    analytics.AddReview(4);
    host.Pause(true);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->records.size(), 1u);
    analytics.AddReview(5);
    host.Quit();
    EXPECT_EQ(Stored()->records.size(), 2u);
}

TEST_F(AnalyticsTest, TheQueueComesBackFromItsFileAndADamagedOrOversizedFileGivesAnEmptyOne) {
    {
        Analytics& first = Make();
        first.AddReview(3);
        first.AddMetric("click", {"fb"});
        // One frame more than the delay, so the file exists before the next component loads.
        Frame(31);
    }
    EXPECT_EQ(Make().records.size(), 2u);

    // Not built with Make, which would call Load before the limit could be lowered. The two-record
    // file is larger than 10 bytes and is refused.
    Analytics& small = host.CreateObject("small").AddComponent<Analytics>(store);
    small.fileLimit = 10;
    small.Load();
    EXPECT_TRUE(small.records.empty());

    // The file starts with the right magic bytes but ends there, so it gets past that check and
    // fails on the content.
    const std::vector<std::uint8_t> damaged(BinarySerializer::Magic.begin(), BinarySerializer::Magic.end());
    ASSERT_TRUE(store.Write("anl.dat", damaged));
    Testing::LogCapture log;
    EXPECT_TRUE(Make().records.empty());
}

TEST_F(AnalyticsTest, AQueueThatOutgrowsItsFileDropsTheOldestRecordsAndStaysReadable) {
    Analytics& analytics = Make();
    // 200 records take about 2,000 bytes, a little more or less with their random ids, so the
    // limit stays well under that for the queue to outgrow it every time.
    analytics.fileLimit = 1000;
    // Adding does not trim the queue; the oldest records are dropped when the file is written.
    for (int i = 0; i < 200; ++i) analytics.AddMetric("click", {"item" + std::to_string(i)});
    Testing::LogCapture log;
    Frame(31);
    const auto bytes = store.Read("anl.dat");
    ASSERT_TRUE(bytes);
    EXPECT_LE(bytes->size(), 1000u);
    ASSERT_FALSE(analytics.records.empty());
    // The dropped records are gone from memory too, not just from the file.
    EXPECT_LT(analytics.records.size(), 200u);
    const auto* newest = dynamic_cast<const MetricsAnalyticsData*>(analytics.records.back().get());
    EXPECT_EQ(newest->value, "item199");

    // Loading under the same limit shows that the shortened file is complete and accepted, with as
    // many records as the queue kept.
    Analytics& again = host.CreateObject("again").AddComponent<Analytics>(store);
    again.fileLimit = 1000;
    again.Load();
    EXPECT_EQ(again.records.size(), analytics.records.size());
}

// The record queued before Disable stays in the list, but HasData no longer reports it and the
// later review is not added.
TEST_F(AnalyticsTest, AfterDisableNothingIsQueuedAndNothingIsOffered) {
    Analytics& analytics = Make();
    analytics.AddReview(1);
    EXPECT_TRUE(analytics.HasData());
    analytics.Disable();
    EXPECT_FALSE(analytics.HasData());
    analytics.AddReview(2);
    EXPECT_EQ(analytics.records.size(), 1u);
}

TEST_F(AnalyticsTest, MilestonesGoToTheAttributionServiceAndItsFailuresAreOnlyLogged) {
    auto attribution = std::make_shared<RecordingAttribution>();
    Analytics& analytics = Make(attribution);
    analytics.TrackLogin();
    analytics.TrackChapterCompleted("2");
    analytics.TrackEpisodeCompleted("1");
    EXPECT_EQ(attribution->events, (std::vector<std::string>{"af_login", "g_chapter_completed chapterid=2",
                                                             "g_episode_completed episodeid=1"}));
    // The exception must not leave TrackLogin, or the test itself would fail; one error line is
    // all that remains of it.
    attribution->fail = true;
    Testing::LogCapture log;
    analytics.TrackLogin();
    EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
