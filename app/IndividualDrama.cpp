/*
 * Takes the app from start-up to a playing chapter. StartSequence and LoggedIn chain the steps
 * through callbacks: scenes, settings, language and texts, login, user interface, resource cache,
 * save, asset download, and finally Play. A request that fails shows an error whose action runs
 * the same step again with the same arguments, so the chain resumes where it stopped. The steps
 * hand on results through settings, the client and the save, so their order matters: the language
 * is chosen before login, and the cache exists before assets are loaded.
 */
#include "app/IndividualDrama.h"

#include "app/BuildInfo.h"
#include "app/ChapterPlay.h"
#include "app/Deeplinks.h"
#include "app/DeviceIds.h"
#include "app/DramaClient.h"
#include "app/DramaPlayServer.h"
#include "app/LocalSave.h"
#include "app/PathPart.h"
#include "app/SaveData.h"
#include "app/UIController.h"
#include "app/analytics/Analytics.h"
#include "host/Context.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/Step.h"
#include "net/DeviceIdentity.h"
#include "resources/cache/AssetCache.h"
#include "resources/providers/ResProviders.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/Engine.h"
#include "ui/DefaultTexts.h"
#include "ui/LoadingUI.h"
#include "ui/LocalizedString.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace Quillane::Player::DramaApp {

namespace fs = std::filesystem;
using UI::LoadingUI;
using UI::LocalizedString;

namespace {

// Builds the scenes one a frame, then runs then.
Host::Step BuildScenes(std::vector<std::function<void()>> builders, std::function<void()> then) {
    // The builders are a by-value parameter because the coroutine goes on after its caller has
    // returned, when a reference could dangle. An empty builder still takes its frame.
    for (auto& build : builders) {
        if (build) build();
        co_await Host::NextFrame();
    }
    then();
}

// Inside root (both existing, symlinks resolved): a path that could take a delete elsewhere
// is never inside.
bool IsInside(const fs::path& path, const fs::path& root) {
    // canonical resolves links and ".." and fails for a path that does not exist, so a missing
    // path counts as not inside.
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) return false;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) return false;
    // Compares whole path components, not text, so /tmp/cache2 is not taken to be inside
    // /tmp/cache. For the root /tmp/cache and the path /tmp/cache/app the root is used up and
    // "app" is left over, which gives true; the root itself leaves nothing over and gives false.
    const auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && pathAt != real.end();
}

}  // namespace

IndividualDrama::IndividualDrama() = default;
// Defined here, where ChapterPlay and DramaPlayServer are complete types, as a std::unique_ptr to
// them needs for its delete.
IndividualDrama::~IndividualDrama() = default;

void IndividualDrama::Start() {
    StartSequence();
}

void IndividualDrama::Awake() {
    BuildInfo::Announce(BuildInfo::Load());
    // The host's frame loop already runs at 30 frames a second without waiting for the display.
    if (UserDataStore* store = Host::Context::Current().Find<UserDataStore>()) EnsureDeviceIds(*store);
}

void IndividualDrama::LoadScenes(std::function<void()> then) {
    Host::Log::Debug("start-up: LoadScenes");
    LoadingUI::Show(true);
    // The scenes are built once; a later start goes straight on.
    if (scenesLoaded) {
        then();
        return;
    }
    StartStep(BuildScenes(sceneBuilders, [this, then = std::move(then)] {
        scenesLoaded = true;
        then();
    }));
}

// Passes on the settings member itself, not a copy, and later steps such as SelectLanguage change
// it in place.
void IndividualDrama::LoadLocalUserSettings(std::function<void(LocalUserSettings&)> then) {
    settings = LocalUserSettings::Read(LocalUserSettings::kFileName);
    then(settings);
}

// An id that is not given matches anything. With both missing the result is the first chapter of
// the story, with only an episode id the first chapter of that episode, and with only a chapter id
// the chapter is searched for in all episodes. Null when nothing matches.
IndividualDrama::ChapterPtr IndividualDrama::FindChapter(const DramaPtr& drama,
                                                         const std::optional<std::string>& episodeId,
                                                         const std::optional<std::string>& chapterId) {
    if (!drama) return nullptr;
    for (const auto& episode : drama->episodes) {
        if (!episode || (episodeId && episode->id != *episodeId)) continue;
        for (const auto& chapter : episode->chapters) {
            if (chapter && (!chapterId || chapter->id == *chapterId)) return chapter;
        }
    }
    return nullptr;
}

