#pragma once

#include "app/AppConfiguration.h"
#include "app/LocalUserSettings.h"
#include "host/Component.h"
#include "host/Handle.h"
#include "host/StepHandle.h"
#include "runtime/DramaData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Player {
class AssetCache;
}

namespace Quillane::Player::DramaApp {

class Ads;
class Analytics;
class ChapterPlay;
class DramaClient;
class DramaPlayServer;
class LocalSave;
class UIController;
struct GameConstants;
struct LoginRewards;
struct PlayerStatus;
struct SaveData;

// The app's one scene-level component: it owns the run. Made, it prepares the build's
// crash keys and the install's identifiers; started, it runs StartSequence, a chain of
// steps each started from the previous one's completion, ending with the saved chapter
// playing. A failed step shows a message window on the loading layer whose OK retries
// that step; nothing on this road gives up by itself.
class IndividualDrama : public Host::Component {
public:
    using DramaPtr = std::shared_ptr<Drama::DramaData>;
    using ChapterPtr = std::shared_ptr<Drama::DramaData::Chapter>;
    using LanguageList = std::vector<std::string>;

    // Set on the scene object before the component starts; the analytics and the ads may
    // be absent, and every use of them is then skipped.
    Host::Handle<UIController> _ui;
    Host::Handle<DramaClient> _client;
    Host::Handle<Analytics> _analytics;
    Host::Handle<Ads> _ads;
    Host::Handle<LocalSave> _save;

    // Copy of the save as it was sent in the last upload; none before the first.
    std::shared_ptr<const SaveData> lastUploadedSave;
    // Host clock seconds of the last successful upload; none before the first.
    std::optional<double> lastUploadTime;
    // A chapter was started once in this run.
    bool hasPlayed = false;
    // The UI layers are built; also gates the pause handling.
    bool scenesLoaded = false;
    // The running ticket-refill step.
    Host::StepHandle refillTimer;

    // What the program was configured with (the package, the games service, the store).
    AppConfiguration configuration;
    // The settings read at start-up ("cfg.dat"); the menu writes through the same object.
    LocalUserSettings settings;
    // Builders of the UI layers, one per frame on the first run (the scenes of the build).
    std::vector<std::function<void()>> sceneBuilders;
    // Opens an address outside the app (the store page); none leaves it unopened.
    std::function<void(const std::string&)> openUrl;

    IndividualDrama();
    ~IndividualDrama() override;

    // The steps of the road, in order; each "then" is its completion.
    void StartSequence();
    void InitSocialPlatform(std::function<void()> then);
    void LoadScenes(std::function<void()> then);
    void LoadLocalUserSettings(std::function<void(LocalUserSettings&)> then);
    void Localize(std::string package, std::function<void(const LanguageList&)> then);
    void Authenticate(std::function<void(std::optional<std::string>)> then);
    void Login(
        std::optional<std::string> userId, std::string package,
        std::function<void(DramaPtr, const GameConstants&, const LoginRewards&, const PlayerStatus&)> then);
    void InitUI(const LoginRewards& rewards, const PlayerStatus& status, const GameConstants& constants,
                const LanguageList& languages, std::function<void()> then);
    void InitShop(std::function<void()> then);
    void SetupResourcesProvider(std::string packageName,
                                std::function<void(std::shared_ptr<AssetCache>)> then);
    void LoadSaveData(std::string userId, std::string language, std::function<void(const SaveData&)> then);
    void SetupSeasons(DramaPtr drama, const SaveData& save, std::function<void(const SaveData&)> then);
    // The chapter to play: the first of the first matching episode when no chapter id is
    // given; an absent episode id matches every episode. None when the drama is none or
    // nothing matches.
    static ChapterPtr FindChapter(const DramaPtr& drama, const std::optional<std::string>& episodeId,
                                  const std::optional<std::string>& chapterId);
    void LoadResources(std::shared_ptr<AssetCache> provider, ChapterPtr chapter, std::function<void()> then);

    // The loading layer's message window: the error's translation when the text table has
    // it as a key, else the general network error; OK runs retry when there is one.
    static void ShowError(const std::string& error, std::function<void()> retry);
    // The status windows that can never be left: status 3 opens the store page first.
    void ShowUpdateRequired();
    void ShowMaintenance();
    void UpdateUserStatus(const PlayerStatus* status, std::function<void()> then);
    // Sends the save to the server when it differs from the copy last sent.
    void UploadSave();

    // The folder of a package's cached assets under the data folder, none when the name
    // may not name a folder.
    std::optional<std::string> LocalCachePath(const std::string& packageName) const;
    // The folder the assets were kept in before, under the cache folder.
    std::optional<std::string> LegacyLocalPath(const std::string& packageName) const;
    // Moves the files of the legacy folder into the local cache folder and deletes the legacy
    // folder. A linked folder is left alone, linked files are not followed, and nothing
    // outside the cache folder is deleted; errors are ignored.
    void MigrateLegacyCache(const std::string& packageName) const;

    // Folders the app keeps its files in (the install's data and cache folders).
    std::string persistentDataPath;
    std::string temporaryCachePath;

    // ---- Chapter play flow ----
    void Play(std::shared_ptr<AssetCache> provider, DramaPtr drama, std::string language);
    // The running flow; nullptr before the first chapter.
    ChapterPlay* Playing() const { return play_.get(); }
    // ---- end of the chapter play flow ----

protected:
    void Awake() override;
    void Start() override;

private:
    // A server-status window shown again whenever its OK is pressed.
    void ServerNotAvailable(std::string text, std::function<void()> action);
    void SelectLanguage(std::string code, LanguageList languages,
                        std::function<void(const LanguageList&)> then);
    void ShowLanguageSelect(LanguageList languages, std::function<void(const LanguageList&)> then);
    void DownloadI18N(LanguageList languages, std::function<void(const LanguageList&)> then);
    // The steps after the login, up to the play.
    void LoggedIn(DramaPtr drama, const GameConstants& constants, const LoginRewards& rewards,
                  const PlayerStatus& status, const LanguageList& languages);
    // The save's chapter, or the first chapter when the story does not have it.
    static ChapterPtr FindSavedChapter(const DramaPtr& drama, const SaveData& save);
    // step, run only while no later run of the sequence began.
    template <class F>
    auto WhileCurrent(F step) {
        return [this, generation = generation_, step = std::move(step)](auto&&... args) {
            if (generation == generation_) step(std::forward<decltype(args)>(args)...);
        };
    }

    // Counts the runs of the sequence: a step of an older run (before a language change)
    // stops where it is.
    std::uint64_t generation_ = 0;
    std::unique_ptr<DramaPlayServer> playServer_;
    std::unique_ptr<ChapterPlay> play_;
};

}  // namespace Quillane::Player::DramaApp
