#include "app/DramaClient.h"

#include "host/Log.h"

namespace Quillane::Player::DramaApp {

namespace {

constexpr std::int32_t kSaveSlot = 1;

// A fresh save at a chapter's beginning, with the given variables in both maps.
DramaClient::SavePtr SaveAtChapter(const SaveData& from, std::string chapterId,
                                   const SaveData::Variables& variables) {
    auto save = std::make_shared<SaveData>();
    save->nickName = from.nickName;
    save->episodeId = from.episodeId;
    save->chapterId = std::move(chapterId);
    save->variables = variables;
    save->variablesInit = variables;
    return save;
}

}  // namespace

void DramaClient::EndChapter(SavePtr save,
                             std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                             OnFailure onFailure) {
    const PlayPosition position = ConvertSaveData(*save);
    Api().SendChapterBonus(position, WhileAlive([this, save, onFinished](ChapterBonusResponse reply) {
                               UpdateAnalyticsContext(save.get());
                               LoginRewards rewards;
                               if (reply.bonus && reply.bonus->bonus) {
                                   rewards.bonusTickets = reply.bonus->bonus->ticket;
                                   rewards.bonusRubies = reply.bonus->bonus->ruby;
                               }
                               onFinished(rewards, ConvertUserStatus(reply.userStatus));
                           }),
                           WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                              OnFailure onFailure) {
    const auto [episode, chapter] = FindChapterIndex(save->chapterId);
    const Drama::DramaData* story = dramaData ? dramaData->drama.get() : nullptr;
    const Drama::DramaData::Chapter* next = nullptr;
    if (story && episode >= 0) {
        const auto& chapters = story->episodes[static_cast<std::size_t>(episode)]->chapters;
        if (static_cast<std::size_t>(chapter) + 1 < chapters.size())
            next = chapters[static_cast<std::size_t>(chapter) + 1].get();
    }
    if (!next) {
        onFailure("No next chapter");
        return;
    }
    const std::string nextId = next->id;
    Api().SendDramaStart(dramaId, GetEpisodeId(nextId), GetChapterNumbers(nextId).second, kSaveSlot,
                         WhileAlive([this, save, nextId, onFinished](DramaStartResponse reply) {
                             const PlayerStatus status = ConvertUserStatus(reply.userStatus);
                             SavePtr fresh = SaveAtChapter(*save, nextId, save->variables);
                             // The server has opened the chapter (and charged for it): the reader goes on
                             // even when the upload fails, and the save is uploaded again later.
                             auto finish = [this, status, onFinished](SavePtr uploaded) {
                                 UpdateAnalyticsContext(uploaded.get());
                                 onFinished(std::move(uploaded), status);
                             };
                             SaveGameProgress(fresh, finish, [fresh, finish](std::string text) {
                                 Host::Log::Warning("the save of the next chapter was not uploaded: " + text);
                                 finish(fresh);
                             });
                         }),
                         WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::RestartChapter(SavePtr save,
                                 std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
                                 OnFailure onFailure) {
    const bool firstChapter =
        FindChapterIndex(save->chapterId) == std::pair<std::int32_t, std::int32_t>{0, 0};
    Api().SendSaveSlot(
        dramaId, GetEpisodeId(save->chapterId), GetChapterNumbers(save->chapterId).second, kSaveSlot,
        WhileAlive([this, save, onFinished](SaveSlotResponse reply) {
            const std::optional<PlayerStatus> status = ConvertUserStatus(reply.userStatus);
            SavePtr fresh = SaveAtChapter(*save, save->chapterId, save->variablesInit);
            // As with the next chapter: the restart has happened on the server.
            auto finish = [this, status, onFinished](SavePtr uploaded) {
                UpdateAnalyticsContext(uploaded.get());
                onFinished(std::move(uploaded), status);
            };
            SaveGameProgress(fresh, finish, [fresh, finish](std::string text) {
                Host::Log::Warning("the save of the restarted chapter was not uploaded: " + text);
                finish(fresh);
            });
        }),
        WhileAlive([this, save, firstChapter, onFinished, onFailure](std::string text) {
            if (!firstChapter) {
                onFailure(std::move(text));
                return;
            }
            // The very first chapter is restarted by starting over.
            ResetGameProgress(
                save, [onFinished](SavePtr fresh) { onFinished(std::move(fresh), std::nullopt); }, onFailure);
        }));
}

void DramaClient::RequestLocalPurchase(
    std::optional<std::string> productKey, std::int32_t count,
    std::function<void(const std::vector<LocalProduct>&, const PlayerStatus&)> onFinished,
    OnFailure onFailure) {
    if (!productKey || productKey->empty()) {
        onFailure("Invalid local product");
        return;
    }
    const LocalProductEntry* found = nullptr;
    if (localProducts) {
        for (const LocalProductEntry& entry : *localProducts) {
            if (entry.productKey == *productKey) {
                found = &entry;
                break;
            }
        }
    }
    if (!found) {
        onFailure("Local product not found");
        return;
    }
    const LocalProductEntry product = *found;
    Api().SendBuyProduct(
        product.productKey, count, product.dramaId, product.episodeId, product.chapterId,
        WhileAlive([this, product, count, onFinished](BuyProductResponse reply) {
            if (reply.products) {
                localProducts = ConvertLocalProducts(reply.products);
            } else if (localProducts) {
                // A reply without the list keeps the known products, with this one bought;
                // dropping them would make every premium choice free.
                Host::Log::Warning("the purchase reply lists no products; keeping those known");
                for (LocalProductEntry& entry : *localProducts) {
                    if (entry.productKey == product.productKey) entry.num += count;
                }
            }
            const std::vector<LocalProduct> products =
                ConvertLocalProducts(localProducts).value_or(std::vector<LocalProduct>());
            onFinished(products, ConvertUserStatus(reply.userStatus));
        }),
        WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

}  // namespace Quillane::Player::DramaApp
