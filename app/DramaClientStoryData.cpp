/*
 * Gets the story data for a manifest entry, from the stored copy when it still matches and
 * otherwise through a chain of requests: manifest text, resource list, story bytes. The steps
 * share dramaData, which first holds only the manifest's assets and gets its story once the last
 * file is decoded. The finished record is written back to the store, so that the next start can
 * skip the chain. The resource list is kept in resources after the first reply, and the chapter
 * lookups at the end walk the same story by position.
 */
#include "app/DramaClient.h"

#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/cache/AssetCache.h"

#include <map>
#include <set>

namespace Quillane::Player::DramaApp {

namespace {

// The story file and "drama.dat" may only make the story's own classes.
const TypeRegistry& StoryRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        // Two different classes are called DramaData. This one is the stored record with hash,
        // assets and choice metrics, and its drama field holds the other one, the story itself.
        types.Add<DramaClient::DramaData>();
        types.Add<Drama::DramaData>();
        types.Add<Drama::DramaData::Episode>();
        types.Add<Drama::DramaData::Chapter>();
        return types;
    }();
    return registry;
}

// Only a BinaryFormatError becomes a null result; any other exception passes through.
// LoadStoryData answers null by downloading anew, FetchStoryFile by reporting a failure.
template <class T>
std::shared_ptr<T> ReadRecord(const std::vector<std::uint8_t>& bytes, std::string_view what) {
    try {
        return BinarySerializer::Deserialize<T>(bytes, StoryRecords());
    } catch (const BinaryFormatError& error) {
        Host::Log::Warning(std::string(what) + " is damaged (" + error.what() + ")");
        return nullptr;
    }
}

// An asset cache over files that are fetched from the storage, never kept.
std::shared_ptr<AssetCache> WebOnlyCache(std::vector<AssetFileInfo> files) {
    // The first std::nullopt stands where the start-up's own cache gets its local folder, so a
    // cache made here has none.
    return std::make_shared<AssetCache>(files, true, std::nullopt, std::nullopt);
}

}  // namespace

void DramaClient::LoadStoryData(const ManifestEntry& manifest, const std::string& packageName,
                                const DramaRecord& drama, std::function<void(DramaPtr)> onFinished,
                                OnFailure onFailure) {
    const std::string hash = manifest.hash.value_or(std::string());
    if (const auto bytes = store_.Read(kDramaFile)) {
        // The stored copy counts only if it decodes, carries the manifest's hash and holds a
        // story. A copy stored under "a1" is passed over once the manifest says "b2", and the
        // download below replaces it.
        if (auto stored = ReadRecord<DramaData>(*bytes, kDramaFile);
            stored && stored->hash == hash && stored->drama) {
            // The stored record was written after FinishStoryData had completed it, so that step
            // is not repeated. onFinished runs here before LoadStoryData returns.
            dramaData = std::move(stored);
            onFinished(dramaData->drama);
            return;
        }
    }
    AssetFileInfo file;
    // The hash serves as the file's name too, because LoadText below asks the cache for it by that
    // name.
    file.name = hash;
    file.md5 = hash;
    file.url = manifest.url.value_or(std::string());
    file.encryptionKey = manifest.key.value_or(std::string());
    std::shared_ptr<AssetCache> cache = WebOnlyCache({file});
    // LoadText gets only a raw pointer, so the callback captures the shared pointer to keep the
    // cache alive until the text has arrived.
    ResProvider::LoadText(cache.get(), hash,
                          WhileAlive([this, cache, hash, packageName, drama, onFinished,
                                      onFailure](std::optional<std::string> text) {
                              if (!text || text->empty()) {
                                  onFailure("CDN_ERROR");
                                  return;
                              }
                              std::optional<DramaManifest> parsed = DramaManifest::Parse(*text);
                              if (!parsed) {
                                  onFailure("Unable to parse manifest");
                                  return;
                              }
                              auto record = std::make_shared<DramaData>();
                              record->hash = hash;
                              // An asset without a path is left out, and a later asset with the
                              // same path replaces the earlier one.
                              for (const ManifestAsset& asset : parsed->GetAssets()) {
                                  if (asset.path)
                                      record->assets[*asset.path] = asset.hash.value_or(std::string());
                              }
                              // Kept before the story file arrives: the resource list is built from it.
                              dramaData = record;
                              // The manifest's data field names the story file. It has to equal
                              // one of the asset paths, since those become the names in the
                              // resource list.
                              FetchStoryFile(parsed->data.value_or(std::string()), packageName, drama,
                                             *parsed, onFinished, onFailure);
                          }));
}