// Downloads the assets of one chapter with progress on the loading screen and runs then once all
// of them are there. A retry starts the whole call again, with a fresh clock and report count.
void IndividualDrama::LoadResources(std::shared_ptr<AssetCache> provider, ChapterPtr chapter,
                                    std::function<void()> then) {
    Host::Log::Debug("start-up: LoadResources");
    LoadingUI::Show(true);
    if (!provider || !chapter) {
        ShowError("resource download error",
                  [this, provider, chapter, then] { LoadResources(provider, chapter, then); });
        return;
    }
    const double started = GetHost().GetClock().PreciseTime();
    // Shared, because the callback may be copied and the copies have to count together.
    auto reports = std::make_shared<int>(0);
    const auto generation = generation_;
    provider->Download(
        chapter->assets,
        [this, provider, chapter, then, started, reports, generation](int done, int total, bool outOfSpace,
                                                                      bool finished) {
            // Reports from a download that began before the latest StartSequence are ignored;
            // otherwise an old run could move the new one's progress or start play twice.
            if (generation != generation_) return;
            // With nothing to download, then runs on the final report alone. Returning here also
            // keeps the division below away from a total of 0.
            if (total <= 0) {
                if (finished) then();
                return;
            }
            ++*reports;
            LoadingUI::SetDataSize(done, total);
            LoadingUI::SetProgress(static_cast<float>(done) / static_cast<float>(total));
            if (!finished) return;
            auto retry = [this, provider, chapter, then] { LoadResources(provider, chapter, then); };
            // Finished does not mean complete: a last report of 7 out of 10 means that three files
            // are missing. A full disk gets its own message, and both messages offer the same
            // retry.
            if (done != total) {
                if (outOfSpace)
                    LoadingUI::ShowMessage({}, LocalizedString::Translate("NOT_ENOUGH_AVAILABLE_SPACE"),
                                           retry);
                else
                    ShowError("resource download error", retry);
                return;
            }
            // Rounded down to whole milliseconds: 1.2345 seconds are logged as 1234.
            const auto milliseconds = static_cast<std::int64_t>(
                std::floor((GetHost().GetClock().PreciseTime() - started) * 1000.0));
            Host::Log::Info("assets downloaded: " + std::to_string(*reports) + " reports in " +
                            std::to_string(milliseconds) + " ms");
            // What is recorded is the number of progress reports, not of files.
            if (Analytics* analytics = _analytics.Get())
                analytics->AddAssetDownload(*reports, static_cast<std::int32_t>(milliseconds));
            then();
        },
        0);
}

// The error is either the key of a text or a raw message. A key is shown translated; a raw message
// goes only to the log, while the player sees the general network text.
void IndividualDrama::ShowError(const std::string& error, std::function<void()> retry) {
    std::string text;
    if (LocalizedString::HasKey(error)) {
        text = LocalizedString::Translate(LocalizedString(error));
        Host::Log::Error(text);
    } else {
        Host::Log::Error(error);
        text = LocalizedString::Translate("NETWORK_DEFAULT_ERROR");
    }
    LoadingUI::ShowMessage({}, std::move(text), [retry = std::move(retry)] {
        // UploadSave passes no retry, so this may be empty.
        if (retry) retry();
    });
}

// Shows a message the player can not get past: closing it runs the action, if there is one, and
// shows it again. The text and the action are captured by value because each round needs them
// anew.
void IndividualDrama::ServerNotAvailable(std::string text, std::function<void()> action) {
    LoadingUI::Show(true);
    LoadingUI::ShowHud(false);
    LoadingUI::ShowMessage({}, text, [this, text, action] {
        if (action) action();
        ServerNotAvailable(text, action);
    });
}

void IndividualDrama::ShowUpdateRequired() {
    ServerNotAvailable(LocalizedString::Translate("FORCE_UPDATE_MESSAGE"), [this] {
        // Without a store page or a way to open it, the action does nothing and the message simply
        // returns.
        const std::string url = configuration.StorePageUrl();
        if (!url.empty() && openUrl) openUrl(url);
    });
}

