/*
 * Checks how the client lists languages, selects one and obtains its text table, looking both at
 * the callbacks and at the batches the server received. The helpers each run one operation to its
 * end and return its outcome, while StoreTable and ReadTable reach the table files behind the
 * client's back. Most tests start from GiveStory, which sets the languages without any request, so
 * the codes logged afterwards come from the operation under test.
 */
#include "resources/binary/BinarySerializer.h"
#include "tests/app/DramaClientFixture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

using Codes = std::vector<std::string>;
using TextMap = DramaClient::TextMap;

// The helpers drop the result of Wait; an operation that timed out shows as an outcome with
// neither a result nor a failure.
class DramaClientLanguagesTest : public DramaClientTest {
public:
    std::shared_ptr<Outcome<std::vector<std::string>>> List(const std::string& package) {
        auto outcome = std::make_shared<Outcome<std::vector<std::string>>>();
        Client().DownloadLanguageList(package, Finished(outcome), Failed(outcome));
        Wait(outcome);
        return outcome;
    }
    std::shared_ptr<Outcome<bool>> Select(std::optional<std::string> code) {
        auto outcome = std::make_shared<Outcome<bool>>();
        Client().SetLanguage(
            std::move(code),
            [outcome] {
                ++outcome->calls;
                // The success callback carries no value, so true stands in for one and lets tests
                // check result as elsewhere.
                outcome->result = true;
            },
            Failed(outcome));
        Wait(outcome);
        return outcome;
    }
    std::shared_ptr<Outcome<TextMap>> Table() {
        auto outcome = std::make_shared<Outcome<TextMap>>();
        Client().DownloadI18N(Finished(outcome), Failed(outcome));
        Wait(outcome);
        return outcome;
    }
    // The file is named by fileId while the table inside carries languageId, so a test can make
    // the two differ. The assertion inside needs a void return type and ends only this helper, not
    // the test.
    void StoreTable(std::int32_t fileId, std::int32_t languageId, const std::string& version, TextMap data) {
        DramaClient::I18NData table;
        table.languageId = languageId;
        table.version = version;
        table.data = std::move(data);
        ASSERT_TRUE(
            store_.Write("lang" + std::to_string(fileId) + ".dat", *BinarySerializer::Serialize(table)));
    }
    std::shared_ptr<DramaClient::I18NData> ReadTable(std::int32_t fileId) {
        TypeRegistry registry;
        // The record type has to be registered before it can be read back. A table that was not
        // stored gives null.
        registry.Add<DramaClient::I18NData>();
        const auto bytes = store_.Read("lang" + std::to_string(fileId) + ".dat");
        return bytes ? BinarySerializer::Deserialize<DramaClient::I18NData>(*bytes, registry) : nullptr;
    }
};

TEST_F(DramaClientLanguagesTest, TheListIsAskedForUnlessItIsThatOfTheCurrentPackage) {
    // Two of the five entries are dropped: the title "../../x", which would climb out of a folder,
    // and the null title.
    Reply("070001", R"([{"id":1,"title":"en","version":"3"},{"id":2,"title":"fr"},)"
                    R"({"id":3,"title":"../../x"},{"id":4,"title":null},{"id":5,"title":"de"}])");
    const auto first = List(kPackage);
    ASSERT_TRUE(first->result) << first->failure.value_or("");
    // Codes that could leave a folder never reach the app.
    EXPECT_EQ(*first->result, (Codes{"en", "fr", "de"}));
    EXPECT_EQ(Client().currentPackage, "");
    EXPECT_EQ(ApiCodes().size(), 1u);

    // The list fetched above now counts as that of the current package and is answered without a
    // request. Another package goes to the server again, which makes two batches.
    Client().currentPackage = kPackage;
    const auto second = List(kPackage);
    EXPECT_EQ(second->result, (Codes{"en", "fr", "de"}));
    EXPECT_EQ(ApiCodes().size(), 1u);
    List("com.example.other");
    EXPECT_EQ(ApiCodes().size(), 2u);
}

