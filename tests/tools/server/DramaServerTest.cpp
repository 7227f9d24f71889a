/*
 * Drives a drama server built over a small test drama by sending it the client's request batches,
 * and checks replies, balances and stored state. The fixture writes the drama folder and builds
 * the server; a test then acts through named readers, whose sends return a status, 1 for accepted
 * and 2 for refused, with the decoded reply. Readers keep separate balances, starting at 6 rubies
 * and 1 ticket, so table cases use a new name each. Expected amounts follow from that: a chapter
 * bonus adds 2 rubies and 1 ticket, "gold" costs 5 rubies and "door" 2 tickets.
 */
#include "net/api/AssetListApi.h"
#include "net/api/ChapterBonusApi.h"
#include "net/api/DramaStartApi.h"
#include "net/api/LanguagesApi.h"
#include "net/api/ProductApi.h"
#include "net/api/SaveDeleteApi.h"
#include "net/api/SaveSlotApi.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/SetLanguageApi.h"
#include "net/api/StartupApi.h"
#include "net/api/TranslationsApi.h"
#include "tests/support/TempDir.h"
#include "tests/tools/server/TestDrama.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillane::Testing {
namespace {

using namespace Player::DramaApp;

class DramaServerTest : public ::testing::Test {
protected:
    DramaServerTest() {
        WriteTestDrama(folder_.Path() / "tale");
        server_ = MakeServer();
    }

    // Also called by the restart test, with a data folder of its own. The clock returns one fixed
    // number, so the server sees the same time on each run.
    std::unique_ptr<Server::DramaServer> MakeServer(std::filesystem::path data = {}) {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {folder_.Path() / "tale"};
        settings.dataFolder = std::move(data);
        return std::make_unique<Server::DramaServer>(settings, [] { return std::int64_t{1700000000}; });
    }

    static DramaStartBatch Start(int episode, int chapter) {
        DramaStartBatch batch;
        batch.SetDramaId(7);
        batch.SetEpisodeId(episode);
        batch.SetChapterId(chapter);
        batch.SetSaveSlot(1);
        return batch;
    }
    static SaveSlotBatch Restart(int episode, int chapter) {
        SaveSlotBatch batch;
        batch.SetDramaId(7);
        batch.SetEpisodeId(episode);
        batch.SetChapterId(chapter);
        batch.SetSaveSlot(1);
        return batch;
    }
    // The revision travels as the command id. Callers vary it to tell a resent chapter end, with
    // the number repeated, from a new one.
    static ChapterBonusBatch EndChapter(int episode, int chapter, int revision, std::string data = "{}") {
        ChapterBonusBatch batch;
        batch.SetDramaId(7);
        batch.SetEpisodeId(episode);
        batch.SetChapterId(chapter);
        batch.SetStoryId(1);
        batch.SetCommandId(revision);
        batch.SetSaveSlot(1);
        batch.SetData(std::move(data));
        return batch;
    }
    // Buys one piece as seen from a given place in the story. The default place is the first
    // chapter of episode 101; the door is also bought from chapter 2 there.
    static BuyProductBatch Buy(const std::string& key, int episode = 101, int chapter = 1) {
        BuyProductBatch batch;
        batch.SetProductKey(key);
        batch.SetProductNum(1);
        batch.SetDramaId(7);
        batch.SetEpisodeId(episode);
        batch.SetChapterId(chapter);
        return batch;
    }
    // Carries no language: the save is filed under the one the reader last set, so a test sends
    // SetLanguageBatch first.
    static SaveSyncBatch Upload(int chapter, int revision, std::string data) {
        SaveSyncBatch batch;
        batch.SetDramaId(7);
        batch.SetEpisodeId(101);
        batch.SetChapterId(chapter);
        batch.SetStoryId(1);
        batch.SetCommandId(revision);
        batch.SetSaveSlot(1);
        batch.SetData(std::move(data));
        batch.SetNickname(std::string("Ana"));
        batch.SetSystemVolume(1.0f);
        batch.SetAppVolume(1.0f);
        return batch;
    }