void IndividualDrama::ShowMaintenance() {
    ServerNotAvailable(LocalizedString::Translate("MAINTENANCE_MESSAGE"), nullptr);
}

std::optional<std::string> IndividualDrama::LocalCachePath(const std::string& packageName) const {
    // The check comes before the name is joined: appending an absolute path with operator/ drops
    // the left side, and ".." would lead out of the data folder.
    if (!IsSafePathPart(packageName)) return std::nullopt;
    return (fs::path(persistentDataPath) / "data" / packageName).string();
}

std::optional<std::string> IndividualDrama::LegacyLocalPath(const std::string& packageName) const {
    // With an empty temporaryCachePath the result would be relative to the working directory, and
    // MigrateLegacyCache deletes the folder it gets from here.
    if (!IsSafePathPart(packageName) || temporaryCachePath.empty()) return std::nullopt;
    return (fs::path(temporaryCachePath) / "app" / "assets" / packageName).string();
}

// Moves the files at the top level of the old cache folder to the new one, then deletes the old
// folder with whatever is left in it, subfolders included. Errors are not reported, and the start
// goes on either way.
void IndividualDrama::MigrateLegacyCache(const std::string& packageName) const {
    const auto legacy = LegacyLocalPath(packageName);
    const auto local = LocalCachePath(packageName);
    if (!legacy || !local) return;
    std::error_code error;
    // The old folder must be a real folder of the cache, not a link to somewhere else.
    if (!fs::is_directory(fs::symlink_status(*legacy, error)) || !IsInside(*legacy, temporaryCachePath))
        return;
    fs::create_directories(*local, error);
    if (error) return;
    // The overloads with an error code keep the loop from throwing; an error while listing ends
    // it.
    for (fs::directory_iterator it(*legacy, error), end; !error && it != end; it.increment(error)) {
        std::error_code moveError;
        // is_regular_file follows links, so links have to be sorted out first by is_symlink.
        if (it->is_symlink(moveError) || !it->is_regular_file(moveError)) continue;
        // A failed rename is passed over, and the file then goes with the old folder.
        fs::rename(it->path(), fs::path(*local) / it->path().filename(), moveError);
    }
    // remove_all deletes links themselves, never what they point at.
    fs::remove_all(*legacy, error);
}

void IndividualDrama::StartSequence() {
    // Marks a new run. LoadResources compares this number to tell its own reports from those of an
    // earlier run.
    ++generation_;
    InitSocialPlatform(WhileCurrent([this] {
        LoadScenes(WhileCurrent([this] {
            LoadLocalUserSettings(WhileCurrent([this](LocalUserSettings&) {
                Localize(
                    configuration.package, WhileCurrent([this](const LanguageList& languages) {
                        Authenticate(WhileCurrent([this, languages](std::optional<std::string> userId) {
                            Login(std::move(userId), configuration.package,
                                  WhileCurrent([this, languages](
                                                   DramaPtr drama, const GameConstants& constants,
                                                   const LoginRewards& rewards, const PlayerStatus& status) {
                                      LoggedIn(std::move(drama), constants, rewards, status, languages);
                                  }));
                        }));
                    }));
            }));
        }));
    }));
}

// The second half of the start-up chain, from the login's answer to Play. Values that later steps
// need are captured by value, since those steps may run long after this method has returned.
void IndividualDrama::LoggedIn(DramaPtr drama, const GameConstants& constants, const LoginRewards& rewards,
                               const PlayerStatus& status, const LanguageList& languages) {
    // Copied now, because status is only a reference held by the login callback, while the save is
    // loaded several steps later.
    const std::string userId = status.userId;
    InitUI(rewards, status, constants, languages, WhileCurrent([this, drama, userId] {
               InitShop(WhileCurrent([this, drama, userId] {
                   const std::string package =
                       drama && !drama->package.empty() ? drama->package : configuration.package;
                   // The package the story names for itself decides the cache folder; the
                   // configured one is used only when the story names none.
                   SetupResourcesProvider(
                       package, WhileCurrent([this, drama, userId](std::shared_ptr<AssetCache> provider) {
                           LoadSaveData(userId, settings.language,
                                        WhileCurrent([this, drama, provider](const SaveData& loaded) {
                                            SetupSeasons(
                                                drama, loaded,
                                                WhileCurrent([this, drama, provider](const SaveData& save) {
                                                    ChapterPtr chapter = FindSavedChapter(drama, save);
                                                    // The chapter is null if the story has no chapters;
                                                    // LoadResources then shows an error instead of going
                                                    // on to Play.
                                                    LoadResources(provider, chapter,
                                                                  WhileCurrent([this, drama, provider] {
                                                                      Play(provider, drama,
                                                                           settings.language);
                                                                  }));
                                                }));
                                        }));
                       }));
               }));
           }));
}

