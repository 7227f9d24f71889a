#pragma once

#include "host/Component.h"
#include "runtime/GameUiSink.h"
#include "runtime/RenderTargetModule.h"
#include "ui/BoundComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillane::Host {
class Canvas;
class GameObject;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

class BacklogUI;
class GameModalUI;
class GameTextUI;
class QuestionUI;

// The story screen: the Content module drives it through GameUiSink, and the engine draws
// it as one of its layers. It owns the text box ("TextBox"), the choices ("Questions"),
// its window stack ("Modal") and the backlog ("Backlog", opened by "BacklogBtn"). Made
// from its template by Create; it installs itself as Content's game UI when made and
// takes itself out when destroyed.
class GameUI : public BoundComponent, public GameUiSink, public RenderTargetModule {
public:
    Host::Canvas* _canvas = nullptr;
    GameTextUI* _textBox = nullptr;
    QuestionUI* _questions = nullptr;
    GameModalUI* _modal = nullptr;
    BacklogUI* _backlog = nullptr;

    // The story screen from its template under parent (a root without one).
    static GameUI& Create(Host::GameObject* parent = nullptr);

    // GameUiSink
    void ShowTextBox(bool visible) override;
    void ShowText(std::string_view speaker, std::string_view text) override;
    void SetTextBackgroundAlpha(float alpha) override;
    void CompleteText() override;
    bool IsTextComplete() override;
    void ShowAutoMode(bool on) override;
    void ShowReadyIcon(bool visible) override;
    void ClearQuestions() override;
    void AddQuestion(std::string_view text, std::string_view choiceId, Action onChoice) override;
    void CloseModals() override;
    void ShowModal(std::string_view caption, std::string_view text, Action onOK) override;
    void ShowYesNoModal(std::string_view caption, std::string_view text, Action onYes, Action onNo) override;

    // RenderTargetModule
    int RenderOrder() override;
    void SetRenderTexture(Host::RenderTexture* target) override;
    void SetRenderVisible(bool visible) override;

    void OnBacklog();
    // Lays the canvas out for a target of width × height pixels.
    void FitCanvas(int width, int height);

protected:
    void Bind() override;
    void OnDestroy() override;

private:
    Action PremiumHandler(std::string choiceId, Action onChoice);

    // Bumped by ClearQuestions: a purchase that completes for a choice list that is gone
    // takes no choice.
    std::uint64_t generation_ = 0;
    bool installedHitTest_ = false;
};

}  // namespace Quillane::Player::UI
