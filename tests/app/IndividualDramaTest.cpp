/*
 * Checks the parts of the app that need no server: choosing a chapter, vetting names used in
 * paths, reading the configuration, showing errors and status windows, and moving an old cache
 * folder. The later tests share a fixture with a host, a temporary folder and one disabled
 * component whose operations are called directly. Windows open and close as the host runs frames,
 * so a test acts, runs frames, then looks at the loading layer's top window.
 */
#include "app/AppConfiguration.h"
#include "app/IndividualDrama.h"
#include "app/PathPart.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/TemporaryFolder.h"
#include "host/ui/Label.h"
#include "ui/LoadingModalUI.h"
#include "ui/LoadingUI.h"
#include "ui/LocalizedString.h"
#include "ui/ModalMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {
namespace {

namespace fs = std::filesystem;
using Drama::DramaData;

// Chapter id c2 stands in both e1 and e2, e0 has no chapters, and e2 lists c3 before c2, so a
// lookup has to respect the episode and the order to find the right one.
std::shared_ptr<DramaData> TwoEpisodes() {
    auto drama = std::make_shared<DramaData>();
    for (const auto& [episodeId, chapters] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"e0", {}}, {"e1", {"c1", "c2"}}, {"e2", {"c3", "c2"}}}) {
        auto episode = std::make_shared<DramaData::Episode>();
        episode->id = episodeId;
        for (const auto& id : chapters) {
            auto chapter = std::make_shared<DramaData::Chapter>();
            chapter->id = id;
            chapter->path = episodeId + "/" + id;
            episode->chapters.push_back(chapter);
        }
        drama->episodes.push_back(episode);
    }
    return drama;
}

TEST(IndividualDramaFindChapterTest, MatchesTheFirstFittingChapterInPlayOrder) {
    const auto drama = TwoEpisodes();
    struct Case {
        std::optional<std::string> episode, chapter;
        std::optional<std::string> path;  // none: no chapter
    };
    for (const Case& c : {
             Case{std::nullopt, std::nullopt, "e1/c1"},  // the first episode with chapters
             Case{"e2", std::nullopt, "e2/c3"},
             Case{std::nullopt, "c2", "e1/c2"},  // an absent episode id matches every episode
             Case{"e2", "c2", "e2/c2"},
             Case{"e1", "c3", std::nullopt},
             Case{"e9", std::nullopt, std::nullopt},
             Case{"e0", std::nullopt, std::nullopt},
         }) {
        const auto found = IndividualDrama::FindChapter(drama, c.episode, c.chapter);
        EXPECT_EQ(found ? std::optional(found->path) : std::nullopt, c.path)
            << c.episode.value_or("-") << " " << c.chapter.value_or("-");
    }
    EXPECT_EQ(IndividualDrama::FindChapter(nullptr, std::nullopt, std::nullopt), nullptr);
}

TEST(PathPartTest, OnlyPlainShortNamesBecomePathParts) {
    for (const char* good : {"en", "zh-Hans", "com.quillane.demo", "a_b", "x.y-z"})
        EXPECT_TRUE(IsSafePathPart(good)) << good;
    // Held as std::string so that the last entry keeps its embedded zero: as a C string it would
    // end after "a". A dot is fine inside a name, as in "x.y-z", but ".." and "..hidden" are
    // refused.
    for (const std::string& bad :
         {std::string(), std::string(".."), std::string("a/../b"), std::string("a/b"),
          std::string("..hidden"), std::string(65, 'a'), std::string("a b"), std::string("a\\b"),
          std::string("\xc3\xa9t\xc3\xa9"), std::string("a\0b", 3)})
        EXPECT_FALSE(IsSafePathPart(bad)) << bad;
    EXPECT_TRUE(IsSafePathPart(std::string(64, 'a')));
}

