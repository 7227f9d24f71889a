#pragma once

#include "app/ClientAnalyticsBridge.h"
#include "app/GameConstants.h"
#include "app/IAnalyticsQueue.h"
#include "app/IPlayServer.h"
#include "app/LocalProduct.h"
#include "app/LoginRewards.h"
#include "app/PlayerStatus.h"
#include "app/ResourceEntry.h"
#include "app/SaveData.h"
#include "host/Component.h"
#include "net/DramaApiClient.h"
#include "net/manifest/DramaManifest.h"
#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/DramaData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player::DramaApp {

// The app's one way to the maker's server. It keeps one API client, for the package being
// played, and what the server told it at login (the drama and its episodes, the shop and
// exchange lists, the languages, the constants, the user id), the cached story data and the
// text table, and turns reply records into the app's own small records.
//
// Every operation ends with exactly one of its two callbacks, at once when it needs no
// request, else on a later frame: onFinished with the result, or onFailure with a text (one
// of the fixed texts below, or the API client's). A server status 3 or 100 runs the update-required or the
// maintenance handler instead, when one is set, and then neither callback runs. Callbacks
// of a client that was destroyed meanwhile are not run.
class DramaClient : public Host::Component, public IPlayServer {
public:
    using OnFailure = std::function<void(std::string text)>;
    using TextMap = Player::OrderedMap<std::string, std::string>;
    using SavePtr = std::shared_ptr<SaveData>;
    using DramaPtr = std::shared_ptr<Drama::DramaData>;
    using LanguageList = List<std::optional<LanguageInfo>>;

    // What the client is configured with; none of it is built in.
    struct Settings {
        ServerSettings server;
        // The app's own application identifier: its logins use the install's uuid, those of
        // any other package that package's own user name.
        std::string appPackage;
        // The version the API client reports; empty asks the device.
        std::string versionName;
    };

    // The cached story data of "drama.dat": the story, the manifest's assets (name to hash)
    // and each chapter's choice metrics (chapter id to metric key to value).
    struct DramaData : public Record {
        QUILLANE_RECORD()

    public:
        std::string hash;  // of the manifest it was built from
        DramaPtr drama;
        TextMap assets;
        Player::OrderedMap<std::string, TextMap> choiceMetrics;
    };

    // A text table as kept in "lang{id}.dat".
    struct I18NData : public Record {
        QUILLANE_RECORD()

    public:
        std::int32_t languageId = 0;
        std::string version;
        TextMap data;
    };

    static constexpr std::string_view kConstantsFile = "const.dat";
    static constexpr std::string_view kDramaFile = "drama.dat";
    static constexpr std::string_view kDefaultMaleNameKey = "DEFAULT_MALE_NAME";
    static constexpr std::string_view kDefaultFemaleNameKey = "DEFAULT_FEMALE_NAME";

    // The store must outlive the client.
    DramaClient(Settings settings, UserDataStore& store);
    ~DramaClient() override;

    // ---- The client and login ----

    // The usage queue whose records ride with the login and status calls; nullptr for none.
    // Set it before the first request, and to nullptr before the queue goes.
    void SetAnalytics(IAnalyticsQueue* analytics);
    // The API client of a package: the one held when it is for that package, else a new one
    // (with both status handlers) that replaces it.
    DramaApiClient& GetApiClient(const std::string& packageName);
    void SetCurrentPackage(std::string packageName) { currentPackage = std::move(packageName); }
    void SetUpdateRequiredHandler(std::function<void()> handler);
    void SetMaintenanceHandler(std::function<void()> handler);

    // userName: the reader's account id; referrer: the install referrer, or none.
    using OnLogin = std::function<void(DramaPtr drama, const GameConstants& constants,
                                       const LoginRewards& rewards, const PlayerStatus& status)>;
    void Login(std::string userName, std::string packageName, std::optional<std::string> referrer,
               OnLogin onFinished, OnFailure onFailure);
    void GetUserStatus(std::function<void(const PlayerStatus&)> onFinished, OnFailure onFailure);
    PlayerStatus ConvertUserStatus(const std::optional<UserStatus>& status) const;

    // ---- Story data and resources ----

    void DownloadResourcesList(std::function<void(const std::vector<ResourceEntry>&)> onFinished,
                               OnFailure onFailure);
    // Zero-based (episode, chapter) of a chapter id; (-1, -1) when unknown or before login.
    std::pair<std::int32_t, std::int32_t> FindChapterIndex(std::string_view chapterId) const;
    // One-based (episode, chapter), the server's "story_id" and "chapter_id"; (0, 0) when
    // unknown.
    std::pair<std::int32_t, std::int32_t> GetChapterNumbers(std::string_view chapterId) const;
    // The server's id of the chapter's episode; 0 when unknown.
    std::int32_t GetEpisodeId(std::string_view chapterId) const;

    // ---- Languages and text tables ----

    void DownloadLanguageList(const std::string& packageName,
                              std::function<void(const std::vector<std::string>&)> onFinished,
                              OnFailure onFailure);
    // The codes of the languages, in order; codes that may not name a folder are left out.
    static std::vector<std::string> ConvertLanguageList(const LanguageList& languages);
    void SetLanguage(std::optional<std::string> code, std::function<void()> onFinished, OnFailure onFailure);
    void DownloadI18N(std::function<void(const TextMap&)> onFinished, OnFailure onFailure);

    // ---- Progress on the server ----