TEST_F(DramaClientLanguagesTest, SelectingALanguageNamesItsIdToTheServer) {
    GiveStory(Story({{"c1"}}));
    Client().languageCode.clear();
    // An empty but present list, so the check below can tell that selecting a language dropped it.
    Client().resources = std::vector<ResourceEntry>{};
    const auto selected = Select("fr");
    ASSERT_TRUE(selected->result) << selected->failure.value_or("");
    EXPECT_EQ(Client().languageCode, "fr");
    EXPECT_FALSE(Client().resources);
    // The selection and the status request travel in one batch, in this order.
    EXPECT_EQ(ApiCodes().back(), (Codes{"050007", "050001"}));
    EXPECT_EQ(LastElement("050007")["language_id"], "2");

    // An absent code and an empty one give the same text, with nothing after the colon.
    const std::vector<std::pair<std::optional<std::string>, std::string>> misses = {
        {"de", "Language not found: de"},
        {std::nullopt, "Language not found: "},
        {"", "Language not found: "}};
    for (const auto& [code, text] : misses) {
        const auto missed = Select(code);
        EXPECT_EQ(missed->failure, text);
        EXPECT_EQ(Client().languageCode, "fr");
    }
    Client().languages.reset();
    EXPECT_EQ(Select("fr")->failure, "Language not found: fr");
    // Still the one batch of the successful selection: a code that is not found, or a client
    // without a list, fails before anything is sent.
    EXPECT_EQ(ApiCodes().size(), 1u);
}

TEST_F(DramaClientLanguagesTest, AKeptTableOfTheListedVersionIsNotDownloaded) {
    GiveStory(Story({{"c1"}}));
    // The listed version "5" equals that of the table stored next. The scripted reply has other
    // texts, so "Okay" can only come from the file.
    Client().languages = std::vector<std::optional<LanguageInfo>>{LanguageInfo{3, "en", "5", {}}};
    StoreTable(3, 3, "5", {{"OK", "Okay"}});
    Reply("070002", R"({"language_id":3,"version":"6","i18n":[["OK","Fine"],["NO","No"],["OK","Good"]]})");
    const auto kept = Table();
    EXPECT_EQ(kept->result, (TextMap{{"OK", "Okay"}}));
    EXPECT_TRUE(ApiCodes().empty());

    // Without the table in memory, the file is what remains, and its version "5" no longer matches
    // the listed "6".
    Client().textTable.reset();
    Client().languages = std::vector<std::optional<LanguageInfo>>{LanguageInfo{3, "en", "6", {}}};
    const auto fetched = Table();
    // "OK" occurs twice in the reply and the later pair wins, so "Good" replaces "Fine". The file
    // is rewritten with the same merged result.
    EXPECT_EQ(fetched->result, (TextMap{{"OK", "Good"}, {"NO", "No"}}));
    EXPECT_EQ(ApiCodes(), (std::vector<Codes>{{"070002"}}));
    const auto rewritten = ReadTable(3);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->version, "6");
    EXPECT_EQ(rewritten->data, (TextMap{{"OK", "Good"}, {"NO", "No"}}));
}

TEST_F(DramaClientLanguagesTest, AnUnlistedCodeSelectsTheFirstLanguageAndDownloadsItsTable) {
    GiveStory(Story({{"c1"}}));
    // GiveStory lists only "en" and "fr", so this code matches neither.
    Client().languageCode = "de";
    StoreTable(1, 1, "3", {{"OK", "Okay"}});
    // The reply names language 2: kept in the file of 1 with its own id, so it is fetched
    // again next time.
    Reply("070002", R"({"language_id":2,"version":"3","i18n":[["OK","Ok"]]})");
    const auto first = Table();
    EXPECT_EQ(first->result, (TextMap{{"OK", "Ok"}}));
    // The selection of the fallback is sent first and the table is asked for in a batch of its
    // own; both name id 1, the first in the list.
    EXPECT_EQ(ApiCodes(), (std::vector<Codes>{{"050007", "050001"}, {"070002"}}));
    EXPECT_EQ(LastElement("050007")["language_id"], "1");
    EXPECT_EQ(LastElement("070002")["language_id"], "1");
    ASSERT_TRUE(ReadTable(1));
    EXPECT_EQ(ReadTable(1)->languageId, 2);

    server_.ClearRequests();
    // This code is listed, so no selection precedes the download this time.
    Client().languageCode = "en";
    Table();
    EXPECT_EQ(ApiCodes(), (std::vector<Codes>{{"070002"}}));
}

TEST_F(DramaClientLanguagesTest, ARepliedTableWithoutItsListIsInvalid) {
    GiveStory(Story({{"c1"}}));
    // One reply is an object without "i18n", the other is nil. Both give the same failure, and
    // neither leaves a table file behind.
    for (const char* reply : {R"({"language_id":1,"version":"3"})", "null"}) {
        Reply("070002", reply);
        const auto outcome = Table();
        EXPECT_EQ(outcome->failure, "invalid response data") << reply;
        EXPECT_FALSE(store_.Read("lang1.dat"));
    }
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
