#include "app/IndividualDrama.h"

#include "app/BuildInfo.h"
#include "app/DeviceIds.h"
#include "app/PathPart.h"
#include "host/Context.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/Step.h"
#include "resources/cache/AssetCache.h"
#include "resources/userdata/UserDataStore.h"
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
    for (auto& build : builders) {
        if (build) build();
        co_await Host::NextFrame();
    }
    then();
}

// Inside root (both existing, symlinks resolved): a path that could take a delete elsewhere
// is never inside.
bool IsInside(const fs::path& path, const fs::path& root) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) return false;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) return false;
    const auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && pathAt != real.end();
}

}  // namespace

void IndividualDrama::Awake() {
    BuildInfo::Announce(BuildInfo::Load());
    // The host's frame loop already runs at 30 frames a second without waiting for the display.
    if (UserDataStore* store = Host::Context::Current().Find<UserDataStore>()) EnsureDeviceIds(*store);
}

void IndividualDrama::LoadScenes(std::function<void()> then) {
    LoadingUI::Show(true);
    if (scenesLoaded) {
        then();
        return;
    }
    StartStep(BuildScenes(sceneBuilders, [this, then = std::move(then)] {
        scenesLoaded = true;
        then();
    }));
}

void IndividualDrama::LoadLocalUserSettings(std::function<void(LocalUserSettings&)> then) {
    settings = LocalUserSettings::Read(LocalUserSettings::kFileName);
    then(settings);
}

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

void IndividualDrama::LoadResources(std::shared_ptr<AssetCache> provider, ChapterPtr chapter,
                                    std::function<void()> then) {
    LoadingUI::Show(true);
    if (!provider || !chapter) {
        ShowError("resource download error",
                  [this, provider, chapter, then] { LoadResources(provider, chapter, then); });
        return;
    }
    const double started = GetHost().GetClock().PreciseTime();
    auto reports = std::make_shared<int>(0);
    const auto generation = generation_;
    provider->Download(
        chapter->assets,
        [this, provider, chapter, then, started, reports, generation](int done, int total, bool outOfSpace,
                                                                      bool finished) {
            if (generation != generation_) return;
            if (total <= 0) {
                if (finished) then();
                return;
            }
            ++*reports;
            LoadingUI::SetDataSize(done, total);
            LoadingUI::SetProgress(static_cast<float>(done) / static_cast<float>(total));
            if (!finished) return;
            auto retry = [this, provider, chapter, then] { LoadResources(provider, chapter, then); };
            if (done != total) {
                if (outOfSpace)
                    LoadingUI::ShowMessage({}, LocalizedString::Translate("NOT_ENOUGH_AVAILABLE_SPACE"),
                                           retry);
                else
                    ShowError("resource download error", retry);
                return;
            }
            const auto milliseconds = static_cast<std::int64_t>(
                std::floor((GetHost().GetClock().PreciseTime() - started) * 1000.0));
            Host::Log::Info("assets downloaded: " + std::to_string(*reports) + " reports in " +
                            std::to_string(milliseconds) + " ms");
            then();
        },
        0);
}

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
        if (retry) retry();
    });
}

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
        const std::string url = configuration.StorePageUrl();
        if (!url.empty() && openUrl) openUrl(url);
    });
}

void IndividualDrama::ShowMaintenance() {
    ServerNotAvailable(LocalizedString::Translate("MAINTENANCE_MESSAGE"), nullptr);
}

std::optional<std::string> IndividualDrama::LocalCachePath(const std::string& packageName) const {
    if (!IsSafePathPart(packageName)) return std::nullopt;
    return (fs::path(persistentDataPath) / "data" / packageName).string();
}

std::optional<std::string> IndividualDrama::LegacyLocalPath(const std::string& packageName) const {
    if (!IsSafePathPart(packageName) || temporaryCachePath.empty()) return std::nullopt;
    return (fs::path(temporaryCachePath) / "app" / "assets" / packageName).string();
}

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
    for (fs::directory_iterator it(*legacy, error), end; !error && it != end; it.increment(error)) {
        std::error_code moveError;
        if (it->is_symlink(moveError) || !it->is_regular_file(moveError)) continue;
        fs::rename(it->path(), fs::path(*local) / it->path().filename(), moveError);
    }
    // remove_all deletes links themselves, never what they point at.
    fs::remove_all(*legacy, error);
}

}  // namespace Quillane::Player::DramaApp
