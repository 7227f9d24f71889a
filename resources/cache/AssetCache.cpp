/*
 * Answers requests by resource name: the name is looked up in the manifest rows of a shared state
 * object, and the load, batch or address is worked out from the row found. The constructor fills
 * that state once, and the methods here only read it afterwards. Batches and running downloads
 * hold the state themselves, so destroying the cache does not cut them off. Without a usable
 * folder the cache still works, but each load then depends on the web.
 */
#include "resources/cache/AssetCache.h"

#include "host/Log.h"
#include "host/Md5.h"
#include "resources/cache/CacheFolder.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

namespace Quillane::Player {

namespace fs = std::filesystem;

AssetCache::AssetCache(const std::vector<AssetFileInfo>& info, bool loadFromWeb,
                       const std::optional<std::string>& localCachePath,
                       const std::optional<std::string>& localCacheRoot)
    : state_(std::make_shared<AssetCacheState>()) {
    state_->loadFromWeb = loadFromWeb;
    // The error-code overloads turn a file-system failure into a cache without a folder instead of
    // an exception. The directory test guards against a path that is taken by something other than
    // a directory.
    if (localCachePath && !localCachePath->empty()) {
        std::error_code error;
        fs::create_directories(*localCachePath, error);
        if (!error && fs::is_directory(*localCachePath, error) && !error)
            state_->localCachePath = *localCachePath;
    }
    if (localCacheRoot && !localCacheRoot->empty()) state_->localCacheRoot = *localCacheRoot;
    for (const AssetFileInfo& row : info) {
        if (!Host::Md5::IsHexDigest(row.md5)) {
            Host::Log::Warning("Asset \"" + row.name + "\" left out: its MD5 is not 32 hexadecimal digits");
            continue;
        }
        // Find normalises the asked name in the same way, so "Img\A.PNG" and "img/a.png" meet at
        // one key. The row itself keeps its own spelling, which CacheFileName looks at.
        state_->files.insert_or_assign(NormalizeName(row.name), row);
    }
}

void AssetCache::CleanUp(const std::optional<std::set<std::string>>& keep) {
    if (!state_->localCachePath) return;
    const std::optional<std::vector<fs::path>> listed = CacheFolder::ListFiles(*state_->localCachePath);
    if (!listed) return;
    // The manifest's cache files are added to the caller's set, so keep can only widen what
    // survives. Entries are bare file names, compared exactly and not normalised.
    std::set<std::string> kept = keep.value_or(std::set<std::string>{});
    for (const auto& [name, info] : state_->files) kept.insert(AssetCacheState::CacheFileName(info));
    for (const fs::path& file : *listed) {
        if (kept.contains(file.filename().string())) continue;
        // Only what lies in the folder goes, whatever the listing returned.
        if (!CacheFolder::IsInside(file, *state_->localCachePath)) continue;
        std::error_code error;
        fs::remove(file, error);
    }
}

void AssetCache::Download(const std::optional<std::vector<std::string>>& names, DownloadProgress onProgress,
                          int preserveExtraSpaceMb) {
    // A missing list becomes an empty batch; it does not stand for the whole manifest, which is
    // what DownloadAll passes.
    AssetBatch::Run(state_, names.value_or(std::vector<std::string>{}), std::move(onProgress),
                    preserveExtraSpaceMb);
}

void AssetCache::DownloadAll(DownloadProgress onProgress, int preserveExtraSpaceMb) {
    std::vector<std::string> names;
    names.reserve(state_->files.size());
    for (const auto& [name, info] : state_->files) names.push_back(name);
    AssetBatch::Run(state_, names, std::move(onProgress), preserveExtraSpaceMb);
}

int AssetCache::GetDownloadSizeKb(const std::optional<std::vector<std::string>>& names) const {
    const std::int64_t total =
        AssetBatch::TotalKb(AssetBatch::NotCached(*state_, names.value_or(std::vector<std::string>{})));
    // The sum is 64-bit, so it is clamped before the cast: 3,000,000,000 KB comes back as
    // 2,147,483,647 and not as a negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AssetCache::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    LoadDataImplementation(name, state_->loadFromWeb, std::move(onLoaded));
}

void AssetCache::LoadDataImplementation(const std::string& name, bool loadFromWeb, BytesCallback onLoaded) {
    const AssetFileInfo* info = state_->Find(name);
    if (!info) {
        // An unknown name is answered through the callback, before this call returns, so that the
        // caller is not left waiting.
        if (onLoaded) onLoaded(std::nullopt);
        return;
    }
    state_->Load(*info, loadFromWeb, std::move(onLoaded));
}

bool AssetCache::TryGetUrl(const std::string& name, std::optional<std::string>& url) {
    url.reset();
    const AssetFileInfo* info = state_->Find(name);
    if (!info) return true;
    // A damaged copy is no location to hand out: it counts as missing, as it does for loads.
    if (const std::optional<fs::path> path = state_->CachePath(*info); path && state_->ReadCached(*info)) {
        url = path->string();
    } else if (state_->loadFromWeb && info->encryptionKey.empty()) {
        // A bare address can not bring along the headers that KeyHeaders adds, so a file with a
        // customer key gets no URL here.
        url = info->url;
    }
    return true;
}

bool AssetCache::ListImplementation(const std::string& subPath, const ListCallback& onReady) {
    const std::string prefix = NormalizeName(subPath);
    std::vector<std::string> names;
    for (const auto& [name, info] : state_->files) {
        // The match is on text, not on folders: "Sounds\" turns "sounds/a.ogg" into "a.ogg", while
        // "sounds" leaves "/a.ogg". An empty prefix lists the whole manifest, cached or not.
        if (name.rfind(prefix, 0) == 0) names.push_back(name.substr(prefix.size()));
    }
    if (onReady) onReady(std::move(names));
    return true;
}

}  // namespace Quillane::Player
