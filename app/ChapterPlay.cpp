/*
 * Runs a chapter from the saved place to its end and on to the next save. Play picks the chapter,
 * loads the backlog, the optional scene data and the chapter file in turn, and ChapterReady then
 * fills the variables, installs the UI handlers and settles the name before the engine starts. The
 * current save is the shared state: input, choices and the chapter's end write the next command
 * into it, and the end windows replace it with the server's answer before PlayFromSave starts
 * over. Late replies are held off by the play counter, by the object's lifetime, or by both.
 */
#include "app/ChapterPlay.h"

#include <utility>

#include "app/LocalSave.h"
#include "app/PathPart.h"
#include "app/UIController.h"
#include "app/analytics/Analytics.h"
#include "host/Log.h"
#include "runtime/ChapterLoader.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/commands/UiCommands.h"
#include "scene/Scene2D.h"
#include "scene/Scene2DDataLoader.h"
#include "ui/LoadingUI.h"
#include "ui/LocalizedString.h"

namespace Quillane::Player::DramaApp {
namespace {

constexpr const char* kScene2DModule = "Scene2D";
constexpr const char* kPlayerVariable = "player";

// The first chapter of the first episode with a chapter whose ids match; an empty id
// matches every one.
ChapterPlay::ChapterPtr FindChapter(const ChapterPlay::DramaPtr& drama, std::string_view episodeId,
                                    std::string_view chapterId) {
    if (!drama) return nullptr;
    for (const auto& episode : drama->episodes) {
        // Both ids must match within one episode: episode "1" with a chapter "7" that belongs to
        // episode "2" finds nothing, and Play then falls back to the first chapter.
        if (!episode || (!episodeId.empty() && episode->id != episodeId)) continue;
        for (const auto& chapter : episode->chapters) {
            if (chapter && (chapterId.empty() || chapter->id == chapterId)) return chapter;
        }
    }
    return nullptr;
}

}  // namespace

ChapterPlay::ChapterPlay(Shell shell) : shell_(std::move(shell)) {}

ChapterPlay::~ChapterPlay() {
    if (handlers_) {
        // Cleared only while it is still this flow's own, so a listener set by someone else since
        // then stays in place.
        if (Content::Listener() == handlers_.get()) Content::SetListener(nullptr);
    }
}

Analytics* ChapterPlay::AnalyticsService() const {
    // An unset function and a null result both mean no analytics, so callers test the pointer.
    return shell_.analytics ? shell_.analytics() : nullptr;
}

void ChapterPlay::Play(Provider provider, DramaPtr drama, std::string language) {
    // Raised before anything else, so that replies still under way for the previous play no longer
    // match play_. The callbacks below capture this local copy to compare.
    const std::uint64_t play = ++play_;
    provider_ = std::move(provider);
    drama_ = std::move(drama);
    language_ = std::move(language);
    started_ = false;
    localProducts_.reset();
    // Stays off until ChapterReady has copied the saved variables into the engine.
    shell_.save->SetVariablesLive(false);

    if (shell_.setOrientation && drama_)
        shell_.setOrientation(drama_->orientation == Drama::DramaData::Orientation::Landscape);

    const std::shared_ptr<SaveData> save = shell_.save->Current();
    if (!save) {
        shell_.showError("no save to play", nullptr);
        return;
    }
    chapter_ = FindChapter(drama_, save->episodeId, save->chapterId);
    if (!chapter_) {
        // A save naming no chapter of the story (an unknown chapter comes back from the
        // server as 0/0) resumes at the first chapter rather than at nothing.
        Host::Log::Warning("the save names no chapter of the story (episode '" + save->episodeId +
                           "', chapter '" + save->chapterId + "'); playing the first chapter");
        chapter_ = FindChapter(drama_, {}, {});
        // The saved command belonged to a chapter that is not the one about to play.
        save->commandId.clear();
    }
    if (!chapter_) {
        shell_.showError("the story has no chapter to play", nullptr);
        return;
    }
    // The save names the chapter that plays, also when it named none.
    if (save->chapterId != chapter_->id) {
        // Compares the chapter objects and not their ids, so the right episode is found even if
        // two episodes use the same chapter id.
        for (const auto& episode : drama_->episodes) {
            if (!episode) continue;
            for (const auto& chapter : episode->chapters)
                if (chapter == chapter_) save->episodeId = episode->id;
        }
        save->chapterId = chapter_->id;
    }

    backlog_ = std::make_shared<BacklogRecorder>(shell_.store);
    Engine::RegisterModule(backlog_, true, 0);
    // The language becomes a folder name, "en" giving "en/backlog", so a code that cannot be one
    // is not used. The chapter plays either way.
    if (IsSafePathPart(language_))
        backlog_->LoadBacklog(language_ + "/backlog");
    else
        Host::Log::Warning("the language code '" + language_ + "' cannot name a folder; no backlog is kept");

    const std::string* scene = chapter_->modules.Find(kScene2DModule);
    // The scene data is optional; without a path for it the chapter file loads straight away.
    if (!scene || scene->empty()) {
        LoadChapter(play, chapter_);
        return;
    }
    const std::string scenePath = *scene;
    Scene2DDataLoader::LoadScene2DData(
        scenePath, WhileAlive([this, play, scenePath](std::shared_ptr<Drama::Scene2DData> data) {
            if (play != play_) return;
            if (!data) {
                // Retrying starts a whole new play. Play takes its parameters by value, so the
                // members are copied before it assigns to them.
                shell_.showError("the scene data file '" + scenePath + "' does not load",
                                 [this] { Play(provider_, drama_, language_); });
                return;
            }
            // The canvas and layers are set before the chapter file is requested. Without a scene
            // instance the data is dropped and the chapter still loads.
            if (Scene2D::Instance()) {
                Scene2D::SetCanvasSize(data->width, data->height);
                Scene2D::SetLayerDescriptions(data->layers);
                Scene2D::SetDescriptions(data->descriptions, nullptr);
            }
            LoadChapter(play, chapter_);
        }));
}

void ChapterPlay::LoadChapter(std::uint64_t play, ChapterPtr chapter) {
    const std::string path = chapter->path;
    // There are two waits here, the file and then the engine taking the chapter. A newer play can
    // begin during either, so the counter is compared after both.
    ChapterLoader::LoadChapter(path, WhileAlive([this, play, path](std::shared_ptr<Chapter> loaded) {
                                   if (play != play_) return;
                                   if (!loaded) {
                                       shell_.showError("the chapter file '" + path + "' does not load",
                                                        [this] { Play(provider_, drama_, language_); });
                                       return;
                                   }
                                   Engine::SetChapter(std::move(loaded), WhileAlive([this, play] {
                                                          if (play == play_) ChapterReady(play);
                                                      }));
                               }));
}

// Runs once the engine holds the chapter, which the label check below depends on. The saved
// variables go in first and the player's name after them, so the nickname wins over an old
// "player" value among the saved variables.
void ChapterPlay::ChapterReady(std::uint64_t play) {
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    VariableTable& variables = Engine::GetVariables();
    for (const auto& [name, value] : save->variables) variables[name] = value;
    shell_.save->SetVariablesLive(true);
    UpdatePlayerName(save->nickName.empty() ? DefaultPlayerName() : save->nickName);

    // An empty command means the chapter's beginning. A command this chapter lacks is reset to
    // that, and the backlog is emptied with it, since its text led up to the lost place.
    if (!save->commandId.empty() && !Engine::HasLabel(save->commandId)) {
        Host::Log::Warning("the saved place '" + save->commandId +
                           "' is not in this chapter; it starts from the beginning");
        shell_.save->SetCommand({}, false, [this] { ClearAndStoreBacklog(); });
    }
    InitGameUI(play);
    // Comes last because it may start the story at once, and the handlers must be installed by
    // then.
    SetupNickname();
}

void ChapterPlay::InitGameUI(std::uint64_t play) {
    UIController& ui = *shell_.ui;
    ui.ShowRubyBalance(false);
    ui.ShowTicketBalance(false);
    ui.onRestart = [this] { ResetProgress(); };
    // The chapter does not wait for this list. If the request fails, localProducts_ stays empty,
    // prices come from the fallback in GetPremiumChoicePrice, and BuyPremiumChoice asks the server
    // again.
    shell_.server->GetLocalProducts(
        WhileAlive([this, play](const IPlayServer::Products& products) {
            if (play == play_) localProducts_ = products;
        }),
        [](const std::string& error) {
            Host::Log::Error("the premium choices' products did not load: " + error);
        });
    // A window left open by the previous play must not keep the menu buttons visible in this one.
    textBoxVisible_ = questionsVisible_ = chapterEndVisible_ = false;
    UpdateHomeButtonVisible();

    GameUIHandlers::Handlers handlers;
    handlers.onInput = [this](std::string_view id) { OnInput(id); };
    handlers.onChoiceMade = [this](std::string_view id, std::string_view next) { OnChoiceMade(id, next); };
    handlers.onChapterEnd = [this](std::string_view id) { OnChapterEnd(id); };
    handlers.onPauseChanged = [this](bool paused) { OnPauseChanged(paused); };
    handlers.getPremiumChoicePrice = [this](std::string_view id) { return GetPremiumChoicePrice(id); };
    handlers.buyPremiumChoice = [this](std::string_view id, Action onSuccess) {
        BuyPremiumChoice(id, std::move(onSuccess));
    };
    handlers.getBacklogText = [this]() -> std::optional<std::string> {
        if (!backlog_) return std::nullopt;
        return backlog_->GetBacklogText();
    };
    handlers.onTextBoxShown = [this](bool visible) { OnTextBoxShown(visible); };
    handlers.onQuestionsShown = [this](bool visible) { OnQuestionsShown(visible); };
    handlers.onBacklogShown = [this](bool visible) { OnBacklogShown(visible); };
    // The old listener stays until the new one is in its slots.
    auto next = std::make_unique<GameUIHandlers>(std::move(handlers));
    Content::SetListener(next.get());
    UI::GameUIListener::Set(next.get());
    handlers_ = std::move(next);
}

void ChapterPlay::SetupNickname() {
    UIController& ui = *shell_.ui;
    ui.onNameChanged = [this](const std::optional<std::string>& name) { OnNicknameEntered(name); };
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    // Without a nickname the story waits: the name window opens with the default filled in, and
    // OnNicknameEntered starts the story. The loading screen is taken down first because the
    // player has to answer.
    if (save->nickName.empty()) {
        ui.nickname = DefaultPlayerName();
        UI::LoadingUI::Show(false);
        ui.ShowNameInput(false);
        return;
    }
    StartOnce();
}

// Handles the first name and later renames alike. A new, non-empty name is stored; no value at all
// stores the default, but only if the save has no nickname yet; an empty text or the same name
// changes nothing. All these cases end in StartOnce, which does nothing once the story runs.
void ChapterPlay::OnNicknameEntered(const std::optional<std::string>& name) {
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    if (!save) return;
    if (name && !name->empty() && *name != save->nickName) {
        save->nickName = *name;
        shell_.save->WriteNow();
        UpdatePlayerName(*name);
    } else if (!name && save->nickName.empty()) {
        save->nickName = DefaultPlayerName();
        shell_.save->WriteNow();
        UpdatePlayerName(save->nickName);
    }
    StartOnce();
}

void ChapterPlay::StartOnce() {
    // Only Play clears this flag, so a rename in mid-chapter does not load the saved place again.
    if (started_) return;
    started_ = true;
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    // A player who has played before loses the loading screen now; for a new one it stays until
    // the engine has loaded, when LoadGame's callback hides it.
    if (save && save->EverPlayed()) UI::LoadingUI::Show(false);
    LoadGame();
    if (shell_.hasPlayed) *shell_.hasPlayed = true;
}

void ChapterPlay::LoadGame() {
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    Engine::Load(save ? save->commandId : std::string(), [] { UI::LoadingUI::Show(false); });
}

// The name lives in two places, the engine variable and the UI. Change it through here so that
// they agree.
void ChapterPlay::UpdatePlayerName(const std::string& name) {
    Engine::GetVariables()[kPlayerVariable] = name;
    shell_.ui->nickname = name;
}

std::string ChapterPlay::DefaultPlayerName() const {
    return drama_ ? drama_->defaultPlayerName : std::string();
}

void ChapterPlay::UpdateHomeButtonVisible() {
    shell_.ui->ShowMenuButtons(textBoxVisible_ || questionsVisible_ || chapterEndVisible_);
}

void ChapterPlay::StoreBacklog() {
    if (backlog_) backlog_->SaveBacklog();
}

void ChapterPlay::ClearAndStoreBacklog() {
    if (!backlog_) return;
    // Saving after clearing overwrites the stored text too; otherwise the next LoadBacklog would
    // bring the old lines back.
    backlog_->ClearBacklog();
    backlog_->SaveBacklog();
}

void ChapterPlay::OnInput(std::string_view nextId) {
    // True asks for the lazy save; choices and the chapter's end pass false. The backlog write is
    // handed over as a callback, which leaves its timing to the save.
    shell_.save->SetCommand(nextId, true, WhileAlive([this] { StoreBacklog(); }));
}

void ChapterPlay::OnChoiceMade(std::string_view commandId, std::string_view nextId) {
    shell_.ui->ShowRubyBalance(false);
    // Saves the command after the choice, not the choice itself, so resuming does not ask the
    // question again. The upload comes afterwards so that it follows the new place. The choice's
    // own id goes to the analytics only.
    shell_.save->SetCommand(nextId, false, [this] { StoreBacklog(); });
    if (shell_.uploadSave) shell_.uploadSave();
    if (Analytics* analytics = AnalyticsService()) analytics->AddMetric("choice", {std::string(commandId)});
}

void ChapterPlay::OnPauseChanged(bool paused) {
    shell_.ui->SetMenuVisible(!paused);
}

void ChapterPlay::OnTextBoxShown(bool visible) {
    textBoxVisible_ = visible;
    UpdateHomeButtonVisible();
}

void ChapterPlay::OnQuestionsShown(bool visible) {
    questionsVisible_ = visible;
    UpdateHomeButtonVisible();
}

void ChapterPlay::OnBacklogShown(bool visible) {
    // The story stands still while the player reads the backlog.
    Engine::SetPaused(visible);
}

// The pointer leads into localProducts_ and is valid only until that list is replaced or changed,
// so do not keep it across a server request.
const LocalProduct* ChapterPlay::FindProduct(std::string_view purchaseId) const {
    if (!localProducts_) return nullptr;
    for (const LocalProduct& product : *localProducts_)
        if (product.productKey == purchaseId) return &product;
    return nullptr;
}

// Tells a premium choice from an unknown id without the server's list, by searching the commands
// of the chapter the engine holds. False when there is no engine or chapter.
bool ChapterPlay::IsPremiumChoiceOfChapter(std::string_view purchaseId) const {
    const Engine* engine = Engine::Instance();
    if (!engine || !engine->CurrentChapter()) return false;
    for (const auto& state : engine->CurrentChapter()->states) {
        if (!state) continue;
        for (const auto& command : state->commands) {
            const auto* choice = dynamic_cast<const Commands::UI::PremiumChoice*>(command.get());
            if (choice && choice->purchaseID() == purchaseId) return true;
        }
    }
    return false;
}

int ChapterPlay::GetPremiumChoicePrice(std::string_view purchaseId) {
    if (!localProducts_) {
        // The list did not come (yet): a premium choice must not turn free. It shows the
        // least price, and buying it asks the server for the real one first.
        return IsPremiumChoiceOfChapter(purchaseId) ? 1 : 0;
    }
    const LocalProduct* product = FindProduct(purchaseId);
    // A price of 0 means free to take: the id is no product, or the player already owns it.
    if (!product || product->num > 0) return 0;
    // Rubies come first: a product with rubyPrice 30 and ticketPrice 2 returns 30 and shows the
    // ruby balance. The returned number does not say which currency it is; the balance made
    // visible does.
    if (product->rubyPrice > 0) {
        shell_.ui->ShowRubyBalance(true);
        shell_.ui->ShowTicketBalance(false);
        return product->rubyPrice;
    }
    if (product->ticketPrice > 0) {
        // Premium too, paid in tickets alone.
        shell_.ui->ShowTicketBalance(true);
        shell_.ui->ShowRubyBalance(false);
        return product->ticketPrice;
    }
    return 0;
}

// With the product list at hand this goes straight to Buy. Without it the list is fetched first,
// so that the placeholder price of 1 is never what the purchase is checked against. The id is
// copied into the callback because the view may not outlive this call.
void ChapterPlay::BuyPremiumChoice(std::string_view purchaseId, Action onSuccess) {
    if (localProducts_) {
        Buy(std::string(purchaseId), std::move(onSuccess));
        return;
    }
    if (!IsPremiumChoiceOfChapter(purchaseId)) return;
    UI::LoadingUI::ShowHud(true);
    const std::uint64_t play = play_;
    shell_.server->GetLocalProducts(
        WhileAlive(
            [this, play, id = std::string(purchaseId), onSuccess](const IPlayServer::Products& products) {
                // Hidden before the play is compared; returning first would leave the waiting
                // display up over a newer play.
                UI::LoadingUI::ShowHud(false);
                if (play != play_) return;
                localProducts_ = products;
                const LocalProduct* product = FindProduct(id);
                // Free or owned after all: the screen asks the price again and takes the choice.
                if (!product || product->num > 0 || (product->rubyPrice < 1 && product->ticketPrice < 1)) {
                    if (onSuccess) onSuccess();
                    return;
                }
                Buy(id, onSuccess);
            }),
        WhileAlive([this](const std::string& error) {
            UI::LoadingUI::ShowHud(false);
            shell_.showError(error, nullptr);
        }));
}

void ChapterPlay::Buy(std::string purchaseId, Action onSuccess) {
    const LocalProduct* product = FindProduct(purchaseId);
    // Nothing to buy: returns without calling onSuccess, as does a failed asset check below.
    if (!product || product->num >= 1) return;
    if (!shell_.ui->CheckRequiredAssets(product->rubyPrice, product->ticketPrice, 0,
                                        std::string("NOT_ENOUGH_RUBY_TO_CHOICE"))) {
        return;
    }
    UI::LoadingUI::ShowHud(true);
    const std::uint64_t play = play_;
    shell_.server->RequestLocalPurchase(
        purchaseId, 1,
        WhileAlive([this, play, purchaseId, onSuccess](const IPlayServer::Products& products,
                                                       const PlayerStatus& status) {
            UI::LoadingUI::ShowHud(false);
            if (play != play_) return;
            // This assignment ends the life of the product found above, so the callback carries
            // the id and not the pointer.
            localProducts_ = products;
            // The purchase went through: the choice is owned even when the reply's list does
            // not say so, or the screen would ask to buy it again.
            bool listed = false;
            for (LocalProduct& entry : *localProducts_) {
                if (entry.productKey != purchaseId) continue;
                listed = true;
                // Raises 0 to 1 and leaves a larger count alone. From then on
                // GetPremiumChoicePrice returns 0 for this choice.
                if (entry.num < 1) entry.num = 1;
            }
            if (!listed) {
                LocalProduct owned;
                owned.productKey = purchaseId;
                owned.num = 1;
                localProducts_->push_back(owned);
            }
            // The new status goes out before the screen continues, so the story resumes after the
            // balances have been handed on.
            shell_.updateUserStatus(&status, nullptr);
            if (onSuccess) onSuccess();
        }),
        WhileAlive([this](const std::string& error) {
            UI::LoadingUI::ShowHud(false);
            shell_.showError(error, nullptr);
        }));
}

void ChapterPlay::OnChapterEnd(std::string_view commandId) {
    chapterEndVisible_ = true;
    UpdateHomeButtonVisible();
    // Must come before ProcessEndChapter, which sends the current save to the server.
    shell_.save->SetCommand(commandId, false, [this] { StoreBacklog(); });
    ProcessEndChapter();
}

// Reports the end, then shows the bonus, then the end window. It is a method of its own so that
// the error window can retry the report without saving the end command again.
void ChapterPlay::ProcessEndChapter() {
    UI::LoadingUI::ShowHud(true);
    const std::uint64_t play = play_;
    shell_.server->EndChapter(
        shell_.save->Current(),
        WhileAlive([this, play](const LoginRewards& rewards, const PlayerStatus& status) {
            UI::LoadingUI::ShowHud(false);
            if (play != play_) return;
            UIController& ui = *shell_.ui;
            ui.ShowRubyBalance(rewards.bonusRubies > 0);
            ui.ShowTicketBalance(true);
            shell_.updateUserStatus(&status, nullptr);
            ui.ShowEpisodeBonus(rewards.bonusTickets, rewards.bonusRubies, WhileAlive([this, play] {
                                    // The bonus window may stay open for long; if another play has
                                    // begun meanwhile, its end window must not appear.
                                    if (play == play_) ShowEndWindow();
                                }));
        }),
        WhileAlive([this, play](const std::string& error) {
            UI::LoadingUI::ShowHud(false);
            if (play == play_) shell_.showError(error, [this] { ProcessEndChapter(); });
        }));
}

void ChapterPlay::ShowEndWindow() {
    UIController& ui = *shell_.ui;
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    const std::string chapterId = save ? save->chapterId : std::string();
    Analytics* analytics = AnalyticsService();
    // The server calls answer in different shapes, so each request is wrapped to fit Process. This
    // one passes through unchanged; the two below adapt their reply to a save with an optional
    // status.
    auto restartChapter = [this](IPlayServer::SavePtr current, auto onDone,
                                 IPlayServer::OnFailure onFailure) {
        shell_.server->RestartChapter(std::move(current), std::move(onDone), std::move(onFailure));
    };
    if (IsLastChapter()) {
        ui.ShowReview(nullptr);
        ui.ShowGameEnd(
            [this, restartChapter] {
                Process(1, "RESTART_EPISODE", "RESTART_FINAL_CHAPTER", restartChapter);
            },
            [this] {
                // The reset's reply holds only a save, so its wrapper adds an empty status and
                // ConfirmedProcess leaves the user status as it is.
                Process(
                    1, "RESTART_CHAPTER", "RESTART_FROM_FIRST",
                    [this](IPlayServer::SavePtr current, auto onDone, IPlayServer::OnFailure onFailure) {
                        shell_.server->ResetGameProgress(
                            std::move(current),
                            [onDone](IPlayServer::SavePtr next) { onDone(std::move(next), std::nullopt); },
                            std::move(onFailure));
                    });
            });
        if (analytics) analytics->TrackEpisodeCompleted(std::to_string(GetLegacyEpisodeID(chapterId)));
        return;
    }
    const ChapterPtr first = FindChapter(drama_, {}, {});
    // Restarting the story's very first chapter asks for 0 tickets, any other restart for 1.
    const bool freeRestart = first && first->id == chapterId;
    ui.ShowChapterEnd(
        freeRestart,
        [this, freeRestart, restartChapter] {
            Process(freeRestart ? 0 : 1, "RESTART_EPISODE", "RESTART_CONFIRM_MESSAGE", restartChapter);
        },
        [this] {
            // The null text key skips the confirmation: going on to the next chapter needs a
            // ticket but no question.
            Process(1, nullptr, nullptr,
                    [this](IPlayServer::SavePtr current, auto onDone, IPlayServer::OnFailure onFailure) {
                        shell_.server->NextChapter(
                            std::move(current),
                            [onDone](IPlayServer::SavePtr next, const PlayerStatus& status) {
                                onDone(std::move(next), status);
                            },
                            std::move(onFailure));
                    });
        });
    if (analytics) analytics->TrackChapterCompleted(std::to_string(GetLegacyChapterID(chapterId)));
}

// The assets are checked before the question, so a player without enough tickets is not asked to
// confirm. Nothing is deducted here; a changed balance arrives with the server's status. titleKey
// may be null only if textKey is too.
void ChapterPlay::Process(std::int32_t tickets, const char* titleKey, const char* textKey, Request request) {
    if (!shell_.ui->CheckRequiredAssets(0, tickets, 0, std::nullopt)) return;
    if (!textKey) {
        ConfirmedProcess(std::move(request));
        return;
    }
    shell_.ui->ShowConfirm(UI::LocalizedString::Translate(titleKey), UI::LocalizedString::Translate(textKey),
                           WhileAlive([this, request = std::move(request)](bool confirmed) {
                               if (confirmed) ConfirmedProcess(request);
                           }));
}

void ChapterPlay::ConfirmedProcess(Request request) {
    // The chapter end stops counting as visible as soon as the request goes out, which may hide
    // the menu buttons while the server answers.
    chapterEndVisible_ = false;
    UpdateHomeButtonVisible();
    UI::LoadingUI::ShowHud(true);
    request(shell_.save->Current(),
            WhileAlive([this](IPlayServer::SavePtr next, const std::optional<PlayerStatus>& status) {
                UI::LoadingUI::ShowHud(false);
                if (status) shell_.updateUserStatus(&*status, nullptr);
                PlayReturnedSave(next);
            }),
            WhileAlive([this](const std::string& error) {
                UI::LoadingUI::ShowHud(false);
                shell_.showError(error, nullptr);
            }));
}

// The shared last step of restart, next chapter and reset. The save must be replaced before
// PlayFromSave, which reads it, and the backlog is emptied because it tells of the place just
// left. A null save changes nothing.
void ChapterPlay::PlayReturnedSave(const IPlayServer::SavePtr& next) {
    if (!next) {
        shell_.showError("the server returned no save", nullptr);
        return;
    }
    shell_.save->SetSave(*next);
    ClearAndStoreBacklog();
    PlayFromSave();
}

// Unlike the end windows' actions, this checks no tickets and asks nothing itself.
void ChapterPlay::ResetProgress() {
    UI::LoadingUI::ShowHud(true);
    shell_.server->ResetGameProgress(shell_.save->Current(), WhileAlive([this](IPlayServer::SavePtr next) {
                                         UI::LoadingUI::ShowHud(false);
                                         PlayReturnedSave(next);
                                     }),
                                     WhileAlive([this](const std::string& error) {
                                         UI::LoadingUI::ShowHud(false);
                                         shell_.showError(error, nullptr);
                                     }));
}

void ChapterPlay::PlayFromSave() {
    shell_.ui->CloseAll();
    // Makes replies for the old play stale already during the download; Play raises the counter
    // again afterwards.
    ++play_;
    shell_.save->SetVariablesLive(false);
    Engine::Reset();
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    ChapterPtr chapter = save ? FindChapter(drama_, save->episodeId, save->chapterId) : nullptr;
    // Falls back as Play does, so the assets downloaded are those of the chapter that Play will
    // choose. The save itself is corrected there.
    if (!chapter) chapter = FindChapter(drama_, {}, {});
    shell_.loadResources(provider_, chapter, WhileAlive([this] { Play(provider_, drama_, language_); }));
}

std::pair<std::int32_t, std::int32_t> ChapterPlay::GetLegacyEpisodeChapterIdx(
    std::string_view chapterId) const {
    if (!drama_) return {-1, -1};
    for (std::size_t e = 0; e < drama_->episodes.size(); ++e) {
        const auto& episode = drama_->episodes[e];
        if (!episode) continue;
        for (std::size_t c = 0; c < episode->chapters.size(); ++c) {
            // Null entries are skipped but still count as positions, so a gap does not shift the
            // later indexes.
            if (episode->chapters[c] && episode->chapters[c]->id == chapterId)
                return {static_cast<std::int32_t>(e), static_cast<std::int32_t>(c)};
        }
    }
    return {-1, -1};
}

// Counts from 1: the second chapter of the first episode is at (0, 1), giving episode 1 and
// chapter 2. An unknown id gives (-1, -1) and so 0 for both.
std::int32_t ChapterPlay::GetLegacyEpisodeID(std::string_view chapterId) const {
    return GetLegacyEpisodeChapterIdx(chapterId).first + 1;
}

std::int32_t ChapterPlay::GetLegacyChapterID(std::string_view chapterId) const {
    return GetLegacyEpisodeChapterIdx(chapterId).second + 1;
}

bool ChapterPlay::IsLastChapter() const {
    const std::shared_ptr<SaveData> save = shell_.save->Current();
    if (!drama_ || !save) return true;
    for (const auto& episode : drama_->episodes) {
        if (!episode || episode->id != save->episodeId) continue;
        const auto& chapters = episode->chapters;
        // Looks only at the save's own episode, so the last chapter of an earlier episode counts
        // as well. An episode without chapters gives false.
        return !chapters.empty() && chapters.back() && chapters.back()->id == save->chapterId;
    }
    return true;
}

}  // namespace Quillane::Player::DramaApp
