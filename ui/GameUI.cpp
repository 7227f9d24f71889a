/*
 * Connects the parts of the story screen to the Content module that drives it. Create makes the
 * object and its canvas, then Bind finds the parts, hides those not yet in use and registers the
 * screen with Content; OnDestroy takes it out again. Calls from Content go on to the text box, the
 * choices or the windows, and are dropped when that part is absent. The listener is looked up
 * afresh when needed, as it can change or go away, and supplies prices, purchases and the backlog
 * text.
 */
#include "ui/GameUI.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/graphics/Camera.h"
#include "host/graphics/RenderTexture.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTemplate.h"
#include "runtime/Content.h"
#include "ui/BacklogUI.h"
#include "ui/GameModalUI.h"
#include "ui/GameTextUI.h"
#include "ui/GameUIListener.h"
#include "ui/QuestionUI.h"
#include "ui/UiLayerHitTest.h"
#include "ui/UiTemplates.h"

#include <cmath>

namespace Quillane::Player::UI {

GameUI& GameUI::Create(Host::GameObject* parent) {
    auto tmpl = UiTemplates::Get("GameUI");
    Host::GameObject& root =
        tmpl ? tmpl->Instantiate(parent) : Host::Host::Current()->CreateObject("GameUI", parent);
    // The canvas has to be there before GameUI is added, as Bind picks it up.
    if (!root.GetComponent<Host::Canvas>()) root.AddComponent<Host::Canvas>();
    GameUI& ui = root.AddComponent<GameUI>();
    ui.EnsureBound();
    return ui;
}

void GameUI::Bind() {
    Host::GameObject& root = Object();
    _canvas = root.GetComponent<Host::Canvas>();
    if (Host::GameObject* box = Host::UiTemplate::Find(root, "TextBox")) {
        _textBox = &box->AddComponent<GameTextUI>();
        _textBox->EnsureBound();
        if (auto tmpl = UiTemplates::Get("GameUI")) {
            const auto& settings = tmpl->Settings();
            // Without these settings the text appears at once; 100 is the speed when only the
            // typewriter is switched on.
            _textBox->typewriterEnabled = settings.value("typewriter", false);
            _textBox->charsPerSecond = settings.value("charsPerSecond", 100.0f);
        }
    }
    if (Host::GameObject* list = Host::UiTemplate::Find(root, "Questions")) {
        _questions = &list->AddComponent<QuestionUI>();
        _questions->EnsureBound();
        _questions->SetVisible(false);
    }
    if (Host::GameObject* modal = Host::UiTemplate::Find(root, "Modal")) {
        _modal = &modal->AddComponent<GameModalUI>();
        _modal->_messageTemplate = UiTemplates::Get("ModalMessage");
        _modal->_confirm = UiTemplates::Get("ModalConfirm");
        _modal->SetVisible(false);
    }
    if (Host::GameObject* backlog = Host::UiTemplate::Find(root, "Backlog")) {
        _backlog = &backlog->AddComponent<BacklogUI>();
        _backlog->EnsureBound();
        backlog->SetActive(false);
    }
    if (Host::GameObject* button = Host::UiTemplate::Find(root, "BacklogBtn"))
        if (auto* b = button->GetComponent<Host::Button>()) b->onClick.Replace([this] { OnBacklog(); });
    // A hit test already in place is left alone, and the flag lets OnDestroy remove only what this
    // screen installed.
    if (!UiHitTest::Current()) {
        UiHitTest::Install(&UiLayerHitTest::Instance());
        installedHitTest_ = true;
    }
    // Comes last, so Content gets a screen whose parts are already bound.
    Content::SetGameUi(this);
}

void GameUI::OnDestroy() {
    // Another screen may have taken the slot since, and it has to stay registered.
    if (Content::GameUi() == this) Content::SetGameUi(nullptr);
    if (installedHitTest_ && UiHitTest::Current() == &UiLayerHitTest::Instance()) UiHitTest::Install(nullptr);
}

void GameUI::ShowTextBox(bool visible) {
    if (_textBox) _textBox->SetVisible(visible);
    if (GameUIListener* listener = GameUIListener::Listener()) listener->OnTextBoxShown(visible);
}

void GameUI::ShowText(std::string_view speaker, std::string_view text) {
    if (!_textBox) return;
    _textBox->SetSpeaker(speaker);
    _textBox->SetText(text);
}

void GameUI::SetTextBackgroundAlpha(float alpha) {
    if (_textBox) _textBox->SetTextBackgroundAlpha(alpha);
}

void GameUI::CompleteText() {
    if (_textBox) _textBox->CompleteText();
}

bool GameUI::IsTextComplete() {
    // With no text box there is nothing to wait for, so the text counts as complete.
    return !_textBox || _textBox->IsTextComplete();
}

void GameUI::ShowAutoMode(bool on) {
    if (_textBox) _textBox->ShowAutoMode(on);
}

void GameUI::ShowReadyIcon(bool visible) {
    if (_textBox) _textBox->ShowReadyIcon(visible);
}

void GameUI::ClearQuestions() {
    // A premium handler made at generation 3 does nothing once this becomes 4, even if its
    // purchase completes later.
    ++generation_;
    if (_questions) _questions->ClearQuestions();
    if (GameUIListener* listener = GameUIListener::Listener()) listener->OnQuestionsShown(false);
}

// With a listener, a price below 1 adds an ordinary choice that runs onChoice directly, and a
// price of 5 adds a premium one marked 5. Without a listener the choice is added as premium at
// price 0, and its handler looks for a listener again on the click, taking the choice if there is
// still none.
void GameUI::AddQuestion(std::string_view text, std::string_view choiceId, Action onChoice) {
    if (!_questions) return;
    _questions->SetVisible(true);
    GameUIListener* listener = GameUIListener::Listener();
    if (listener) listener->OnQuestionsShown(true);
    if (listener) {
        const int price = listener->GetPremiumChoicePrice(choiceId);
        if (price < 1) {
            _questions->AddChoice(text, std::move(onChoice));
            return;
        }
        _questions->AddPremiumChoice(text, price, PremiumHandler(std::string(choiceId), std::move(onChoice)));
        return;
    }
    _questions->AddPremiumChoice(text, 0, PremiumHandler(std::string(choiceId), std::move(onChoice)));
}

// Returns the click handler of a premium choice; the handler and the purchase callback share one
// Pending, so it lasts as long as either needs it. At a price of 5 the first click starts the
// purchase, and the callback then calls Run again, which finds a price below 1 and takes the
// choice. The listener has to report that lower price before it calls back, since Run would
// otherwise start another purchase.
GameUiSink::Action GameUI::PremiumHandler(std::string choiceId, Action onChoice) {
    struct Pending {
        std::string choiceId;
        Action onChoice;
        std::uint64_t generation;
        bool buying = false;
        Host::Handle<GameUI> screen;
        void Run(const std::shared_ptr<Pending>& self) {
            // A purchase may end after the screen is destroyed, so the screen is reached through a
            // handle and checked.
            GameUI* ui = screen.Get();
            // The list this choice belonged to is gone (another choice was taken).
            if (!ui || ui->generation_ != generation) return;
            GameUIListener* listener = GameUIListener::Listener();
            if (!listener || listener->GetPremiumChoicePrice(choiceId) < 1) {
                // Taking the choice may clear the list and with it this handler and its state, so
                // a copy is run and no member is read afterwards.
                const Action take = onChoice;
                if (take) take();
                return;
            }
            // A second click while the purchase runs buys nothing more.
            if (buying) return;
            // Set before the call, since a listener may call back at once and the callback clears
            // it.
            buying = true;
            listener->BuyPremiumChoice(choiceId, [self] {
                self->buying = false;
                self->Run(self);
            });
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->choiceId = std::move(choiceId);
    pending->onChoice = std::move(onChoice);
    pending->generation = generation_;
    pending->screen = this;
    return [pending] { pending->Run(pending); };
}

void GameUI::CloseModals() {
    if (_modal) _modal->CloseAll();
}

void GameUI::ShowModal(std::string_view caption, std::string_view text, Action onOK) {
    if (_modal) _modal->ShowMessage(caption, text, std::move(onOK));
}

void GameUI::ShowYesNoModal(std::string_view caption, std::string_view text, Action onYes, Action onNo) {
    if (_modal) _modal->ShowYesNoModal(caption, text, std::move(onYes), std::move(onNo));
}

int GameUI::RenderOrder() {
    const float depth = _canvas ? _canvas->Depth() : 0;
    // Cut toward zero: 2.9 gives 2 and -0.5 gives 0.
    return static_cast<int>(std::trunc(depth));
}

void GameUI::SetRenderTexture(Host::RenderTexture* target) {
    // Typing is finished first, so a capture shows the whole text; this happens for a null target
    // too.
    if (_textBox) _textBox->CompleteText();
    if (!_canvas || !target) return;
    // The canvas is laid out at the target's size for the capture and back for the
    // screen afterwards; the shared pointer does not own the caller's texture.
    _canvas->RenderInto(std::shared_ptr<Host::RenderTexture>(std::shared_ptr<void>(), target));
}

void GameUI::SetRenderVisible(bool visible) {
    Object().SetActive(visible);
}

void GameUI::FitCanvas(int width, int height) {
    if (_canvas) _canvas->Rebuild(width, height);
}

void GameUI::OnBacklog() {
    GameUIListener* listener = GameUIListener::Listener();
    if (!listener || !_backlog) return;
    const std::optional<std::string> text = listener->GetBacklogText();
    // No value means no backlog, while an empty string still opens the window.
    if (!text) return;
    _backlog->Show(true);
    _backlog->SetContent(*text);
    listener->OnBacklogShown(true);
    // Looks the listener up on closing, as the one used here may be gone by then.
    _backlog->onClosed = [] {
        if (GameUIListener* l = GameUIListener::Listener()) l->OnBacklogShown(false);
    };
}

}  // namespace Quillane::Player::UI
