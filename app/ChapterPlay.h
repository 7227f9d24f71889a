#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameUIHandlers.h"
#include "app/IPlayServer.h"
#include "app/LocalProduct.h"
#include "app/SaveData.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/DramaData.h"

namespace Quillane::Player {
class AssetCache;
}

namespace Quillane::Player::DramaApp {

class Analytics;
class LocalSave;
class UIController;

// The chapter play flow: starts the saved chapter and answers the story while it plays.
// Advancing saves lazily, a choice saves at once and uploads, premium choices are priced
// from the server's products and bought with its currencies, and the chapter's end goes to
// the server (its bonus), then to the chapter-end or story-end window, whose actions ask the
// server for the save to play next. Every wait is a callback on the main loop.
class ChapterPlay {
public:
    using DramaPtr = std::shared_ptr<Drama::DramaData>;
    using ChapterPtr = std::shared_ptr<Drama::DramaData::Chapter>;
    using Provider = std::shared_ptr<AssetCache>;
    using Action = std::function<void()>;

    // What the flow uses of the app; everything but the analytics and the orientation must
    // be there and outlive the flow.
    struct Shell {
        LocalSave* save = nullptr;
        UIController* ui = nullptr;
        IPlayServer* server = nullptr;
        UserDataStore* store = nullptr;
        std::function<Analytics*()> analytics;
        // Downloads a chapter's assets, then runs its continuation.
        std::function<void(Provider, ChapterPtr, Action)> loadResources;
        std::function<void(const PlayerStatus*, Action)> updateUserStatus;
        // The error window; OK runs retry when there is one.
        std::function<void(const std::string& error, Action retry)> showError;
        std::function<void()> uploadSave;
        std::function<void(bool landscape)> setOrientation;
        // Set once a chapter has started in this run.
        bool* hasPlayed = nullptr;
    };

    explicit ChapterPlay(Shell shell);
    ~ChapterPlay();
    ChapterPlay(const ChapterPlay&) = delete;
    ChapterPlay& operator=(const ChapterPlay&) = delete;

    // Starts the chapter of the save (its first chapter when the save names none the story
    // has) at the save's command.
    void Play(Provider provider, DramaPtr drama, std::string language);
    // Closes every window, resets the story, downloads the save's chapter and plays it.
    void PlayFromSave();

    // The chapter's place in the story, counted from 0; (-1, -1) when no chapter has the id.
    std::pair<std::int32_t, std::int32_t> GetLegacyEpisodeChapterIdx(std::string_view chapterId) const;
    std::int32_t GetLegacyEpisodeID(std::string_view chapterId) const;
    std::int32_t GetLegacyChapterID(std::string_view chapterId) const;
    // The save is at its episode's last chapter, or at an episode the story does not have.
    bool IsLastChapter() const;

    // What a play shows, for the menu's buttons.
    bool TextBoxVisible() const { return textBoxVisible_; }
    bool QuestionsVisible() const { return questionsVisible_; }
    bool ChapterEndVisible() const { return chapterEndVisible_; }
    // The premium choices' products; none until the server answered.
    const std::optional<std::vector<LocalProduct>>& LocalProducts() const { return localProducts_; }
    GameUIHandlers* Handlers() const { return handlers_.get(); }
    const std::shared_ptr<BacklogRecorder>& Backlog() const { return backlog_; }

    // The handlers the listener forwards to.
    void OnInput(std::string_view nextId);
    void OnChoiceMade(std::string_view commandId, std::string_view nextId);
    void OnChapterEnd(std::string_view commandId);
    void OnPauseChanged(bool paused);
    int GetPremiumChoicePrice(std::string_view purchaseId);
    void BuyPremiumChoice(std::string_view purchaseId, Action onSuccess);
    void OnTextBoxShown(bool visible);
    void OnQuestionsShown(bool visible);
    void OnBacklogShown(bool visible);

    // The menu's reset-progress action and the nickname the name window answered.
    void ResetProgress();
    void OnNicknameEntered(const std::optional<std::string>& name);

private:
    using Request = std::function<void(
        IPlayServer::SavePtr, std::function<void(IPlayServer::SavePtr, const std::optional<PlayerStatus>&)>,
        IPlayServer::OnFailure)>;

    void LoadChapter(std::uint64_t play, ChapterPtr chapter);
    void ChapterReady(std::uint64_t play);
    void InitGameUI(std::uint64_t play);
    void SetupNickname();
    void StartOnce();
    void LoadGame();
    void UpdatePlayerName(const std::string& name);
    void UpdateHomeButtonVisible();
    void StoreBacklog();
    void ClearAndStoreBacklog();
    void ProcessEndChapter();
    void ShowEndWindow();
    void Process(std::int32_t tickets, const char* titleKey, const char* textKey, Request request);
    void ConfirmedProcess(Request request);
    void PlayReturnedSave(const IPlayServer::SavePtr& save);
    void Buy(std::string purchaseId, Action onSuccess);
    // The product of a premium choice; none when there is none or the list is not loaded.
    const LocalProduct* FindProduct(std::string_view purchaseId) const;
    bool IsPremiumChoiceOfChapter(std::string_view purchaseId) const;
    std::string DefaultPlayerName() const;
    Analytics* AnalyticsService() const;
    // f, run only while this flow lives.
    template <class F>
    auto WhileAlive(F f) {
        return [alive = std::weak_ptr<char>(life_), f = std::move(f)](auto&&... args) {
            if (alive.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }

    Shell shell_;
    std::shared_ptr<char> life_ = std::make_shared<char>();

    Provider provider_;
    DramaPtr drama_;
    std::string language_;
    // Counts the plays: replies meant for an earlier one are dropped.
    std::uint64_t play_ = 0;
    ChapterPtr chapter_;
    std::shared_ptr<BacklogRecorder> backlog_;
    std::optional<std::vector<LocalProduct>> localProducts_;
    std::unique_ptr<GameUIHandlers> handlers_;
    bool textBoxVisible_ = false;
    bool questionsVisible_ = false;
    bool chapterEndVisible_ = false;
    bool started_ = false;
};

}  // namespace Quillane::Player::DramaApp