// Finds the story file in the resource list by name, loads and decodes it, and hands over to
// FinishStoryData. On a failure dramaData keeps its assets but has no story, and FindChapterIndex
// then finds nothing.
void DramaClient::FetchStoryFile(const std::string& storyFile, const std::string& packageName,
                                 const DramaRecord& drama, const DramaManifest& manifest,
                                 std::function<void(DramaPtr)> onFinished, OnFailure onFailure) {
    DownloadResourcesList(
        [this, storyFile, packageName, drama, manifest, onFinished,
         onFailure](const std::vector<ResourceEntry>& list) {
            const ResourceEntry* story = nullptr;
            for (const ResourceEntry& entry : list) {
                if (entry.name == storyFile) {
                    story = &entry;
                    break;
                }
            }
            if (!story) {
                onFailure("CDN_ERROR");
                return;
            }
            AssetFileInfo file = story->ToAssetFileInfo();
            file.sizeKb = 0;
            std::shared_ptr<AssetCache> cache = WebOnlyCache({file});
            ResProvider::LoadBytes(cache.get(), story->name,
                                   WhileAlive([this, cache, packageName, drama, manifest, onFinished,
                                               onFailure](std::optional<ResProvider::Bytes> bytes) {
                                       if (!bytes || bytes->empty()) {
                                           onFailure("CDN_ERROR");
                                           return;
                                       }
                                       // This story is the decoded drama; it hides the list entry
                                       // of the same name outside the callback.
                                       std::shared_ptr<Drama::DramaData> story =
                                           ReadRecord<Drama::DramaData>(*bytes, "the story file");
                                       if (!story) {
                                           onFailure("Unable to parse drama data");
                                           return;
                                       }
                                       // Must be set before FinishStoryData, which dereferences
                                       // dramaData->drama without a check.
                                       dramaData->drama = std::move(story);
                                       FinishStoryData(packageName, drama, manifest, onFinished);
                                   }));
        },
        onFailure);
}

void DramaClient::FinishStoryData(const std::string& packageName, const DramaRecord& drama,
                                  const DramaManifest& manifest, std::function<void(DramaPtr)> onFinished) {
    Drama::DramaData& story = *dramaData->drama;
    // A name the story brings itself is kept. Without a text table, or without the key in it, the
    // name stays empty.
    if (story.defaultPlayerName.empty() && textTable) {
        // rfind with position 0 matches only at the start of the package name, not further inside
        // it.
        const bool male = packageName.rfind("yaoi", 0) == 0 || drama.sex == DramaSex::Male;
        const std::string key(male ? kDefaultMaleNameKey : kDefaultFemaleNameKey);
        if (const std::string* name = textTable->data.Find(key)) story.defaultPlayerName = *name;
    }
    // Manifest and story pair by position; the walk stops at the first place the story has
    // no episode or chapter.
    const std::vector<ManifestEpisode> noEpisodes;
    const std::vector<ManifestEpisode>& episodes = manifest.episodes ? *manifest.episodes : noEpisodes;
    // The inner break leaves only the chapter loop; this flag ends the episode loop too. If the
    // manifest lists 3 chapters for the first episode and the story has 2, chapters 0 and 1 are
    // handled, j = 2 stops the walk, and the second episode is not visited.
    bool stopped = false;
    for (std::size_t i = 0; i < episodes.size() && !stopped; ++i) {
        if (i >= story.episodes.size() || !story.episodes[i]) break;
        const Drama::DramaData::Episode& episode = *story.episodes[i];
        // An episode without a chapter list does not end the walk; the next one is still paired by
        // its own index.
        if (!episodes[i].chapters) continue;
        const std::vector<ManifestChapter>& chapters = *episodes[i].chapters;
        for (std::size_t j = 0; j < chapters.size(); ++j) {
            if (j >= episode.chapters.size() || !episode.chapters[j]) {
                stopped = true;
                break;
            }
            if (!chapters[j].metrics) continue;
            TextMap metrics;
            for (const ChoiceMetric& metric : *chapters[j].metrics) {
                // A metric without a key is dropped, one without a value is kept as an empty
                // string.
                if (metric.k) metrics[*metric.k] = metric.v.value_or(std::string());
            }
            dramaData->choiceMetrics[episode.chapters[j]->id] = std::move(metrics);
        }
    }
    // Serialized only now, so that the stored copy includes the player name and the metrics. A
    // failed write costs no more than a warning, and the story is still handed on.
    const auto bytes = BinarySerializer::Serialize(*dramaData);
    if (!bytes || !store_.Write(kDramaFile, *bytes)) Host::Log::Warning("the story data could not be kept");
    onFinished(dramaData->drama);
}

