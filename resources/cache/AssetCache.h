#pragma once

#include "resources/cache/AssetBatch.h"
#include "resources/cache/AssetCacheState.h"
#include "resources/cache/AssetFileInfo.h"
#include "resources/providers/ResProvider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quillane::Player {

// The story's provider: every file of the manifest by name, read from the cache folder
// (files named by their MD5) or downloaded from the asset storage and stored there.
// Cached and downloaded content is always checked against the manifest's MD5; a copy that
// fails the check counts as missing, a download that fails it as a failed attempt.
class AssetCache : public ResProvider {
public:
    // Rows whose MD5 is not 32 hexadecimal digits are refused (logged, left out): the MD5
    // names a file in the folder. A later row with the same normalised name replaces an
    // earlier one. A folder that can not be created leaves the cache without one.
    AssetCache(const std::vector<AssetFileInfo>& info, bool loadFromWeb,
               const std::optional<std::string>& localCachePath,
               const std::optional<std::string>& localCacheRoot);

    // Deletes every file of the folder that is neither in keep nor the cache file of a
    // manifest row (leftover ".tmp" files too); sub-folders and errors are left alone.
    void CleanUp(const std::optional<std::set<std::string>>& keep);
    void Download(const std::optional<std::vector<std::string>>& names, DownloadProgress onProgress,
                  int preserveExtraSpaceMb);
    void DownloadAll(DownloadProgress onProgress, int preserveExtraSpaceMb);
    // Summed sizes of the names that still need a download.
    int GetDownloadSizeKb(const std::optional<std::vector<std::string>>& names) const;

    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override;
    void LoadDataImplementation(const std::string& name, bool loadFromWeb, BytesCallback onLoaded);
    // A known name gives its cache file when the copy there is good, else its URL when
    // downloads are allowed and it needs no customer key, else none. Always true.
    bool TryGetUrl(const std::string& name, std::optional<std::string>& url) override;
    // The normalised names that begin with the normalised subPath, with it cut off.
    bool ListImplementation(const std::string& subPath, const ListCallback& onReady) override;

    bool LoadFromWeb() const { return state_->loadFromWeb; }
    const std::optional<std::filesystem::path>& LocalCachePath() const { return state_->localCachePath; }
    const std::optional<std::filesystem::path>& LocalCacheRoot() const { return state_->localCacheRoot; }
    const std::map<std::string, AssetFileInfo>& Files() const { return state_->files; }

    static std::string NormalizeName(const std::string& name) { return AssetCacheState::NormalizeName(name); }

private:
    std::shared_ptr<AssetCacheState> state_;
};

}  // namespace Quillane::Player