    // Declared before server_ so that it is destroyed after it: members go in reverse order, and
    // the folder outlives the server that was given its path.
    TempDir folder_;
    std::unique_ptr<Server::DramaServer> server_;
};

TEST_F(DramaServerTest, OpeningAChapterCostsATicketUnlessItIsTheFirst) {
    struct Case {
        const char* name;
        int episode, chapter;
        int ticketsBefore;
        int status;
        int ticketsAfter;
    };
    const Case cases[] = {
        {"loading the first chapter is free", 101, 1, 0, 1, 0},
        {"advancing costs one", 101, 2, 1, 1, 0},
        {"the next episode costs one", 202, 1, 1, 1, 0},
        {"without a ticket it is refused", 101, 2, 0, 2, 0},
        {"a chapter the episode lacks", 101, 3, 1, 2, 1},
        {"an episode the drama lacks", 999, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestReader reader(*server_, std::string("reader-") + c.name);
        reader.Balance();
        // A new reader has one ticket, so a case that needs none first spends it by opening the
        // second chapter.
        if (c.ticketsBefore == 0) {
            ASSERT_EQ(reader.Send<DramaStartResponse>(Start(101, 2)).first, 1);  // spends it
        }
        const auto [status, reply] = reader.Send<DramaStartResponse>(Start(c.episode, c.chapter));
        EXPECT_EQ(status, c.status);
        if (status == 1) {
            ASSERT_TRUE(reply && reply->userStatus && reply->saves && reply->products);
            EXPECT_EQ(reply->userStatus->ticket, c.ticketsAfter);  // the status after the advance
        }
        // Asked again on its own, so the charge is seen outside the reply too, and refusals are
        // checked to have cost nothing.
        EXPECT_EQ(reader.Balance().second, c.ticketsAfter);
    }
}

TEST_F(DramaServerTest, RestartingCostsATicketExceptTheVeryFirstChapter) {
    struct Case {
        const char* name;
        int episode, chapter;
        int status;
        int ticketsAfter;
    };
    // Being the first chapter of an episode is not enough: the one of 202 costs the ticket, while
    // that of 101 is free. Chapter 9 is refused, so the ticket stays.
    const Case cases[] = {
        {"the first chapter of the first episode", 101, 1, 1, 1},
        {"the second chapter", 101, 2, 1, 0},
        {"the first chapter of the second episode", 202, 1, 1, 0},
        {"no such chapter", 101, 9, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestReader reader(*server_, std::string("reader-") + c.name);
        const auto [status, reply] = reader.Send<SaveSlotResponse>(Restart(c.episode, c.chapter));
        EXPECT_EQ(status, c.status);
        if (status == 1) {
            EXPECT_EQ(reply->userStatus->ticket, c.ticketsAfter);
        }
        EXPECT_EQ(reader.Balance().second, c.ticketsAfter);
    }
    TestReader broke(*server_, "broke");
    ASSERT_EQ(broke.Send<DramaStartResponse>(Start(101, 2)).first, 1);
    EXPECT_EQ(broke.Send<SaveSlotResponse>(Restart(101, 2)).first, 2);
}

TEST_F(DramaServerTest, AChaptersBonusIsPaidOnceUntilAnAdvanceOrARestart) {
    TestReader reader(*server_, "reader");
    // Returns whether this chapter end was paid. An unpaid one still answers 1, so the bonus in
    // the reply, not the status, tells the two apart.
    auto end = [&](int revision) {
        const auto [status, reply] = reader.Send<ChapterBonusResponse>(EndChapter(101, 1, revision));
        EXPECT_EQ(status, 1);
        const bool paid = reply && reply->bonus && reply->bonus->bonus;
        if (paid) {
            EXPECT_EQ(reply->bonus->bonus->ruby, 2);
        }
        return paid;
    };
    EXPECT_TRUE(end(1));
    EXPECT_EQ(reader.Balance(), std::make_pair(8, 2));
    EXPECT_FALSE(end(1));  // the same chapter end again, as a retry sends it
    EXPECT_FALSE(end(2));
    EXPECT_EQ(reader.Balance(), std::make_pair(8, 2));
    // Restarting the first chapter of 101 is free and makes the bonus payable again, so the next
    // end brings the balance from 8 and 2 to 10 and 3.
    ASSERT_EQ(reader.Send<SaveSlotResponse>(Restart(101, 1)).first, 1);
    EXPECT_TRUE(end(3));
    ASSERT_EQ(reader.Send<DramaStartResponse>(Start(101, 1)).first, 1);  // loading is no advance
    EXPECT_FALSE(end(4));
    // Advancing to chapter 2 makes the bonus of chapter 1 payable again too, at the price of one
    // ticket.
    ASSERT_EQ(reader.Send<DramaStartResponse>(Start(101, 2)).first, 1);
    EXPECT_TRUE(end(5));
    // Three bonuses were paid: 6 + 3 * 2 = 12 rubies, and 1 + 3 = 4 tickets less the one spent on
    // the advance.
    EXPECT_EQ(reader.Balance(), std::make_pair(12, 4 - 1));
}

TEST_F(DramaServerTest, PurchasesCheckTheBalanceAndChargeOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;  // bought in this order; the last one is checked
        int status;
        std::pair<int, int> balance;  // rubies, tickets afterwards
        int owned;                    // bought count of the last key in the list
    };
    // Gold takes 6 rubies down to 1. The second purchase could not be paid from that 1, so its
    // status of 1 shows that a product already owned needs no balance.
    const Case cases[] = {
        {"rubies cover it", {"gold"}, 1, {1, 1}, 1},
        {"bought again charges nothing", {"gold", "gold"}, 1, {1, 1}, 1},
        {"tickets do not cover it", {"door"}, 2, {6, 1}, 0},
        {"an unknown product", {"silver"}, 2, {6, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestReader reader(*server_, std::string("reader-") + c.name);
        std::pair<int, std::optional<BuyProductResponse>> last;
        for (const std::string& key : c.keys) last = reader.Send<BuyProductResponse>(Buy(key));
        EXPECT_EQ(last.first, c.status);
        EXPECT_EQ(reader.Balance(), c.balance);
        // Loading the first chapter is free and its reply lists the bought counts, so it serves as
        // a look at what is owned. An unknown key matches no entry and leaves the count at 0.
        const auto [status, start] = reader.Send<DramaStartResponse>(Start(101, 1));
        ASSERT_EQ(status, 1);
        ASSERT_TRUE(start->products);
        ASSERT_EQ(start->products->size(), 2u);  // episode "0": every product of the drama
        int owned = 0;
        for (const auto& product : *start->products) {
            if (product->productKey == c.keys.back()) owned = product->num;
        }
        EXPECT_EQ(owned, c.owned);
    }
    TestReader rich(*server_, "rich");
    rich.Balance();
    ASSERT_EQ(rich.Send<ChapterBonusResponse>(EndChapter(101, 1, 1)).first, 1);  // 2 tickets now
    const auto [status, reply] = rich.Send<BuyProductResponse>(Buy("door", 101, 2));
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(reply->products && reply->userStatus);
    ASSERT_EQ(reply->products->size(), 2u);  // the list of the product's own episode
    EXPECT_EQ(reply->userStatus->ticket, 0);
}

TEST_F(DramaServerTest, ARefusedBatchKeepsNothingOfIt) {
    // A chapter end whose bonus would be paid, in one batch with a purchase the balance
    // does not cover: both or neither.
    struct EndAndBuy {
        // The bonus is listed ahead of the purchase, so a server that kept requests one by one
        // would have paid it before reaching the refusal.
        ChapterBonusRequest bonus;
        BuyProductRequest purchase;
        static constexpr auto WireMembers() {
            return WireArray(WireSlot(&EndAndBuy::bonus), WireSlot(&EndAndBuy::purchase));
        }
    } batch{EndChapter(101, 1, 1).bonus, Buy("gold").purchase};
    batch.purchase.productNum = std::string("2");  // 10 rubies, and the bonus brings 8
    TestReader reader(*server_, "reader");
    EXPECT_EQ(reader.Balance(), std::make_pair(6, 1));
    EXPECT_EQ(reader.Send<ChapterBonusResponse>(batch).first, 2);
    // An unchanged 6 and 1 means the bonus was dropped with the failed purchase; 8 and 2 would
    // mean half the batch was kept.
    EXPECT_EQ(reader.Balance(), std::make_pair(6, 1));
    // The bonus was not marked paid either.
    const auto [status, reply] = reader.Send<ChapterBonusResponse>(EndChapter(101, 1, 1));
    ASSERT_EQ(status, 1);
    EXPECT_TRUE(reply->bonus && reply->bonus->bonus);
}

TEST_F(DramaServerTest, SavesAreKeptPerLanguageAsUploaded) {
    TestReader reader(*server_, "reader");
    // French is saved before English, yet the reply below lists language 1 first, so its order
    // does not follow the uploads.
    SetLanguageBatch french;
    french.SetLanguageId(2);
    ASSERT_EQ(reader.Send<SetLanguageResponse>(french).first, 1);
    ASSERT_EQ(reader.Send<SaveSyncResponse>(Upload(2, 4, R"({"chapterId":"chapter-2"})")).first, 1);
    SetLanguageBatch english;
    english.SetLanguageId(1);
    ASSERT_EQ(reader.Send<SetLanguageResponse>(english).first, 1);
    ASSERT_EQ(reader.Send<SaveSyncResponse>(Upload(1, 1, "")).first, 1);
    // Same language, slot and episode as the upload before it, so it replaces that save: the reply
    // shows a single English one, with command id 2.
    ASSERT_EQ(reader.Send<SaveSyncResponse>(Upload(1, 2, R"({"x":"1"})")).first, 1);

    const auto [status, reply] = reader.Send<DramaStartResponse>(Start(101, 1));
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(reply->saves && reply->nicknames);
    ASSERT_EQ(reply->saves->size(), 2u);
    const SaveRecord& en = *(*reply->saves)[0];
    const SaveRecord& fr = *(*reply->saves)[1];
    EXPECT_EQ(en.languageId, 1);
    EXPECT_EQ(en.commandId, 2);
    EXPECT_EQ(en.data, std::string(R"({"x":"1"})"));
    EXPECT_EQ(en.chapterId, 1);
    EXPECT_EQ(en.point, 0);
    EXPECT_EQ(en.saveSlot, 1);
    EXPECT_EQ(fr.languageId, 2);
    EXPECT_EQ(fr.chapterId, 2);
    EXPECT_EQ(fr.commandId, 4);
    ASSERT_EQ(reply->nicknames->size(), 1u);
    EXPECT_EQ((*reply->nicknames)[0]->nickname, std::string("Ana"));

    // The reset names no language either and acts on the current one, which is English by now.
    SaveDeleteBatch reset;
    reset.SetDramaId(7);
    reset.SetEpisodeId(101);
    reset.SetSaveSlot(1);
    ASSERT_EQ(reader.Send<SaveDeleteResponse>(reset).first, 1);
    const auto after = reader.Send<DramaStartResponse>(Start(101, 1));
    ASSERT_TRUE(after.second && after.second->saves);
    ASSERT_EQ(after.second->saves->size(), 1u);  // the French save is another language's
    EXPECT_EQ((*after.second->saves)[0]->languageId, 2);

    SetLanguageBatch unknown;
    unknown.SetLanguageId(9);
    EXPECT_EQ(reader.Send<SetLanguageResponse>(unknown).first, 2);
}

TEST_F(DramaServerTest, LoginNamesTheDramaItsManifestAndLanguages) {
    TestReader reader(*server_, "reader");
    StartupBatch login;
    login.SetAccountId(std::string("reader"));
    login.SetPackageName(std::string("org.example.tale"));
    login.SetConstantsVersion(std::string("0"));
    login.SetAppType(1);
    // Two of the three entries have an id, and just those ids come back as acknowledged at the
    // end; the third has none to return.
    login.CarryAnalytics(R"([{"id":"a1","type":"x"},{"id":"a2"},{"type":"no id"}])");
    Host::HttpHeaders headers;
    headers.Add("X-packagename", "org.example.tale");
    const auto [status, reply] = reader.Send<StartupResponse>(login, headers);
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(reply && reply->drama && reply->userStatus && reply->languages && reply->constants);
    EXPECT_EQ(reply->drama->dramaId, 7);
    EXPECT_EQ(reply->drama->serial, 3);
    EXPECT_EQ(reply->drama->sex, DramaSex::Male);
    ASSERT_TRUE(reply->drama->episodeList && reply->drama->manifestList);
    ASSERT_EQ(reply->drama->episodeList->size(), 2u);
    EXPECT_EQ((*reply->drama->episodeList)[1]->episodeId, 202);
    const ManifestEntry& manifest = *(*reply->drama->manifestList)[0];
    EXPECT_EQ(manifest.hash, server_->Library().Dramas()[0].ManifestHash());
    EXPECT_EQ(manifest.key, std::string("k3y"));
    EXPECT_EQ(manifest.url, server_->Core().StorageUrl("7/manifest.xml"));
    EXPECT_EQ(reply->userStatus->ruby, 6);
    ASSERT_EQ(reply->languages->size(), 2u);
    EXPECT_EQ((*reply->languages)[1]->title, std::string("fr"));
    ASSERT_TRUE(reply->constants->Find("max_name_size"));
    EXPECT_EQ(*reply->constants->Find("max_name_size"), std::string("12"));
    EXPECT_EQ(reply->acknowledgedIds, (std::vector<String>{std::string("a1"), std::string("a2")}));

    // Only the package name in the batch changes. The header still carries the earlier name, so
    // the refusal shows that a good header does not make up for the batch.
    StartupBatch other = login;
    other.SetPackageName(std::string("org.example.unknown"));
    EXPECT_EQ(reader.Send<StartupResponse>(other, headers).first, 2);
}

TEST_F(DramaServerTest, TextTablesAndAssetListsByTheirIds) {
    TestReader reader(*server_, "reader");
    TranslationsBatch french;
    french.SetLanguageId(2);
    const auto [status, reply] = reader.Send<TranslationsResponse>(french);
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(reply->table && reply->table->i18n);
    EXPECT_EQ(reply->table->version, std::string("6"));
    ASSERT_EQ(reply->table->i18n->size(), 2u);
    EXPECT_EQ((*reply->table->i18n)[0]->text, std::string("D'accord"));
    TranslationsBatch unknown;
    unknown.SetLanguageId(3);
    EXPECT_EQ(reader.Send<TranslationsResponse>(unknown).first, 2);

    // A reference into the server's own library, so the hashes asked for come from the same loaded
    // files the server answers from.
    const Server::DramaFolder& drama = server_->Library().Dramas()[0];
    AssetListBatch assets;
    assets.SetDramaId(7);
    assets.SetPackageName(std::string("org.example.tale"));
    assets.SetHashList(std::vector<String>{drama.FindPath("picture.png")->md5, std::string("0123"),
                                           drama.FindPath("story.bin")->md5});
    const auto list = reader.Send<AssetListResponse>(assets);
    ASSERT_EQ(list.first, 1);
    ASSERT_TRUE(list.second->files);
    ASSERT_EQ(list.second->files->size(), 2u);  // the unknown hash is left out
    const AssetFile& picture = *(*list.second->files)[0];
    EXPECT_EQ(picture.url, server_->Core().StorageUrl("7/picture.png"));
    EXPECT_EQ(picture.key, std::string("k3y"));
    EXPECT_EQ(picture.sizeKb, 2);
}

TEST_F(DramaServerTest, TheManifestListsEveryFileWithItsHash) {
    const Server::DramaFolder& drama = server_->Library().Dramas()[0];
    const std::string& xml = drama.Manifest();
    EXPECT_NE(xml.find("<manifest data=\"story.bin\">"), std::string::npos);
    for (const char* path : {"story.bin", "picture.png", "one.bin", "two.bin", "three.bin"}) {
        SCOPED_TRACE(path);
        // The search is for the exact element, so attribute order, quotes and spacing are part of
        // the check: a manifest with path before hash would fail.
        EXPECT_NE(xml.find("<asset hash=\"" + drama.FindPath(path)->md5 + "\" path=\"" + path + "\"/>"),
                  std::string::npos);
    }
    EXPECT_NE(xml.find("<m k=\"pick\" v=\"3\"/>"), std::string::npos);
}

TEST_F(DramaServerTest, ASecondRunContinuesFromTheDatabase) {
    TempDir data;
    {
        // The inner scope ends the first server before the second opens the same state folder, so
        // what the second knows has to come from disk.
        auto first = MakeServer(data.Path() / "state");
        TestReader reader(*first, "reader");
        ASSERT_EQ(reader.Send<BuyProductResponse>(Buy("gold")).first, 1);
        EXPECT_EQ(first->Store().Check("install", "guid-1"), Server::Accounts::Grant::Registered);
    }
    // The server made this folder itself. Masking with perms::all leaves the nine read, write and
    // execute bits, which must grant the owner everything and group and others nothing.
    EXPECT_EQ(std::filesystem::status(data.Path() / "state").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    auto second = MakeServer(data.Path() / "state");
    TestReader reader(*second, "reader");
    EXPECT_EQ(reader.Balance(), std::make_pair(1, 1));
    // With 1 ruby left a fresh purchase would be refused, so status 1 shows that the ownership was
    // stored along with the balance.
    EXPECT_EQ(reader.Send<BuyProductResponse>(Buy("gold")).first, 1);
    EXPECT_EQ(reader.Balance(), std::make_pair(1, 1));
    // guid-2 is tried before guid-1, so the second check also shows that a refused guid does not
    // take the place of the registered one.
    EXPECT_EQ(second->Store().Check("install", "guid-2"), Server::Accounts::Grant::Refused);
    EXPECT_EQ(second->Store().Check("install", "guid-1"), Server::Accounts::Grant::Accepted);
}

TEST_F(DramaServerTest, UnknownCodesAndUnreadableRequestsAreServerErrors) {
    TestReader reader(*server_, "reader");
    struct Unknown {
        static constexpr auto WireMembers() { return WireMap(WireId("099999")); }
    };
    struct UnknownBatch {
        Unknown only;
        static constexpr auto WireMembers() { return WireArray(WireSlot(&UnknownBatch::only)); }
    };
    EXPECT_EQ(reader.Send<SaveSyncResponse>(UnknownBatch{}).first, 2);
    DramaStartBatch wordy = Start(101, 2);
    // The member holds text, so a word fits into it and the server has to refuse the request when
    // it needs a number.
    wordy.load.chapterId = std::string("two");
    EXPECT_EQ(reader.Send<DramaStartResponse>(wordy).first, 2);
    DramaStartBatch otherDrama = Start(101, 1);
    otherDrama.SetDramaId(8);
    EXPECT_EQ(reader.Send<DramaStartResponse>(otherDrama).first, 2);
    // The chapter 2 request would have cost a ticket had it gone through; 6 and 1 show that none
    // of the refusals charged anything.
    EXPECT_EQ(reader.Balance(), std::make_pair(6, 1));
}

}  // namespace
}  // namespace Quillane::Testing
