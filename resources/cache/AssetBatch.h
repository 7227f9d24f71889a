#pragma once

#include "resources/cache/AssetCacheState.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Player {

// downloadedKb, totalKb, outOfSpace, done.
using DownloadProgress = std::function<void(int downloadedKb, int totalKb, bool outOfSpace, bool done)>;

// One batch download: the files of a list that are not cached, one after the other, each
// taken from another cache under the root when one holds it with the right content, else
// downloaded. Progress is reported before each file and once at the end (n files, n + 1
// calls); the first file that fails ends the batch with a report marked done.
class AssetBatch : public std::enable_shared_from_this<AssetBatch> {
public:
    static void Run(std::shared_ptr<const AssetCacheState> state, const std::vector<std::string>& names,
                    DownloadProgress onProgress, int preserveExtraSpaceMb);

    // The known names of the list whose copies are not cached, in list order.
    static std::vector<const AssetFileInfo*> NotCached(const AssetCacheState& state,
                                                       const std::vector<std::string>& names);
    static std::int64_t TotalKb(const std::vector<const AssetFileInfo*>& infos);

    AssetBatch(std::shared_ptr<const AssetCacheState> state, std::vector<const AssetFileInfo*> infos,
               DownloadProgress onProgress, int preserveExtraSpaceMb);

private:
    void Next();
    void Finished(bool loaded);
    bool Reuse(const AssetFileInfo& info) const;
    void Report(bool outOfSpace, bool done) const;

    std::shared_ptr<const AssetCacheState> state_;
    std::vector<const AssetFileInfo*> infos_;
    DownloadProgress onProgress_;
    int preserveExtraSpaceMb_ = 0;
    std::int64_t totalKb_ = 0;
    std::int64_t downloadedKb_ = 0;
    std::size_t index_ = 0;
    std::map<std::string, std::filesystem::path> reusable_;
    // A load that completes inside its own call hands back to the loop in Next instead of
    // recursing, so a long run of such files can not exhaust the stack.
    bool inLoad_ = false;
    bool finishedInLoad_ = false;
    bool stopped_ = false;
};

}  // namespace Quillane::Player
