/*
 * Fetches the named assets that are not cached yet, one at a time, and reports progress in
 * kilobytes. Run filters the names, checks the space, indexes reusable files and starts Next,
 * which tries Reuse first and otherwise calls Load. A load may finish before Load returns or
 * later; Finished records the outcome and either leaves the running loop in Next to go on or calls
 * Next again. The first failed load ends the batch.
 */
#include "resources/cache/AssetBatch.h"

#include "host/Files.h"
#include "host/Md5.h"
#include "resources/cache/CacheFolder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quillane::Player {
namespace {

int Clamped(std::int64_t kb) {
    return static_cast<int>(
        std::clamp<std::int64_t>(kb, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::vector<const AssetFileInfo*> AssetBatch::NotCached(const AssetCacheState& state,
                                                        const std::vector<std::string>& names) {
    std::vector<const AssetFileInfo*> infos;
    for (const std::string& name : names) {
        const AssetFileInfo* info = state.Find(name);
        // Names the state does not know are dropped; a name given twice is kept twice and counts
        // twice in the total.
        if (info && state.NotCached(*info)) infos.push_back(info);
    }
    return infos;
}

std::int64_t AssetBatch::TotalKb(const std::vector<const AssetFileInfo*>& infos) {
    // 64 bits: the sum of many int sizes must not overflow.
    std::int64_t total = 0;
    for (const AssetFileInfo* info : infos) total += info->sizeKb;
    return total;
}

AssetBatch::AssetBatch(std::shared_ptr<const AssetCacheState> state, std::vector<const AssetFileInfo*> infos,
                       DownloadProgress onProgress, int preserveExtraSpaceMb)
    : state_(std::move(state)),
      infos_(std::move(infos)),
      onProgress_(std::move(onProgress)),
      preserveExtraSpaceMb_(preserveExtraSpaceMb),
      totalKb_(TotalKb(infos_)) {}

void AssetBatch::Run(std::shared_ptr<const AssetCacheState> state, const std::vector<std::string>& names,
                     DownloadProgress onProgress, int preserveExtraSpaceMb) {
    auto batch = std::make_shared<AssetBatch>(state, NotCached(*state, names), std::move(onProgress),
                                              preserveExtraSpaceMb);
    if (state->IsOutOfSpace(batch->totalKb_, preserveExtraSpaceMb)) {
        batch->Report(true, true);
        return;
    }
    if (state->localCacheRoot && state->localCachePath) {
        batch->reusable_ = CacheFolder::FilesByStem(*state->localCacheRoot, *state->localCachePath);
    }
    batch->Next();
}

void AssetBatch::Next() {
    for (;;) {
        const bool done = index_ == infos_.size();
        Report(false, done);
        if (done) return;
        const AssetFileInfo& info = *infos_[index_];
        if (Reuse(info)) {
            downloadedKb_ += info.sizeKb;
            ++index_;
            continue;
        }
        inLoad_ = true;
        finishedInLoad_ = false;
        // The callback holds a reference to the batch, which keeps it alive after Run returns
        // while the load is pending.
        state_->Load(info, true, [self = shared_from_this()](std::optional<ResProvider::Bytes> bytes) {
            self->Finished(bytes.has_value());
        });
        inLoad_ = false;
        // If the load is still pending, Finished will call Next later. One that succeeded inside
        // Load goes round this loop instead, so a long run of immediate loads does not deepen the
        // stack.
        if (!finishedInLoad_ || stopped_) return;
    }
}

void AssetBatch::Finished(bool loaded) {
    if (loaded) {
        downloadedKb_ += infos_[index_]->sizeKb;
        ++index_;
    } else {
        stopped_ = true;
        // The last report of the batch; space is checked again so that the caller can tell a lack
        // of it from another failure.
        Report(state_->IsOutOfSpace(totalKb_, preserveExtraSpaceMb_), true);
    }
    if (inLoad_) {
        finishedInLoad_ = true;
        return;
    }
    if (!stopped_) Next();
}

bool AssetBatch::Reuse(const AssetFileInfo& info) const {
    const auto found = reusable_.find(info.md5);
    if (found == reusable_.end()) return false;
    const std::optional<ResProvider::Bytes> content =
        Host::Files::Read(found->second, std::numeric_limits<std::uintmax_t>::max());
    // The file was found by its name alone, so the hash of its content decides; an unreadable or
    // changed file falls back to Load.
    if (!content || !Host::Md5::SameHex(Host::Md5::Hex(*content), info.md5)) return false;
    state_->Store(info, *content, false);
    return true;
}

void AssetBatch::Report(bool outOfSpace, bool done) const {
    if (onProgress_) onProgress_(Clamped(downloadedKb_), Clamped(totalKb_), outOfSpace, done);
}

}  // namespace Quillane::Player
