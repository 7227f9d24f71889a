/*
 * Pins down the wire form of the request batches: which records a batch holds, in which order, and
 * how each value is written. Most of the work is a table in Cases, where a row builds a batch
 * through its setters and gives the JSON that its encoded bytes must read back as. Smaller tests
 * check raw MessagePack bytes, the text form of volumes and the lowest chapter number. Key order
 * matters in the table because whole strings are compared.
 */
#include "net/api/Api012001.h"
#include "net/api/Api012002.h"
#include "net/api/Api012004.h"
#include "net/api/Api013002.h"
#include "net/api/Api050011.h"
#include "net/api/Api050018.h"
#include "net/api/AssetListApi.h"
#include "net/api/ChapterBonusApi.h"
#include "net/api/DramaInfoApi.h"
#include "net/api/DramaSearchApi.h"
#include "net/api/DramaStartApi.h"
#include "net/api/ExchangeAssetApi.h"
#include "net/api/LanguagesApi.h"
#include "net/api/ManifestListApi.h"
#include "net/api/MinigamePlayApi.h"
#include "net/api/ProductApi.h"
#include "net/api/ReportRecords.h"
#include "net/api/SaveDeleteApi.h"
#include "net/api/SaveLoadApi.h"
#include "net/api/SaveSlotApi.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/SetLanguageApi.h"
#include "net/api/ShopListApi.h"
#include "net/api/ShopProductApi.h"
#include "net/api/StartupApi.h"
#include "net/api/StoreUrlApi.h"
#include "net/api/TranslationsApi.h"
#include "net/api/UseAssetApi.h"
#include "net/api/UserStatusApi.h"
#include "tests/net/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {
namespace {

using Testing::EncodedJson;

// The user status record, shared by many batches. Its own 011002 key stays null even when a batch
// carries analytics, which travel in a separate last element. It must be defined before
// kLoginHead, which is built from it during static initialisation.
const std::string kStatus = R"({"id":"050001","011002":null})";

struct BatchCase {
    const char* name;
    // Deferred, so the batch is built and encoded while its row is being checked, not when the
    // table is made.
    std::function<std::string()> encode;
    std::string expected;
};

// The four values a login needs, shared by the JSON rows and the byte test. One package name fills
// two records, 020001 and 010005.
StartupBatch Login() {
    StartupBatch batch;
    batch.SetAccountId(std::string("acc"));
    batch.SetPackageName(std::string("com.example.story"));
    batch.SetConstantsVersion(std::string("0"));
    batch.SetAppType(1);
    return batch;
}

// The first eleven elements of a login batch, up to and including the comma. The rows add the
// twelfth, which is null or the analytics record, and the closing bracket.
const std::string kLoginHead =
    R"([{"id":"010001","account_id":"acc"},{"id":"020001","package_name":"com.example.story"},{"id":"010004"},)"
    R"({"id":"010006","version":"0"},)" +
    kStatus +
    R"(,{"id":"013003"},{"id":"070001","app_type_id":"1"},{"id":"060001"},{"id":"060002"},)"
    R"({"id":"010005","package_name":"com.example.story"},{"id":"010007"},)";

// For batches that are encoded with no setter called. Each call of the returned function makes a
// new value-initialised Batch.
template <class Batch>
std::function<std::string()> Plain() {
    return [] { return EncodedJson(Batch{}); };
}

const std::vector<BatchCase>& Cases() {
    // Built on the first call and kept, so the returned reference stays valid after the function
    // returns.
    static const std::vector<BatchCase> cases = {
        {"login", [] { return EncodedJson(Login()); }, kLoginHead + "null]"},
        {"login with analytics",
         [] {
             StartupBatch batch = Login();
             // The analytics are JSON carried as a string, not as nested data, which is why their
             // quotes are escaped in the expected text.
             batch.CarryAnalytics(R"([{"e":1}])");
             return EncodedJson(batch);
         },
         kLoginHead + R"({"id":"011002","json":"[{\"e\":1}]"}])"},
        {"user status", Plain<UserStatusBatch>(), "[" + kStatus + ",null]"},
        {"user status with analytics",
         [] {
             UserStatusBatch batch;
             batch.CarryAnalytics("[]");
             return EncodedJson(batch);
         },
         "[" + kStatus + R"(,{"id":"011002","json":"[]"}])"},
        {"drama info",
         [] {
             DramaInfoBatch batch;
             batch.SetDramaId(7);
             return EncodedJson(batch);
         },
         R"([{"id":"020001","drama_id":"7"}])"},
        {"asset list",
         [] {
             AssetListBatch batch;
             // This record writes drama_id as the number 7, while the drama info and manifest list
             // records write it as the text "7".
             batch.SetDramaId(7);
             batch.SetPackageName(std::string("pkg"));
             batch.SetHashList(std::vector<String>{std::string("a1"), std::string("b2")});
             return EncodedJson(batch);
         },
         R"([{"id":"020002","drama_id":7,"package_name":"pkg","hash_list":["a1","b2"]}])"},
        {"manifest list",
         [] {
             ManifestListBatch batch;
             batch.SetDramaId(7);
             batch.SetSerial(3);
             return EncodedJson(batch);
         },
         R"([{"id":"020007","drama_id":"7","serial":"3"}])"},
        {"drama search",
         [] {
             DramaSearchBatch batch;
             batch.SetKeyword("love");
             return EncodedJson(batch);
         },
         R"([{"id":"020005","keyword":"love"}])"},
        {"shop list", Plain<ShopListBatch>(), R"([{"id":"060001"},{"id":"060002"}])"},
        {"exchange",
         [] {
             ExchangeAssetBatch batch;
             batch.SetAssetId(11);
             batch.SetAssetNum(100);
             // The enumerator is sent as the decimal text of its number, here "4".
             batch.SetExchangeAssetGroupId(AssetGroup::Points);
             batch.SetExchangeAssetNum(30);
             return EncodedJson(batch);
         },
         R"([{"id":"060004","asset_id":"11","asset_num":"100","exchange_asset_group_id":"4",)"
         R"("exchange_asset_num":"30"},)" +
             kStatus + "]"},
        {"asset use",
         [] {
             UseAssetBatch batch;
             batch.SetAssetId(5);
             // A negative count keeps its sign: -2 is written as "-2".
             batch.SetAssetNum(-2);
             return EncodedJson(batch);
         },
         R"([{"id":"012003","asset_id":"5","asset_num":"-2"},)" + kStatus + "]"},
        {"shop product",
         [] {
             ShopProductBatch batch;
             batch.SetShopProductId(9);
             return EncodedJson(batch);
         },
         R"([{"id":"060003","shop_product_id":"9"},)" + kStatus + "]"},
        {"minigame play", Plain<MinigamePlayBatch>(), R"([{"id":"013001"},)" + kStatus + "]"},
        {"ad bonus", Plain<Api013002Batch>(), R"([{"id":"013002"},)" + kStatus + "]"},
        {"ticket refill", Plain<Api050011Batch>(), R"([{"id":"050011"},)" + kStatus + "]"},
        {"video bonus", Plain<Api050018Batch>(), R"([{"id":"050018"},)" + kStatus + "]"},
        {"012001", Plain<Api012001Batch>(), R"([{"id":"012001"}])"},
        {"012002", Plain<Api012002Batch>(), R"([{"id":"012002"},)" + kStatus + "]"},
        {"debug drama list", Plain<Api012004Batch>(), R"([{"id":"012004"}])"},
        {"store url without package", Plain<StoreUrlBatch>(), R"([{"id":"010003","package_name":null}])"},
        {"store url",
         [] {
             StoreUrlBatch batch;
             batch.SetPackageName(std::string("pkg"));
             return EncodedJson(batch);
         },
         R"([{"id":"010003","package_name":"pkg"}])"},
        {"save upload",
         [] {
             SaveSyncBatch batch;
             batch.SetDramaId(7);
             batch.SetEpisodeId(70);
             // One setter feeds two records, 050004 and 011006, and also derives point, which is
             // one less than the chapter: 2 gives "1".
             batch.SetChapterId(2);
             batch.SetStoryId(1);
             batch.SetCommandId(5);
             batch.SetSaveSlot(1);
             batch.SetData(std::string("{}"));
             // An absent nickname is sent as an explicit null; the key is not dropped.
             batch.SetNickname(std::nullopt);
             batch.SetSystemVolume(1.0f);
             batch.SetAppVolume(0.5f);
             return EncodedJson(batch);
         },
         R"([{"id":"050004","drama_id":"7","episode_id":"70","story_id":"1","chapter_id":"2","command_id":"5",)"
         R"("point":"1","save_slot":"1","data":"{}"},{"id":"050015","drama_id":"7","nickname":null},)"
         R"({"id":"011006","drama_id":"7","episode_id":"70","chapter_id":"2","systemvol":"1","appvol":"0.5"}])"},
        {"drama start",
         [] {
             DramaStartBatch batch;
             batch.SetDramaId(7);
             // The episode reaches 050008 but not 080001, which is expected with episode_id "0".
             // Compare the buy product row, where both records carry the episode that was set.
             batch.SetEpisodeId(70);
             batch.SetChapterId(1);
             batch.SetSaveSlot(1);
             return EncodedJson(batch);
         },
         R"([{"id":"050008","drama_id":"7","episode_id":"70","chapter_id":"1","save_slot":"1"},)" + kStatus +
             R"(,{"id":"080001","drama_id":"7","episode_id":"0"},{"id":"050005","drama_id":"7"},)"
             R"({"id":"050014","drama_id":"7"}])"},
        {"save slot",
         [] {
             SaveSlotBatch batch;
             batch.SetDramaId(7);
             batch.SetEpisodeId(70);
             batch.SetChapterId(3);
             batch.SetSaveSlot(1);
             return EncodedJson(batch);
         },
         R"([{"id":"050009","drama_id":"7","episode_id":"70","chapter_id":"3","save_slot":"1"},)" + kStatus +
             R"(,{"id":"050005","drama_id":"7"},{"id":"050014","drama_id":"7"}])"},
        {"save load",
         [] {
             SaveLoadBatch batch;
             batch.SetDramaId(7);
             batch.SetEpisodeId(70);
             batch.SetChapterId(3);
             // Uses the same leading record 050008 as a drama start, but has no 080001 record
             // after the status.
             batch.SetSaveSlot(2);
             return EncodedJson(batch);
         },
         R"([{"id":"050008","drama_id":"7","episode_id":"70","chapter_id":"3","save_slot":"2"},)" + kStatus +
             R"(,{"id":"050005","drama_id":"7"},{"id":"050014","drama_id":"7"}])"},
        {"save delete",
         [] {
             SaveDeleteBatch batch;
             batch.SetDramaId(7);
             batch.SetEpisodeId(70);
             batch.SetSaveSlot(1);
             return EncodedJson(batch);
         },
         R"([{"id":"050006","drama_id":"7","episode_id":"70","save_slot":"1"}])"},
        {"chapter bonus at chapter 0",
         [] {
             ChapterBonusBatch batch;
             batch.SetDramaId(7);
             batch.SetEpisodeId(70);
             // Chapter 0 makes point "-1", so the derived value isn't clamped at zero. The bonus
             // record 050017 comes before the save upload, and the status last.
             batch.SetChapterId(0);
             batch.SetStoryId(1);
             batch.SetCommandId(6);
             batch.SetSaveSlot(1);
             batch.SetData(std::string(R"({"a":1})"));
             return EncodedJson(batch);
         },
         R"([{"id":"050017","drama_id":"7","episode_id":"70","chapter_id":"0"},{"id":"050004","drama_id":"7",)"
         R"("episode_id":"70","story_id":"1","chapter_id":"0","command_id":"6","point":"-1","save_slot":"1",)"
         R"("data":"{\"a\":1}"},)" +
             kStatus + "]"},
        {"buy product",
         [] {
             BuyProductBatch batch;
             batch.SetProductKey(std::string("gown"));
             // Set second but written last: the key order belongs to the record, not to the order
             // of the setter calls.
             batch.SetProductNum(1);
             batch.SetDramaId(7);
             batch.SetEpisodeId(71);
             batch.SetChapterId(4);
             return EncodedJson(batch);
         },
         R"([{"id":"080002","product_key":"gown","drama_id":"7","episode_id":"71","chapter_id":"4",)"
         R"("product_num":"1"},{"id":"080001","drama_id":"7","episode_id":"71"},)" +
             kStatus + "]"},
        {"languages",
         [] {
             LanguagesBatch batch;
             batch.SetAppType(1);
             return EncodedJson(batch);
         },
         R"([{"id":"070001","app_type_id":"1"}])"},
        {"set language",
         [] {
             SetLanguageBatch batch;
             batch.SetLanguageId(12);
             return EncodedJson(batch);
         },
         R"([{"id":"050007","language_id":"12"},)" + kStatus + "]"},
        {"translations",
         [] {
             TranslationsBatch batch;
             batch.SetLanguageId(12);
             return EncodedJson(batch);
         },
         R"([{"id":"070002","language_id":"12"}])"},
        {"error report",
         [] {
             ErrorReportBatch batch;
             batch.report.request = "[1]";
             batch.report.response = "X_RESPONSE_STATUS: ServerError";
             return EncodedJson(batch);
         },
         R"([{"id":"011004","request":"[1]","response":"X_RESPONSE_STATUS: ServerError"}])"},
        {"log report",
         [] {
             LogReportBatch batch;
             // trace is left unset and is expected as null.
             batch.report.condition = "c";
             batch.report.type = "Error";
             return EncodedJson(batch);
         },
         R"([{"id":"011005","condition":"c","type":"Error","trace":null}])"},
        {"play log drops an extra drama_id",
         [] {
             // A single request is encoded here, not a batch, yet the result is still a list with
             // one record.
             PlayLogRequest log;
             // The extra entries join the fixed keys as text, so score 5 becomes "5". drama_id is
             // already taken by the first argument, so the extra 9 is dropped and "3" stays;
             // otherwise the map would hold the key twice.
             log.SetEntries(3, 1, 2, std::string("x"),
                            OrderedMap<std::int32_t>{{"drama_id", 9}, {"score", 5}});
             return EncodedJson(log);
         },
         R"([{"id":"011003","drama_id":"3","episode_id":"1","chapter_id":"2","desc":"x","score":"5"}])"},
    };
    return cases;
}