TEST(AppConfigurationTest, RequiredKeysOptionalKeysAndBadFiles) {
    const std::string required =
        R"("api_url":"http://127.0.0.1:1/api","oauth_url":"http://127.0.0.1:1/token","client_secret":"s3cret","package":"com.quillane.demo")";
    std::string error;
    const auto full = AppConfiguration::Parse(
        "{" + required + R"(,"store_url":"https://store.example/details","web_url":"w","unknown":[1,2]})",
        error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->apiUrl, "http://127.0.0.1:1/api");
    EXPECT_EQ(full->clientSecret, "s3cret");
    EXPECT_EQ(full->package, "com.quillane.demo");
    EXPECT_EQ(full->webUrl, "w");
    EXPECT_EQ(full->gamesService, "");
    EXPECT_EQ(full->StorePageUrl(), "https://store.example/details?id=com.quillane.demo");

    struct Case {
        std::string json;
        std::string error;
    };
    // Optional keys are still checked for type, so 7 as store_url fails although the key may be
    // left out, and an empty client_secret fails although the key is present.
    for (const Case& c : {
             Case{"", "the configuration is not valid JSON"},
             Case{"{", "the configuration is not valid JSON"},
             Case{"[]", "the configuration is not a JSON object"},
             Case{R"({"api_url":"a","oauth_url":"b","client_secret":"c"})",
                  "the configuration has no \"package\""},
             Case{"{" + required + R"(,"store_url":7})", "the configuration's \"store_url\" is not a string"},
             Case{R"({"api_url":"a","oauth_url":"b","client_secret":"","package":"p"})",
                  "the configuration's \"client_secret\" is empty"},
         }) {
        // Cleared for each case, so a message left by the row before can't pass for this one's.
        error.clear();
        EXPECT_FALSE(AppConfiguration::Parse(c.json, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(AppConfigurationTest, TheStorePageKeepsAQueryAndEscapesThePackage) {
    AppConfiguration config;
    config.package = "a b&c";
    EXPECT_EQ(config.StorePageUrl(), "");
    config.storeUrl = "https://s/details?hl=en";
    // The address already has a query, so the id joins with & instead of ?. Escaping turns the
    // space into %20 and the & into %26; unescaped, "b&c" would end the id at "b" and begin
    // another parameter.
    EXPECT_EQ(config.StorePageUrl(), "https://s/details?hl=en&id=a%20b%26c");
}

Host::TemporaryFolder MakeFolder() {
    std::string error;
    auto folder = Host::TemporaryFolder::Make("individual-drama", error);
    // Thrown rather than asserted: gtest's ASSERT macros return without a value, which this
    // function can't do, and it runs as a member initialiser, before the test body.
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

class IndividualDramaTest : public ::testing::Test {
protected:
    void SetUp() override {
        UI::LoadingUI::Create();
        drama = &host.CreateObject("app").AddComponent<IndividualDrama>();
        // Its operations one by one: the start-up road, which needs a server, stays unstarted.
        drama->SetEnabled(false);
        drama->persistentDataPath = (folder.Path() / "data").string();
        drama->temporaryCachePath = (folder.Path() / "cache").string();
        host.RunFrames(1);
    }

    // The loading layer's top window's text, or none without one.
    std::optional<std::string> TopMessage() const {
        // None can mean no layer, an empty stack, or a top window that is not a message, so a test
        // expecting none learns only that no message is on top.
        const auto* layer = UI::LoadingUI::Instance();
        if (!layer || !layer->_modal->HasModals()) return std::nullopt;
        auto* message = dynamic_cast<UI::ModalMessage*>(layer->_modal->modals.back().Get());
        return message ? std::optional(message->_message->GetText()) : std::nullopt;
    }
    void PressOk() {
        // Needs an open window: back() on an empty list is undefined, so callers run frames after
        // asking for a window. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        auto* message =
            dynamic_cast<UI::ModalMessage*>(UI::LoadingUI::Instance()->_modal->modals.back().Get());
        ASSERT_NE(message, nullptr);
        message->OnOK();
        host.RunFrames(3);
    }

    Host::ScopedContext context;
    Host::Host host;
    Host::TemporaryFolder folder = MakeFolder();
    IndividualDrama* drama = nullptr;
};

TEST_F(IndividualDramaTest, AnErrorShowsItsTranslationOrTheGeneralTextAndOkRetries) {
    // NO_TICKETS has an entry and is shown translated. The socket text has none, so the player
    // gets "General." and the raw detail stays out of the window.
    UI::LocalizedString::SetLanguageTable(
        {{"NETWORK_DEFAULT_ERROR", "General."}, {"NO_TICKETS", "No tickets."}, {"BUTTON_OK", "OK"}});
    struct Case {
        std::string error, shown;
    };
    for (const Case& c : {Case{"NO_TICKETS", "No tickets."}, Case{"socket closed at 10.0.0.1", "General."}}) {
        int retries = 0;
        IndividualDrama::ShowError(c.error, [&] { ++retries; });
        host.RunFrames(2);
        EXPECT_EQ(TopMessage(), c.shown);
        PressOk();
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(TopMessage(), std::nullopt);
    }
    // Without a retry OK only closes.
    IndividualDrama::ShowError("x", nullptr);
    host.RunFrames(2);
    PressOk();
    EXPECT_EQ(TopMessage(), std::nullopt);
}

TEST_F(IndividualDramaTest, ServerStatusWindowsNeverClose) {
    UI::LocalizedString::SetLanguageTable(
        {{"FORCE_UPDATE_MESSAGE", "Update."}, {"MAINTENANCE_MESSAGE", "Down."}});
    std::vector<std::string> opened;
    drama->openUrl = [&](const std::string& url) { opened.push_back(url); };
    drama->configuration.package = "com.quillane.demo";
    drama->configuration.storeUrl = "https://store.example/details";
    drama->ShowUpdateRequired();
    host.RunFrames(2);
    // Each press opens the store page and brings the same window back, so three presses leave
    // three addresses and the text still on screen.
    for (int press = 0; press < 3; ++press) {
        EXPECT_EQ(TopMessage(), "Update.");
        PressOk();
    }
    EXPECT_EQ(TopMessage(), "Update.");
    EXPECT_EQ(opened, std::vector<std::string>(3, "https://store.example/details?id=com.quillane.demo"));
    EXPECT_TRUE(UI::LoadingUI::ScreenShown());
    EXPECT_FALSE(UI::LoadingUI::HudShown());
}

TEST_F(IndividualDramaTest, MaintenanceReopensWithoutAnAction) {
    UI::LocalizedString::SetLanguageTable({{"MAINTENANCE_MESSAGE", "Down."}});
    drama->ShowMaintenance();
    host.RunFrames(2);
    PressOk();
    PressOk();
    EXPECT_EQ(TopMessage(), "Down.");
    // Two presses still leave one window: the reopened one takes the old one's place and does not
    // pile up on it.
    EXPECT_EQ(UI::LoadingUI::Instance()->_modal->modals.size(), 1u);
}

TEST_F(IndividualDramaTest, CacheFoldersOnlyForPlainPackageNames) {
    EXPECT_EQ(drama->LocalCachePath("com.q.demo"), (folder.Path() / "data" / "data" / "com.q.demo").string());
    EXPECT_EQ(drama->LegacyLocalPath("com.q.demo"),
              (folder.Path() / "cache" / "app" / "assets" / "com.q.demo").string());
    // Joined to a root, ".." would lead up and an empty name would mean the root itself, so these
    // give no path at all.
    for (const char* bad : {"..", "../..", "a/b", ""}) {
        EXPECT_EQ(drama->LocalCachePath(bad), std::nullopt) << bad;
        EXPECT_EQ(drama->LegacyLocalPath(bad), std::nullopt) << bad;
    }
}

void Touch(const fs::path& path, const std::string& text = "x") {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST_F(IndividualDramaTest, TheLegacyCacheMovesInWithoutReachingOutside) {
    const fs::path legacy = folder.Path() / "cache" / "app" / "assets" / "pkg";
    const fs::path outside = folder.Path() / "outside";
    Touch(legacy / "a.bin", "a");
    Touch(legacy / "sub" / "deep.bin");
    Touch(outside / "keep.bin");
    // Two ways out of the legacy folder: a linked directory and a linked file. Following either
    // while moving or deleting would reach keep.bin.
    fs::create_directory_symlink(outside, legacy / "linked");
    fs::create_symlink(outside / "keep.bin", legacy / "keep-link.bin");
    drama->MigrateLegacyCache("pkg");
    const fs::path local = folder.Path() / "data" / "data" / "pkg";
    EXPECT_TRUE(fs::exists(local / "a.bin"));
    // exists follows links and keep.bin is still there, so a link carried over would show up as
    // true.
    EXPECT_FALSE(fs::exists(local / "keep-link.bin"));
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_TRUE(fs::exists(outside / "keep.bin"));
}

TEST_F(IndividualDramaTest, ALinkedLegacyFolderIsLeftAlone) {
    const fs::path outside = folder.Path() / "outside";
    Touch(outside / "keep.bin");
    fs::create_directories(folder.Path() / "cache" / "app" / "assets");
    // Here the package folder itself is the link, so its contents are not the cache's to move.
    fs::create_directory_symlink(outside, folder.Path() / "cache" / "app" / "assets" / "pkg");
    drama->MigrateLegacyCache("pkg");
    EXPECT_TRUE(fs::exists(outside / "keep.bin"));
    // A linked parent of the legacy folder leads outside the cache too.
    fs::remove_all(folder.Path() / "cache");
    // Now "pkg" is a real folder and the link sits two levels up, at "app". A check of the last
    // folder alone would pass, so the folders above it have to be looked at too.
    Touch(outside / "assets" / "pkg" / "keep.bin");
    fs::create_directories(folder.Path() / "cache");
    fs::create_directory_symlink(outside, folder.Path() / "cache" / "app");
    drama->MigrateLegacyCache("pkg");
    EXPECT_TRUE(fs::exists(outside / "assets" / "pkg" / "keep.bin"));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
