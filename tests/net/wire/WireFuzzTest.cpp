/*
 * Damages a valid encoded login reply and checks that the decoder answers with either a record or
 * a message. One test cuts the reply at each possible length; the other applies a few random edits
 * per round from a fixed seed. Both start from the same sample, whose members are filled so that
 * damage can land in maps, arrays, lists, strings, integers and flags.
 */
#include "net/api/StartupApi.h"
#include "tests/net/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>

namespace Quillane::Player::DramaApp {
namespace {

// A login reply with every kind of member filled, built by our own encoder.
WireBytes SampleLoginReply() {
    // The values are spread over several wire forms: 70000 takes ce 00011170, 300 takes cd 012c,
    // -300 takes d1 fed4 and -5 the single byte fb. The 32-character hash is one too long for the
    // short string header. Null entries inside lists are included as well.
    StartupResponse reply;
    reply.loginBonus = LoginBonus{LoginBonusAmount{2, 300}};
    PromotedApp banner;
    banner.url = "https://example.com/a";
    banner.weight = 70000;
    banner.at = std::vector<String>{std::string("menu"), std::nullopt};
    reply.promotions = PromotionList{std::vector<std::optional<PromotedApp>>{banner, std::nullopt}};
    DramaRecord drama;
    drama.dramaId = 41;
    drama.title = "A story";
    drama.sex = DramaSex::Male;
    EpisodeRecord episode;
    episode.episodeId = -5;
    drama.episodeList = std::vector<std::optional<EpisodeRecord>>{episode, episode};
    ManifestEntry manifest;
    manifest.hash = "0123456789abcdef0123456789abcdef";
    drama.manifestList = std::vector<std::optional<ManifestEntry>>{manifest};
    reply.drama = drama;
    DramaGroup group;
    group.bannerList = std::vector<IntMap>{OrderedMap<std::int32_t>{{"a", 1}, {"b", -300}}, std::nullopt};
    reply.catalogue = DramaCatalogue{std::vector<std::optional<DramaGroup>>{group},
                                     std::vector<std::optional<DramaRecord>>{drama}};
    NoticeInfo notice;
    notice.referrer = OrderedMap<String>{{"k", std::string("v")}};
    reply.notice = notice;
    reply.constants = OrderedMap<String>{{"constants_version", std::string("3")}};
    reply.gameStatus = GameStatus{std::string("slot"), true, false, 1700000000};
    reply.videoSettings = Api010007Info{};
    reply.languages =
        std::vector<std::optional<LanguageInfo>>{LanguageInfo{1, std::string("en"), std::string("2"), {}}};
    ShopProductInfo product;
    product.isHot = true;
    reply.shopProducts = std::vector<std::optional<ShopProductInfo>>{product};
    reply.exchanges = std::vector<std::optional<ExchangeOffer>>{ExchangeOffer{}};
    reply.userStatus = UserStatus{};
    reply.acknowledgedIds = std::vector<String>{std::string("id1")};
    return WireEncoder::Encode(reply);
}

TEST(WireFuzzTest, EveryPrefixOfALoginReplyFailsCleanly) {
    const WireBytes reply = SampleLoginReply();
    // The whole reply must decode first, otherwise the failures below would prove nothing about
    // the cuts.
    ASSERT_TRUE(WireDecoder::Decode<StartupResponse>(reply).ok);
    // Length 0 is included and the full length is not. A MessagePack value announces its counts
    // and lengths in advance, so a proper prefix of one is never complete.
    for (std::size_t length = 0; length < reply.size(); ++length) {
        const WireBytes prefix(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(length));
        const WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(prefix);
        EXPECT_FALSE(decoded.ok) << length;
        // A failed decode must not hand out the members it had already read.
        EXPECT_FALSE(decoded.record.has_value());
        EXPECT_FALSE(decoded.message.empty());
    }
}

// Random byte changes, insertions and cuts: the decoder either decodes or fails with a
// message; the sanitizer build checks that nothing reads out of bounds or leaks.
TEST(WireFuzzTest, SeededMutationsOfALoginReplyNeverCrash) {
    const WireBytes reply = SampleLoginReply();
    // The generator's sequence is fixed by the C++ standard, so a failing round can be repeated.
    // Adding or removing a draw changes the edits that follow it.
    std::mt19937 random(20240611u);
    std::size_t failures = 0;
    for (int round = 0; round < 4000; ++round) {
        WireBytes bytes = reply;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Stops once the bytes are empty, which a cut at position 0 causes; the remainder by a
        // size of zero would be undefined.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            // The four edits are replacing a byte, flipping one bit, inserting a byte and cutting
            // the tail. The position is below the size, so a cut removes at least one byte.
            switch (random() % 4) {
                case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
                case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
                case 2:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(random()));
                    break;
                default: bytes.resize(at); break;
            }
        }
        const WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(bytes);
        if (!decoded.ok) {
            ++failures;
            EXPECT_FALSE(decoded.message.empty());
        }
    }
    // Most mutations break the reply; some land in texts and still decode.
    EXPECT_GT(failures, 1000u);
    // At least one round must still decode, so a decoder that rejected everything would not pass.
    EXPECT_LT(failures, 4000u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
