#include "app/DramaClient.h"

#include "app/client/LegacySave.h"
#include "host/Log.h"
#include "resources/cache/AssetCache.h"

namespace Quillane::Player::DramaApp {

namespace {

constexpr std::int32_t kSaveSlot = 1;

const Drama::DramaData::Chapter* ChapterAt(const Drama::DramaData* story, std::int32_t episode,
                                           std::int32_t chapter) {
    if (!story || episode < 0 || chapter < 0 || episode >= static_cast<std::int32_t>(story->episodes.size()))
        return nullptr;
    const auto& entry = story->episodes[static_cast<std::size_t>(episode)];
    if (!entry || chapter >= static_cast<std::int32_t>(entry->chapters.size())) return nullptr;
    return entry->chapters[static_cast<std::size_t>(chapter)].get();
}

}  // namespace

DramaApiClient& DramaClient::Api() {
    return apiClient_ ? *apiClient_ : GetApiClient(currentPackage);
}

DramaClient::SavePtr DramaClient::FirstChapterSave(std::string nickName) const {
    auto save = std::make_shared<SaveData>();
    save->nickName = std::move(nickName);
    const Drama::DramaData* story = dramaData ? dramaData->drama.get() : nullptr;
    if (story && !story->episodes.empty() && story->episodes.front()) {
        save->episodeId = story->episodes.front()->id;
        if (const Drama::DramaData::Chapter* first = ChapterAt(story, 0, 0)) save->chapterId = first->id;
    }
    return save;
}

void DramaClient::LoadGameProgress(std::function<void(SavePtr)> onFinished, OnFailure onFailure) {
    if (!dramaData) {
        onFailure("Drama data was not loaded, probably due to failed login.");
        return;
    }
    if (!episodeRecords) {
        onFailure("Episode data was not loaded");
        return;
    }
    const SavePtr start = FirstChapterSave({});
    Api().SendDramaStart(
        dramaId, GetEpisodeId(start->chapterId), GetChapterNumbers(start->chapterId).second, kSaveSlot,
        WhileAlive([this, onFinished](DramaStartResponse reply) {
            std::string nickname;
            if (reply.nicknames) {
                for (const auto& entry : *reply.nicknames) {
                    if (entry && entry->dramaId == dramaId) {
                        nickname = entry->nickname.value_or(std::string());
                        break;
                    }
                }
            }
            std::optional<SaveRecord> record;
            if (!reply.saves)
                Host::Log::Warning("the drama start reply lists no saves; starting without one");
            for (const auto& entry : reply.saves ? *reply.saves : std::vector<std::optional<SaveRecord>>{}) {
                if (!entry || entry->dramaId != dramaId || entry->saveSlot != kSaveSlot) continue;
                const LanguageInfo* language = FindLanguageById(entry->languageId);
                if (language && *language->title == languageCode) {
                    record = *entry;
                    break;
                }
            }
            // A reply without the product list keeps the products known: premium choices
            // must not turn free because a list went missing.
            if (reply.products)
                localProducts = ConvertLocalProducts(reply.products);
            else
                Host::Log::Warning("the drama start reply lists no products; keeping those known");
            auto finish = [this, nickname, onFinished](SavePtr save) {
                if (!save) save = FirstChapterSave(nickname);
                UpdateAnalyticsContext(save.get());
                onFinished(std::move(save));
            };
            saveRevision = record ? record->commandId : 0;
            if (record)
                ConvertSaveData(record, nickname, WhileAlive(finish));
            else
                finish(nullptr);
        }),
        WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::ConvertSaveData(const std::optional<SaveRecord>& record, std::string nickname,
                                  std::function<void(SavePtr)> onResult) {
    if (!record) {
        onResult(nullptr);
        return;
    }
    const Drama::DramaData* story = dramaData ? dramaData->drama.get() : nullptr;
    const std::string data = record->data.value_or(std::string());
    if (!data.empty()) {
        SavePtr save = SaveData::FromJson(data);
        if (save && !save->episodeId.empty() && !save->chapterId.empty()) {
            const auto [episode, chapter] = GetChapterNumbers(save->chapterId);
            // (0, 0) is no chapter of this story, even when the record says 0 and 0.
            if (episode > 0 && record->storyId == episode && record->chapterId == chapter) {
                onResult(std::move(save));
                return;
            }
            // Otherwise the record's position wins; the chapter starts at its beginning.
            const std::int32_t episodeIndex = record->storyId - 1;
            if (const auto* at = ChapterAt(story, episodeIndex, record->chapterId - 1)) {
                save->episodeId = story->episodes[static_cast<std::size_t>(episodeIndex)]->id;
                save->chapterId = at->id;
                save->commandId.clear();
                onResult(std::move(save));
                return;
            }
        }
    }
    ConvertLegacySave(*record, std::move(nickname), std::move(onResult));
}

void DramaClient::ConvertLegacySave(const SaveRecord& record, std::string nickname,
                                    std::function<void(SavePtr)> onResult) {
    const Drama::DramaData* story = dramaData ? dramaData->drama.get() : nullptr;
    const std::int32_t episodeIndex = record.storyId - 1;
    const Drama::DramaData::Chapter* chapter = ChapterAt(story, episodeIndex, record.chapterId - 1);
    if (!chapter) {
        onResult(nullptr);
        return;
    }
    auto save = std::make_shared<SaveData>();
    save->nickName = std::move(nickname);
    save->episodeId = story->episodes[static_cast<std::size_t>(episodeIndex)]->id;
    save->chapterId = chapter->id;
    if (record.data && !record.data->empty()) LegacySave::AddVariables(*record.data, *save);
    if (record.commandId > 1)
        FindLegacyCommand(std::move(save), record.commandId, chapter->path, std::move(onResult));
    else
        onResult(std::move(save));
}

void DramaClient::FindLegacyCommand(SavePtr save, std::int32_t commandId, std::string chapterPath,
                                    std::function<void(SavePtr)> onResult) {
    DownloadResourcesList(
        [save, commandId, chapterPath, onResult](const std::vector<ResourceEntry>& list) {
            std::vector<AssetFileInfo> files;
            files.reserve(list.size());
            for (const ResourceEntry& entry : list) files.push_back(entry.ToAssetFileInfo());
            auto cache = std::make_shared<AssetCache>(files, true, std::nullopt, std::nullopt);
            ResProvider::LoadBytes(
                cache.get(), chapterPath + ".remap",
                [cache, save, commandId, onResult](std::optional<ResProvider::Bytes> bytes) {
                    if (bytes) {
                        if (auto command = LegacySave::RemappedCommand(*bytes, commandId))
                            save->commandId = std::move(*command);
                    }
                    onResult(save);
                });
        },
        [onResult](std::string text) {
            Host::Log::Warning("an older save could not be converted: " + text);
            onResult(nullptr);
        });
}

PlayPosition DramaClient::ConvertSaveData(const SaveData& save) {
    PlayPosition position;
    position.dramaId = dramaId;
    position.episodeId = GetEpisodeId(save.chapterId);
    const auto [episode, chapter] = GetChapterNumbers(save.chapterId);
    position.storyId = episode;
    position.chapterId = chapter;
    position.commandId = ++saveRevision;
    position.saveSlot = kSaveSlot;
    position.data = save.ToJson();
    return position;
}

void DramaClient::SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                   OnFailure onFailure) {
    UpdateAnalyticsContext(save.get());
    const PlayPosition position = ConvertSaveData(*save);
    String nickname = save->nickName.empty() ? String() : String(save->nickName);
    Api().SendSaveSync(position, std::move(nickname), 1.0f, 1.0f,
                       WhileAlive([save, onFinished](SaveSyncResponse) { onFinished(save); }),
                       WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                    OnFailure onFailure) {
    Api().SendSaveDelete(dramaId, GetEpisodeId(save->chapterId), kSaveSlot,
                         WhileAlive([this, save, onFinished](SaveDeleteResponse) {
                             SavePtr fresh = FirstChapterSave(save->nickName);
                             UpdateAnalyticsContext(fresh.get());
                             onFinished(std::move(fresh));
                         }),
                         WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

std::optional<std::vector<LocalProductEntry>> DramaClient::ConvertLocalProducts(
    const List<std::optional<BoughtProduct>>& products) {
    if (!products) return std::nullopt;
    std::vector<LocalProductEntry> entries;
    for (const auto& product : *products) {
        if (!product) continue;
        LocalProductEntry entry;
        entry.productKey = product->productKey.value_or(std::string());
        entry.rubyPrice = product->rubyPrice;
        entry.ticketPrice = product->ticketPrice;
        entry.num = product->num;
        entry.dramaId = product->dramaId;
        entry.episodeId = product->episodeId;
        entry.chapterId = product->chapterId;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<LocalProduct>> DramaClient::ConvertLocalProducts(
    const std::optional<std::vector<LocalProductEntry>>& products) {
    if (!products) return std::nullopt;
    return std::vector<LocalProduct>(products->begin(), products->end());
}

void DramaClient::GetLocalProducts(std::function<void(const std::vector<LocalProduct>&)> onFinished,
                                   OnFailure onFailure) {
    if (!localProducts) {
        onFailure("Unable to get local products");
        return;
    }
    onFinished(*ConvertLocalProducts(localProducts));
}

void DramaClient::UpdateAnalyticsContext(const SaveData* save) {
    if (!save || !analytics_) return;
    std::optional<TextMap> metrics;
    if (dramaData && !save->chapterId.empty()) {
        if (const TextMap* found = dramaData->choiceMetrics.Find(save->chapterId)) metrics = *found;
    }
    const auto [episode, chapter] = GetChapterNumbers(save->chapterId);
    analytics_->SetContext(episode, chapter, std::move(metrics));
}

}  // namespace Quillane::Player::DramaApp