TEST(WireBatchTest, EveryBatchReadsBackAsItsExpectedJson) {
    for (const BatchCase& row : Cases()) {
        // EXPECT lets the remaining rows run after a mismatch, and the name tells which one
        // failed.
        EXPECT_EQ(row.encode(), row.expected) << row.name;
    }
}

TEST(WireBatchTest, LoginAndStatusBatchesUseOneByteHeadersAndEndInNil) {
    // Bytes are checked directly because JSON can't show which header size was chosen. In
    // MessagePack 0x90 to 0x9f is an array with its length in the low four bits, so 0x9c means the
    // twelve login elements; 0xc0 is nil, the empty analytics place.
    const WireBytes login = WireEncoder::Encode(Login());
    EXPECT_EQ(login.front(), 0x9c);
    EXPECT_EQ(login.back(), 0xc0);
    // Read as an array of 2 holding a map of 2: id with 050001, then 011002 with nil. The last nil
    // is the batch's second element.
    EXPECT_EQ(WireEncoder::Encode(UserStatusBatch{}),
              Testing::Hex("92 82 a2 6964 a6 303530303031 a6 303131303032 c0 c0"));
    // A response with nothing set is an empty map, 80, while an absent response on the next line
    // is nil, c0.
    EXPECT_EQ(WireEncoder::Encode(Api012001Response{}), Testing::Hex("80"));
    EXPECT_EQ(WireEncoder::Encode(std::optional<SaveSyncResponse>{}), Testing::Hex("c0"));
}