IndividualDrama::ChapterPtr IndividualDrama::FindSavedChapter(const DramaPtr& drama, const SaveData& save) {
    // An empty id in the save means that any will do. A save with the episode "e2" and no chapter
    // resumes at the first chapter of e2, and one with neither id at the start of the story.
    const auto idOf = [](const std::string& id) { return id.empty() ? std::nullopt : std::optional(id); };
    if (ChapterPtr chapter = FindChapter(drama, idOf(save.episodeId), idOf(save.chapterId))) return chapter;
    // A save naming a chapter the story no longer has resumes at the first chapter.
    if (!save.episodeId.empty() || !save.chapterId.empty())
        Host::Log::Warning("the saved chapter is not in the story; starting at the first chapter");
    return FindChapter(drama, std::nullopt, std::nullopt);
}

void IndividualDrama::InitSocialPlatform(std::function<void()> then) {
    // The desktop has no games-service platform; a configured one is noted and the device
    // identity serves instead.
    if (!configuration.gamesService.empty())
        Host::Log::Info("no games service on this platform; using the device id");
    then();
}

void IndividualDrama::Localize(std::string package, std::function<void(const LanguageList&)> then) {
    Host::Log::Debug("start-up: Localize");
    // Installed before the first request, so that there are texts to show if that request already
    // fails.
    UI::DefaultTexts::Install();
    _client->SetCurrentPackage(package);
    // Both handlers are set before the first request of the chain, so an update or maintenance
    // answer can be shown from then on.
    _client->SetUpdateRequiredHandler([this] { ShowUpdateRequired(); });
    _client->SetMaintenanceHandler([this] { ShowMaintenance(); });
    _client->DownloadLanguageList(
        package, WhileCurrent([this, then](const std::vector<std::string>& languages) {
            // The language from the settings is used only while the server still lists it.
            // Otherwise the player chooses among several, and a single one is taken without
            // asking.
            if (!settings.language.empty() &&
                std::find(languages.begin(), languages.end(), settings.language) != languages.end()) {
                SelectLanguage(settings.language, languages, then);
            } else if (languages.size() > 1) {
                ShowLanguageSelect(languages, then);
            } else if (languages.size() == 1) {
                SelectLanguage(languages.front(), languages, then);
            } else {
                // Nothing to play in: the road stops here, with the loading screen up.
                Host::Log::Error("the server lists no language for the package");
            }
        }),
        WhileCurrent([this, package, then](std::string error) {
            ShowError(error, [this, package, then] { Localize(package, then); });
        }));
}

// Closing the list without a pick opens it again, since the chain can not go on without a
// language.
void IndividualDrama::ShowLanguageSelect(LanguageList languages,
                                         std::function<void(const LanguageList&)> then) {
    LoadingUI::ShowList(LocalizedString::Translate("CHOOSE_LANGUAGE"), languages,
                        WhileCurrent([this, languages, then](std::optional<std::string> picked) {
                            if (picked)
                                SelectLanguage(*picked, languages, then);
                            else
                                ShowLanguageSelect(languages, then);
                        }));
}

void IndividualDrama::SelectLanguage(std::string code, LanguageList languages,
                                     std::function<void(const LanguageList&)> then) {
    _client->SetLanguage(
        code, WhileCurrent([this, code, languages, then] {
            // Written only after the client has taken the language, and only if it changed. A
            // failed write is logged and the start goes on with the language in memory.
            if (code != settings.language) {
                settings.language = code;
                if (!settings.Write()) Host::Log::Error("the settings could not be written");
            }
            DownloadI18N(languages, then);
        }),
        WhileCurrent([this, code, languages, then](std::string error) {
            ShowError(error, [this, code, languages, then] { SelectLanguage(code, languages, then); });
        }));
}