    void LoadGameProgress(std::function<void(SavePtr)> onFinished, OnFailure onFailure);
    // Uploads the save; onFinished gets the same object.
    void SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                          OnFailure onFailure) override;
    // Deletes the server save; onFinished gets a fresh save at the first chapter.
    void ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                           OnFailure onFailure) override;
    // A server save as the app's save, or none when it names no chapter of the story.
    void ConvertSaveData(const std::optional<SaveRecord>& record, std::string nickname,
                         std::function<void(SavePtr)> onResult);
    // The upload position of a save; each call uses up one save revision.
    PlayPosition ConvertSaveData(const SaveData& save);
    static std::optional<std::vector<LocalProductEntry>> ConvertLocalProducts(
        const List<std::optional<BoughtProduct>>& products);
    static std::optional<std::vector<LocalProduct>> ConvertLocalProducts(
        const std::optional<std::vector<LocalProductEntry>>& products);
    void GetLocalProducts(std::function<void(const std::vector<LocalProduct>&)> onFinished,
                          OnFailure onFailure) override;
    // Tells the usage queue where the reader is; nothing for none or without a queue.
    void UpdateAnalyticsContext(const SaveData* save);

    // ---- Chapter and economy operations ----

    // The chapter's bonus, with the save uploaded in the same call. Only the two bonuses of
    // the rewards are filled.
    void EndChapter(SavePtr save, std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                    OnFailure onFailure) override;
    // Opens the chapter after the save's (the caller asks only when there is one) and
    // returns its fresh save, carrying the variables on.
    void NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                     OnFailure onFailure) override;
    // Starts the save's chapter again with the variables it began with. On the very first
    // chapter a refused restart deletes the server save instead, and there is no status.
    void RestartChapter(SavePtr save,
                        std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
                        OnFailure onFailure) override;
    // Buys count of a premium-choice product; onFinished gets the products after it.
    void RequestLocalPurchase(
        std::optional<std::string> productKey, std::int32_t count,
        std::function<void(const std::vector<LocalProduct>&, const PlayerStatus&)> onFinished,
        OnFailure onFailure) override;

    // ---- What the server told the client (the last reply to arrive wins) ----

    std::string currentPackage;
    std::string languageCode;  // set by SetLanguage
    std::int32_t dramaId = -1;
    std::int32_t dramaSerial = -1;
    DramaSex dramaSex{};
    List<std::optional<EpisodeRecord>> episodeRecords;
    List<std::optional<ShopProductInfo>> shopProducts;
    List<std::optional<ExchangeOffer>> exchangeOffers;
    List<std::optional<PromotedApp>> promotedApps;
    std::optional<std::vector<ResourceEntry>> resources;
    std::optional<std::vector<LocalProductEntry>> localProducts;
    TextMap constants;
    bool constantsLoaded = false;  // constants holds a map (read from "const.dat" or the login)
    LanguageList languages;
    std::shared_ptr<I18NData> textTable;
    std::string userId;
    std::int32_t saveRevision = 0;
    std::shared_ptr<DramaData> dramaData;

private:
    // The callback, run only while this client is alive.
    template <class F>
    auto WhileAlive(F callback) {
        return
            [self = Host::Handle<DramaClient>(this), callback = std::move(callback)](auto&&... args) mutable {
                if (self) callback(std::forward<decltype(args)>(args)...);
            };
    }

    // The held API client, or that of the current package when none is held.
    DramaApiClient& Api();
    void OnLoginReply(StartupResponse reply, const std::string& packageName, const OnLogin& onFinished,
                      const OnFailure& onFailure);
    static LoginRewards MakeLoginRewards(const StartupResponse& reply);
    // The last step of a login: the story data of the manifest, from "drama.dat" or fetched.
    void LoadStoryData(const ManifestEntry& manifest, const std::string& packageName,
                       const DramaRecord& drama, std::function<void(DramaPtr)> onFinished,
                       OnFailure onFailure);
    void FetchStoryFile(const std::string& storyFile, const std::string& packageName,
                        const DramaRecord& drama, const DramaManifest& manifest,
                        std::function<void(DramaPtr)> onFinished, OnFailure onFailure);
    void FinishStoryData(const std::string& packageName, const DramaRecord& drama,
                         const DramaManifest& manifest, std::function<void(DramaPtr)> onFinished);
    // Languages whose code may not name a folder are never found.
    const LanguageInfo* FindLanguageById(std::int32_t id) const;
    const LanguageInfo* FindLanguageByTitle(std::string_view code) const;
    void RequestI18N(std::int32_t id, const LanguageInfo* entry,
                     std::function<void(const TextMap&)> onFinished, OnFailure onFailure);
    void ConvertLegacySave(const SaveRecord& record, std::string nickname,
                           std::function<void(SavePtr)> onResult);
    void FindLegacyCommand(SavePtr save, std::int32_t commandId, std::string chapterPath,
                           std::function<void(SavePtr)> onResult);
    // A fresh save at the first chapter of the first episode; none before the story data.
    SavePtr FirstChapterSave(std::string nickName) const;

    Settings settings_;
    UserDataStore& store_;
    IAnalyticsQueue* analytics_ = nullptr;
    std::shared_ptr<ClientAnalyticsBridge> bridge_;
    std::unique_ptr<DramaApiClient> apiClient_;
    std::optional<std::string> apiClientPackage_;
    std::function<void()> updateRequiredHandler_;
    std::function<void()> maintenanceHandler_;
};

}  // namespace Quillane::Player::DramaApp