// Asks the server for the distinct hashes of the assets and joins the reply back to the asset
// names. It needs dramaData with its assets in place, which is why LoadStoryData sets that before
// fetching the story file.
void DramaClient::DownloadResourcesList(std::function<void(const std::vector<ResourceEntry>&)> onFinished,
                                        OnFailure onFailure) {
    if (resources) {
        onFinished(*resources);
        return;
    }
    if (!dramaData) {
        onFailure("Drama data not loaded, probably due to failed login.");
        return;
    }
    std::vector<String> hashes;
    // Assets may share a hash, which is sent once: a = h1, b = h1, c = h2 sends h1 and h2, and the
    // join below still gives a and b an entry each.
    std::set<std::string> seen;
    for (const auto& [name, hash] : dramaData->assets) {
        if (seen.insert(hash).second) hashes.emplace_back(hash);
    }
    // Holds the record the request was made from, so the reply is joined with the same names even
    // if dramaData is replaced in the meantime.
    const std::shared_ptr<DramaData> asked = dramaData;
    GetApiClient(currentPackage)
        .SendAssetList(dramaId, currentPackage, std::move(hashes),
                       WhileAlive([this, asked, onFinished](AssetListResponse reply) {
                           std::map<std::string, const AssetFile*> byHash;
                           if (reply.files) {
                               for (const auto& file : *reply.files) {
                                   // The first file with a given hash wins. The pointers lead into
                                   // reply, which lives until this callback returns.
                                   if (file && file->hash) byHash.emplace(*file->hash, &*file);
                               }
                           }
                           std::vector<ResourceEntry> list;
                           for (const auto& [name, hash] : asked->assets) {
                               const auto found = byHash.find(hash);
                               // An asset the server sent no file for is missing from the list; if
                               // it is the story file, FetchStoryFile reports "CDN_ERROR".
                               if (found == byHash.end()) continue;
                               const AssetFile& file = *found->second;
                               list.push_back({name, hash, file.url.value_or(std::string()),
                                               file.key.value_or(std::string()), file.sizeKb});
                           }
                           resources = std::move(list);
                           onFinished(*resources);
                       }),
                       WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

// Returns zero-based positions, or {-1, -1} without a story or a match. Empty slots are skipped
// but still counted, so the indices fit the story's own vectors.
std::pair<std::int32_t, std::int32_t> DramaClient::FindChapterIndex(std::string_view chapterId) const {
    if (!dramaData || !dramaData->drama) return {-1, -1};
    const auto& episodes = dramaData->drama->episodes;
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        if (!episodes[i]) continue;
        const auto& chapters = episodes[i]->chapters;
        for (std::size_t j = 0; j < chapters.size(); ++j) {
            if (chapters[j] && chapters[j]->id == chapterId)
                return {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)};
        }
    }
    return {-1, -1};
}

// Shifts the positions to count from 1: {0, 2} becomes {1, 3}, and an unknown chapter's {-1, -1}
// becomes {0, 0}.
std::pair<std::int32_t, std::int32_t> DramaClient::GetChapterNumbers(std::string_view chapterId) const {
    const auto [episode, chapter] = FindChapterIndex(chapterId);
    return {episode + 1, chapter + 1};
}

// The episode records are paired with the story's episodes by position. The result is 0 when there
// are no records, the chapter is unknown, the list is too short or the slot is empty.
std::int32_t DramaClient::GetEpisodeId(std::string_view chapterId) const {
    const std::int32_t episode = FindChapterIndex(chapterId).first;
    if (!episodeRecords || episode < 0 || episode >= static_cast<std::int32_t>(episodeRecords->size()))
        return 0;
    const auto& record = (*episodeRecords)[static_cast<std::size_t>(episode)];
    return record ? record->episodeId : 0;
}

}  // namespace Quillane::Player::DramaApp