void IndividualDrama::DownloadI18N(LanguageList languages, std::function<void(const LanguageList&)> then) {
    _client->DownloadI18N(WhileCurrent([languages, then](const DramaClient::TextMap& table) {
                              LocalizedString::Table texts;
                              for (const auto& [key, text] : table) texts.emplace(key, text);
                              // Set before then runs, so the messages of the following steps
                              // appear in the chosen language.
                              LocalizedString::SetLanguageTable(std::move(texts));
                              then(languages);
                          }),
                          WhileCurrent([this, languages, then](std::string error) {
                              ShowError(error, [this, languages, then] { DownloadI18N(languages, then); });
                          }));
}

void IndividualDrama::Authenticate(std::function<void(std::optional<std::string>)> then) {
    Host::Log::Debug("start-up: Authenticate");
    // No social platform has a local user here: the install's own id.
    then(DeviceIdentity::GetOrCreateUuid());
}

void IndividualDrama::Login(
    std::optional<std::string> userId, std::string package,
    std::function<void(DramaPtr, const GameConstants&, const LoginRewards&, const PlayerStatus&)> then) {
    Host::Log::Debug("start-up: Login");
    // Read on each attempt, so a retry uses the referrer known at that moment.
    const std::string referrer = Deeplinks::GetReferrer();
    _client->Login(userId.value_or(std::string()), package,
                   referrer.empty() ? std::nullopt : std::optional(referrer),
                   WhileCurrent([this, then](DramaPtr drama, const GameConstants& constants,
                                             const LoginRewards& rewards, const PlayerStatus& status) {
                       if (Analytics* analytics = _analytics.Get()) analytics->TrackLogin();
                       then(std::move(drama), constants, rewards, status);
                   }),
                   WhileCurrent([this, userId, package, then](std::string error) {
                       ShowError(error, [this, userId, package, then] { Login(userId, package, then); });
                   }));
}

void IndividualDrama::InitUI(const LoginRewards& rewards, const PlayerStatus& status,
                             const GameConstants& /*constants*/, const LanguageList& /*languages*/,
                             std::function<void()> then) {
    Host::Log::Debug("start-up: InitUI");
    UpdateUserStatus(&status, nullptr);
    if (UIController* ui = _ui.Get()) {
        // The controller gets a pointer to this object's settings, not a copy, so both see the
        // same changes.
        ui->settings = &settings;
        // No callback is passed, so the start does not wait for the bonus to be closed.
        ui->ShowLoginBonus(rewards.bonusTickets, rewards.bonusRubies, nullptr);
        ui->onSettingsChanged = [this](LocalUserSettings& changed) {
            Engine::ApplySettings(&changed);
            if (!changed.Write()) Host::Log::Error("the settings could not be written");
        };
    }
    // Outside the block above, so the engine gets the settings even when there is no controller.
    Engine::ApplySettings(&settings);
    then();
}

void IndividualDrama::InitShop(std::function<void()> then) {
    Host::Log::Debug("start-up: InitShop");
    // The shop page comes with the menu layer; the store offers need no request before it.
    then();
}

void IndividualDrama::SetupResourcesProvider(std::string packageName,
                                             std::function<void(std::shared_ptr<AssetCache>)> then) {
    Host::Log::Debug("start-up: SetupResourcesProvider");
    LoadingUI::Show(true);
    const auto local = LocalCachePath(packageName);
    if (!local) {
        ShowError("the package name can not name a folder",
                  [this, packageName, then] { SetupResourcesProvider(packageName, then); });
        return;
    }
    // Done before the cache is made over the local folder, so that the moved files already lie
    // there.
    MigrateLegacyCache(packageName);
    // If the story was downloaded during this login, the client already holds the list and answers
    // at once; after a start from the stored copy it may have to ask the server first.
    _client->DownloadResourcesList(
        WhileCurrent([local, then](const std::vector<ResourceEntry>& resources) {
            std::vector<AssetFileInfo> files;
            files.reserve(resources.size());
            for (const ResourceEntry& entry : resources) files.push_back(entry.ToAssetFileInfo());
            auto cache = std::make_shared<AssetCache>(files, true, *local, std::nullopt);
            cache->CleanUp(std::nullopt);
            // Made the current provider before then runs, so the later steps can already rely on
            // it.
            ResProviders::SetCurrent(cache);
            then(cache);
        }),
        WhileCurrent([this, packageName, then](std::string error) {
            ShowError(error, [this, packageName, then] { SetupResourcesProvider(packageName, then); });
        }));
}

