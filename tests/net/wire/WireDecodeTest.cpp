/*
 * Runs hand-written and generated MessagePack through the decoder and compares each outcome with
 * an expected text or member value. Most checks are rows of one table: a row holds the bytes, a
 * function that decodes them as a chosen record type, and the text that must come back, which is
 * JSON, "null" or an error. The remaining tests cover the message given for a reply that yields no
 * record, a large login reply checked member by member, and the mapping from asset groups to
 * currency numbers.
 */
#include "net/api/Api012001.h"
#include "net/api/Api050011.h"
#include "net/api/AssetListApi.h"
#include "net/api/ChapterBonusApi.h"
#include "net/api/DramaSearchApi.h"
#include "net/api/DramaStartApi.h"
#include "net/api/ProductApi.h"
#include "net/api/SaveDeleteApi.h"
#include "net/api/ShopListApi.h"
#include "net/api/StartupApi.h"
#include "net/api/TranslationsApi.h"
#include "net/api/UserStatusApi.h"
#include "tests/net/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {
namespace {

using Testing::DecodedJson;
using Testing::Hex;
using Testing::MsgpackOf;

// MessagePack fixstr of a short ASCII text, as hex.
std::string Str(const std::string& text) {
    // The length shares a byte with the fixstr tag, so the text may have at most 31 characters; at
    // 32 the header would come out as a0, the empty string. "050001" has six characters and
    // becomes a6 303530303031. The trailing space lets callers join pieces, because Hex skips
    // spaces between bytes.
    static const char* digits = "0123456789abcdef";
    std::string hex;
    const unsigned header = 0xa0u | static_cast<unsigned>(text.size());
    hex += digits[header >> 4];
    hex += digits[header & 15];
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex + " ";
}

// {"050001": {"point": <value>}} with the value given as hex.
WireBytes StatusPoint(const std::string& valueHex) {
    // 81 opens a map with one entry, here once for the reply and once for the status inside it.
    // The caller's hex must hold exactly one value, or the bytes no longer match those counts.
    return Hex("81 " + Str("050001") + "81 " + Str("point") + valueHex);
}

// Everything that follows "point" in a status decoded from a map that named nothing else. It
// closes the status object but not the reply around it, so the rows append one more brace. Cases
// builds its table on the first call, from a test body, when this string has already been
// constructed.
const std::string kZeroStatusTail =
    R"("ticket":0,"ruby":0,"lang":0,"free_ticket_time_stamp":0,"video_bonus_time_stamp":0,"email":null,)"
    R"("identifier":null})";

// The record type is hidden behind the decode function, so rows for different reply types fit in
// one vector. The name is printed when the row fails.
struct DecodeCase {
    const char* name;
    std::function<std::string(const WireBytes&)> decode;
    WireBytes input;
    std::string expected;
};

// Fixes the record type at compile time and leaves a function from bytes to text, which is what a
// table row stores.
template <class T>
std::function<std::string(const WireBytes&)> As() {
    return [](const WireBytes& bytes) { return DecodedJson<T>(bytes); };
}

// Rules on shape: an unknown key is skipped with its whole value, and a missing member becomes
// null, zero or false by its type, yet nil is refused where an int32 or a bool is due. Records
// written as arrays fill by position: ["u"] leaves the other four asset members null or zero, and
// surplus elements are skipped. A nil body decodes without a record and prints "null", while an
// empty body is an error. Repeated keys are spelled in Hex, since MsgpackOf parses JSON first and
// that merges them.
const std::vector<DecodeCase>& Cases() {
    // Rules on numbers and errors: an integer is judged by value, not width, so d3
    // 0000000000000005 reads as 5, while ce 80000000, which is 2147483648, is out of range. Once a
    // key has been read, the error text names the path to the bad value. Offsets count from zero:
    // in 81 a1 78 c1 the invalid byte is at 3. An element count is held against the remaining
    // bytes before the type is checked, so a list given as df 7fffffff reports its count and not
    // that it is a map.
    static const std::vector<DecodeCase> cases = {
        {"keys in any order, unknown keys skipped whole", As<UserStatusResponse>(),
         MsgpackOf(R"({"x":{"a":[1,{"b":[null,true,-7]}],"c":1.5,"d":"s"},)"
                   R"("050001":{"identifier":"u1","ruby":3,"junk":[{"k":"v"},[[]]],"point":10}})"),
         R"({"050001":{"point":10,"ticket":0,"ruby":3,"lang":0,"free_ticket_time_stamp":0,)"
         R"("video_bonus_time_stamp":0,"email":null,"identifier":"u1"}})"},
        {"missing key gives a null member", As<UserStatusResponse>(), MsgpackOf("{}"), R"({"050001":null})"},
        {"small int in a wide form", As<UserStatusResponse>(), StatusPoint("d3 0000000000000005"),
         R"({"050001":{"point":5,)" + kZeroStatusTail + "}"},
        {"int32 bounds in their widest forms", As<UserStatusResponse>(),
         Hex("81 " + Str("050001") + "82 " + Str("point") + "cf 000000007fffffff " + Str("ruby") +
             "d3 ffffffff80000000"),
         R"({"050001":{"point":2147483647,"ticket":0,"ruby":-2147483648,"lang":0,"free_ticket_time_stamp":0,)"
         R"("video_bonus_time_stamp":0,"email":null,"identifier":null}})"},
        {"uint32 above int32", As<UserStatusResponse>(), StatusPoint("ce 80000000"),
         "error: integer outside 32 bits at /050001/point"},
        {"int64 below int32", As<UserStatusResponse>(), StatusPoint("d3 ffffffff7fffffff"),
         "error: integer outside 32 bits at /050001/point"},
        {"uint64 far out", As<UserStatusResponse>(), StatusPoint("cf ffffffffffffffff"),
         "error: integer outside 32 bits at /050001/point"},
        {"nil where an int is due", As<UserStatusResponse>(), StatusPoint("c0"),
         "error: expected int32, got nil at /050001/point"},
        {"float where an int is due", As<UserStatusResponse>(), StatusPoint("cb 3ff0000000000000"),
         "error: expected int32, got float at /050001/point"},
        {"string where an int is due", As<UserStatusResponse>(), StatusPoint(Str("5")),
         "error: expected int32, got string at /050001/point"},
        {"int where a string is due", As<UserStatusResponse>(), MsgpackOf(R"({"050001":{"email":5}})"),
         "error: expected string, got integer at /050001/email"},
        {"1 where a bool is due", As<Api050011Response>(), MsgpackOf(R"({"050011":1,"050001":{}})"),
         "error: expected bool, got integer at /050011"},
        {"0 where a bool is due", As<Api050011Response>(), MsgpackOf(R"({"050011":0})"),
         "error: expected bool, got integer at /050011"},
        {"nil where a bool is due", As<Api050011Response>(), MsgpackOf(R"({"050011":null})"),
         "error: expected bool, got nil at /050011"},
        {"false flag keeps the status", As<Api050011Response>(),
         MsgpackOf(R"({"050001":{"ticket":4},"050011":false})"),
         R"({"050011":false,"050001":{"point":0,"ticket":4,"ruby":0,"lang":0,"free_ticket_time_stamp":0,)"
         R"("video_bonus_time_stamp":0,"email":null,"identifier":null}})"},
        {"record given as an array", As<UserStatusResponse>(), MsgpackOf(R"({"050001":[1,2]})"),
         "error: expected map, got array at /050001"},
        {"short array leaves the rest at zero", As<AssetListResponse>(),
         MsgpackOf(R"({"020002":[["u"],null]})"), R"({"020002":[["u",null,null,null,0],null]})"},
        {"long array skips the surplus", As<AssetListResponse>(),
         MsgpackOf(R"({"020002":[["u","x","h","k",12,"extra",[1,{"a":2}]]]})"),
         R"({"020002":[["u","x","h","k",12]]})"},
        {"shop product short and long", As<ShopListResponse>(),
         MsgpackOf(R"({"060001":[[3,2,"t"],[1,3,"a","b","c","d",5,1,true,9]],"060002":[]})"),
         R"({"060001":[[3,2,"t",null,null,null,0,0,false],[1,3,"a","b","c","d",5,1,true]],"060002":[]})"},
        {"bought product short", As<BuyProductResponse>(), MsgpackOf(R"({"080001":[[1,"gown"]]})"),
         R"({"050001":null,"080001":[[1,"gown",0,0,0,0,0,0,0]]})"},
        {"translation entries of three and one", As<TranslationsResponse>(),
         MsgpackOf(R"({"070002":{"i18n":[["k","v","x"],["only"]],"language_id":2}})"),
         R"({"070002":{"language_id":2,"version":null,"i18n":[["k","v"],["only",null]]}})"},
        {"empty search list stays a list", As<DramaSearchResponse>(), MsgpackOf(R"({"020005":[]})"),
         R"({"020005":[]})"},
        {"chapter bonus with nil bonus", As<ChapterBonusResponse>(),
         MsgpackOf(R"({"050017":{"bonus":null}})"), R"({"050001":null,"050017":{"bonus":null}})"},
        {"drama start without nicknames", As<DramaStartResponse>(),
         MsgpackOf(R"({"040002":{"available":true,"x":1},"050008":{"a":1}})"),
         R"({"050001":null,"050005":null,"050014":null,"080001":null,)"
         R"("040002":{"available":true,"ruby":0,"day":0,"next_ts":0}})"},
        {"empty reply from any map", As<Api012001Response>(), MsgpackOf(R"({"a":[1,2],"b":{"c":null}})"),
         "{}"},
        {"empty reply from nil", As<SaveDeleteResponse>(), Hex("c0"), "null"},
        {"top-level nil", As<UserStatusResponse>(), Hex("c0"), "null"},
        {"truncated body", As<UserStatusResponse>(),
         [] {
             // The last byte of this body is the "c" of "abc". With it gone the string header
             // still announces three bytes and two are left, so the error must name the email
             // member and not the reply as a whole.
             WireBytes bytes = MsgpackOf(R"({"050001":{"point":1,"email":"abc"}})");
             bytes.pop_back();
             return bytes;
         }(),
         "error: unexpected end of data at /050001/email"},
        {"empty body", As<UserStatusResponse>(), WireBytes{}, "error: unexpected end of data"},
        {"invalid byte", As<UserStatusResponse>(), Hex("81 " + Str("x") + "c1"),
         "error: invalid MessagePack byte at offset 3 at /x"},
        {"non-string key", As<UserStatusResponse>(), Hex("81 01 02"), "error: map key is not a string"},
        {"non-string keys inside a skipped value", As<UserStatusResponse>(),
         Hex("82 " + Str("x") + "81 01 02 " + Str("050001") + "80"),
         R"({"050001":{"point":0,)" + kZeroStatusTail + "}"},
        {"bin and ext under an unknown key", As<UserStatusResponse>(),
         Hex("82 " + Str("b") + "c4 02 aabb " + Str("e") + "d4 01 ff"), R"({"050001":null})"},
        {"map16 and array16 headers", As<AssetListResponse>(),
         Hex("de 0001 " + Str("020002") + "dc 0001 dc 0001 " + Str("u")),
         R"({"020002":[["u",null,null,null,0]]})"},
        {"later duplicate key wins", As<UserStatusResponse>(),
         Hex("81 " + Str("050001") + "82 " + Str("point") + "01 " + Str("point") + "02"),
         R"({"050001":{"point":2,)" + kZeroStatusTail + "}"},
        {"huge array count", As<UserStatusResponse>(), Hex("81 " + Str("x") + "dd ffffffff c0"),
         "error: count larger than the remaining data at /x"},
        {"huge map count in a list", As<AssetListResponse>(), Hex("81 " + Str("020002") + "df 7fffffff"),
         "error: count larger than the remaining data at /020002"},
        {"deep nesting under an unknown key", As<UserStatusResponse>(),
         [] {
             std::string hex = "81 " + Str("x");
             // Each 91 is an array of one element, so the result is a hundred arrays around a
             // single nil. The bytes are well formed and every count fits the data; depth alone
             // makes the decode fail. The unknown key "x" shows that the limit of 64 also holds
             // for values that are skipped.
             for (int i = 0; i < 100; ++i) {
                 hex += "91 ";
             }
             return Hex(hex + "c0");
         }(),
         "error: nesting deeper than 64 levels at /x"},
        {"decoded id is dropped", As<UserStatusRequest>(), MsgpackOf(R"({"id":"999999","011002":["a"]})"),
         R"({"id":"050001","011002":["a"]})"},
        {"id that is not a string", As<UserStatusRequest>(), MsgpackOf(R"({"id":5})"),
         "error: expected string, got integer at /id"},
        {"trailing bytes after the value", As<Api012001Response>(), Hex("80 c0"), "{}"},
    };
    return cases;
}

TEST(WireDecodeTest, RepliesDecodeByTheWireRules) {
    for (const DecodeCase& row : Cases()) {
        // An EXPECT lets the loop go on after a mismatch, so one run reports all failing rows by
        // name.
        EXPECT_EQ(row.decode(row.input), row.expected) << row.name;
    }
}

TEST(WireDecodeTest, UndecodableAndNilRepliesGiveTheInvalidResponseText) {
    std::string text;
    // A nil body is valid MessagePack and Decode accepts it, but it carries no record, so
    // DecodeReply refuses it. There is no decoder message to add, which is why the text stops
    // after the colon and space.
    EXPECT_FALSE(WireDecoder::DecodeReply<UserStatusResponse>(Hex("c0"), text));
    EXPECT_EQ(text, "Error: unable to decode server response: ");
    // The key header a6 announces six bytes and two follow, so here the decoder's own message is
    // appended to the fixed text.
    EXPECT_FALSE(WireDecoder::DecodeReply<UserStatusResponse>(Hex("81 a6 3035"), text));
    EXPECT_EQ(text, "Error: unable to decode server response: unexpected end of data");
    // Cleared first, because the text still holds the previous failure and the next check must see
    // that success adds none.
    text.clear();
    // 80 is a map without entries. That is a valid reply whose members are all absent, unlike the
    // nil above.
    EXPECT_TRUE(WireDecoder::DecodeReply<UserStatusResponse>(Hex("80"), text));
    EXPECT_EQ(text, "");
}

// A login reply with shuffled and unknown keys, no "010007", a banner without "at" and a
// notice without "deeplink".
TEST(WireDecodeTest, LoginReplyLeavesAbsentMembersNullNotAtTheirBuiltDefaults) {
    const WireBytes reply = MsgpackOf(R"({
        "011002": ["a1", "a2"],
        "050001": {"point": 7, "lang": 2},
        "010004": {"dramas": [{"url": "u", "weight": 3, "extra": {"z": [1]}},
                              {"at": ["menu", "nowhere"], "package_name": "p"}]},
        "020001": {"drama_id": 41, "episode_list": [{"episode_id": 410}, null], "serial": 2},
        "010006": {"constants_version": "9", "b": "x", "constants_version": "10"},
        "010005": {"title": "n", "referrer": {"k": "v"}},
        "013003": {"badge": true, "game": "slot"},
        "010001": {"bonus": {"ruby": 5}},
        "999999": [1, 2, 3]})");
    const WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(reply);
    // This must stop the test, since the next line dereferences the record, and a failed decode
    // has none.
    ASSERT_TRUE(decoded.ok) << decoded.message;
    const StartupResponse& r = *decoded.record;
    EXPECT_EQ(r.AcknowledgedIds(), (std::vector<String>{std::string("a1"), std::string("a2")}));
    EXPECT_FALSE(r.videoSettings.has_value());
    EXPECT_EQ(r.loginBonus->bonus->ruby, 5);
    EXPECT_EQ(r.loginBonus->bonus->ticket, 0);
    ASSERT_EQ(r.promotions->dramas->size(), 2u);
    // An absent "at" decodes to null, although a PromotedApp built in code starts with an empty
    // list. Decoding therefore must not begin from the built defaults, or null and empty could not
    // be told apart.
    EXPECT_FALSE((*r.promotions->dramas)[0]->at.has_value());
    EXPECT_EQ((*r.promotions->dramas)[1]->at,
              (std::vector<String>{std::string("menu"), std::string("nowhere")}));
    EXPECT_EQ(r.drama->dramaId, 41);
    // The drama in the reply has no entry for this member, so the enum holds its zero value.
    EXPECT_EQ(r.drama->sex, DramaSex{0});
    // The null after the first episode stays in the list as an empty entry, so later positions
    // would not shift.
    EXPECT_FALSE((*r.drama->episodeList)[1].has_value());
    EXPECT_FALSE(r.notice->deeplink.has_value());
    EXPECT_TRUE(r.gameStatus->badge);
    EXPECT_FALSE(r.gameStatus->isAvailable);
    EXPECT_EQ(r.userStatus->lang, 2);
    EXPECT_FALSE(r.languages.has_value());
    // The JSON parse has already folded the two versions into one entry, with the later value in
    // the earlier place, so "10" comes before "b".
    EXPECT_EQ(Testing::EncodedJson(r.constants), R"({"constants_version":"10","b":"x"})");

    // The same record is checked both ways: decoded without a deeplink it has none, while one
    // built in code starts with the default network.
    const WireDecoded<Api010007Info> video = WireDecoder::Decode<Api010007Info>(MsgpackOf(R"({"bonus":3})"));
    ASSERT_TRUE(video.ok);
    EXPECT_EQ(video.record->bonus, 3);
    EXPECT_FALSE(video.record->deeplink.has_value());
    EXPECT_EQ(Api010007Info{}.deeplink, std::string(Api010007Info::kDefaultNetwork));
}

TEST(WireDecodeTest, AssetGroupsMapToTheAppsCurrencies) {
    // Groups 2, 3 and 4 map to 0, 1 and 2, and the other values listed give -1. The rows include
    // both neighbours of that range, negative groups, and INT32_MIN, from which 2 cannot be
    // subtracted without overflow.
    const std::pair<std::int32_t, std::int32_t> rows[] = {{-3, -1}, {0, -1}, {1, -1}, {2, 0},
                                                          {3, 1},   {4, 2},  {5, -1}, {INT32_MIN, -1}};
    for (const auto& [group, kind] : rows) {
        EXPECT_EQ(CurrencyKindOf(static_cast<AssetGroup>(group)), kind) << group;
    }
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