TEST(WireBatchTest, VolumesAreWrittenInTheInvariantGeneralFormat) {
    struct Row {
        float value;
        const char* text;
    };
    // Seven significant digits at most: a third stops at 0.3333333, and 12345678 has eight digits,
    // so it is rounded to 1.234568 and gets an exponent. Exponents have a sign and at least two
    // digits, as in 1E-05. The nearest float to 0.1 is slightly off, but rounding hides that.
    const Row rows[] = {{1.0f, "1"},
                        {0.5f, "0.5"},
                        {0.0f, "0"},
                        {0.1f, "0.1"},
                        {1.0f / 3.0f, "0.3333333"},
                        {0.00001f, "1E-05"},
                        {12345678.0f, "1.234568E+07"}};
    for (const Row& row : rows) {
        // The raw value is added to the message, since a row has no name.
        EXPECT_EQ(FloatText(row.value), row.text) << row.value;
    }
}

TEST(WireBatchTest, TheLowestChapterPositionSaturatesItsPoint) {
    SaveUploadRequest save;
    // One less than this chapter doesn't fit in 32 bits, and signed overflow is undefined in C++.
    // The point has to stay at the minimum instead of wrapping to a large positive number, so both
    // fields hold the same text.
    save.SetChapterId(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(save.chapterId, "-2147483648");
    EXPECT_EQ(save.point, "-2147483648");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