void IndividualDrama::LoadSaveData(std::string userId, std::string language,
                                   std::function<void(const SaveData&)> then) {
    Host::Log::Debug("start-up: LoadSaveData");
    _client->LoadGameProgress(
        WhileCurrent([this, userId, language, then](DramaClient::SavePtr server) {
            // The server's progress and the local save meet in LoadLocal; the result is read back
            // from _save, not taken from the reply. No progress on the server is passed as a blank
            // save.
            _save->LoadLocal(userId, language, server ? *server : SaveData());
            const auto current = _save->Current();
            then(current ? *current : SaveData());
        }),
        WhileCurrent([this, userId, language, then](std::string error) {
            ShowError(error, [this, userId, language, then] { LoadSaveData(userId, language, then); });
        }));
}

void IndividualDrama::SetupSeasons(DramaPtr /*drama*/, const SaveData& save,
                                   std::function<void(const SaveData&)> then) {
    Host::Log::Debug("start-up: SetupSeasons");
    // One story, no season list: the menu shows no season entry.
    then(save);
}

// A null status returns without running then, so a caller that waits for then has to pass a
// status. Without a controller, then runs at once.
void IndividualDrama::UpdateUserStatus(const PlayerStatus* status, std::function<void()> then) {
    if (!status) return;
    if (UIController* ui = _ui.Get()) {
        ui->UpdateStatus(status, std::move(then));
    } else if (then) {
        then();
    }
}

// Sends the current save unless there is none or Compare matches it with the last one uploaded.
void IndividualDrama::UploadSave() {
    LocalSave* save = _save.Get();
    const auto current = save ? save->Current() : nullptr;
    if (!current || current->Compare(lastUploadedSave.get())) return;
    // What is remembered as uploaded is what went out, not the slot as it is when the reply comes.
    auto sent = std::make_shared<SaveData>(*current);
    // The client gets a second copy, so nothing done to that object can change what is remembered
    // in sent.
    _client->SaveGameProgress(
        std::make_shared<SaveData>(*sent),
        [this, sent](DramaClient::SavePtr returned) {
            if (returned && _save) _save->SetSave(*returned);
            lastUploadTime = GetHost().GetClock().PreciseTime();
            // Set only on success, so after a failed upload the next call sends the save again.
            lastUploadedSave = sent;
        },
        [](std::string error) { ShowError(error, nullptr); });
}

void IndividualDrama::Play(std::shared_ptr<AssetCache> provider, DramaPtr drama, std::string language) {
    Host::Log::Debug("start-up: Play");
    // The ChapterPlay is made on the first call and used again for later ones; its pointers to the
    // save, the controller and the store are therefore those found the first time.
    if (!play_) {
        playServer_ = std::make_unique<DramaPlayServer>(*_client);
        ChapterPlay::Shell shell;
        shell.save = _save.Get();
        shell.ui = _ui.Get();
        // A plain pointer, so playServer_ has to stay alive as long as play_ uses it.
        shell.server = playServer_.get();
        shell.store = Host::Context::Current().Find<UserDataStore>();
        // Looked up on each use, unlike the pointers above, so analytics that appear or go away
        // later are noticed.
        shell.analytics = [this] { return _analytics.Get(); };
        // These functions capture this, which holds because play_ belongs to this object.
        shell.loadResources = [this](std::shared_ptr<AssetCache> p, ChapterPtr c, std::function<void()> a) {
            LoadResources(std::move(p), std::move(c), std::move(a));
        };
        shell.updateUserStatus = [this](const PlayerStatus* s, std::function<void()> a) {
            UpdateUserStatus(s, std::move(a));
        };
        shell.showError = [](const std::string& error, std::function<void()> retry) {
            ShowError(error, std::move(retry));
        };
        shell.uploadSave = [this] { UploadSave(); };
        // Passed as a pointer, so the chapter play and this object share one flag.
        shell.hasPlayed = &hasPlayed;
        play_ = std::make_unique<ChapterPlay>(std::move(shell));
    }
    play_->Play(std::move(provider), std::move(drama), std::move(language));
}

}  // namespace Quillane::Player::DramaApp
