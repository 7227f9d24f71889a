#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/Handle.h"
#include "runtime/ClonableModule.h"
#include "runtime/CommandTable.h"
#include "runtime/ContentListener.h"
#include "runtime/GameUiSink.h"
#include "runtime/InputHandler.h"
#include "runtime/ModuleComponent.h"
#include "runtime/RenderTargetModule.h"
#include "runtime/SettingsListener.h"
#include "runtime/VariablesListener.h"

namespace Quillane::Player {

namespace Commands::UI {
class Choice;
class Text;
}  // namespace Commands::UI

// Everything the reader reads and answers: text with its speaker, choices, message and
// question windows, the wait for a tap and the end of a chapter. It schedules them on the
// state's timeline, holds the story where the reader must act, and goes on with a jump to
// the next id once the reader has. It also carries auto mode (the story goes on by itself
// after a reading delay) and the tap that hurries a segment to its end.
//
// It draws nothing: it drives the story screen through the GameUiSink installed with
// SetGameUi and reports to the app through the ContentListener installed with SetListener.
// Both slots live in the host's context (one of each per app) and do not own what they
// hold: whoever installs one clears the slot before it goes. Without a game UI every
// command is left to the other modules (it then serves only as a label).
class Content : public ModuleComponent,
                public InputHandler,
                public VariablesListener,
                public SettingsListener,
                public RenderTargetModule,
                public ClonableModule {
public:
    Content() : ModuleComponent(-100) {}

    // Stores the sink (nullptr clears the slot); a new one starts with neither the text box
    // nor the ready mark shown.
    static void SetGameUi(GameUiSink* sink);
    static GameUiSink* GameUi();
    static void SetListener(ContentListener* listener);
    static ContentListener* Listener();

    // The reader's request to go on (a tap, or auto mode): resumes a pause, else hurries the
    // segment to its end, else completes the text, else goes on past the wait. True when it
    // did something other than resume.
    bool Continue();
    // The text box's close button: pauses while the story plays.
    void Pause();
    // Pauses or resumes the engine and tells the listener.
    void SetPaused(bool paused);
    // Tells the game UI only when the mode changes.
    void SetAutoMode(bool on);

    bool AutoMode() const { return autoMode_; }
    bool Paused() const { return paused_; }
    bool ChoicesShown() const { return choicesShown_; }
    int OpenModals() const { return openModals_; }

    // Module
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;
    void UpdateModule(Timeline& timeline, float dt) override;
    // InputHandler
    bool IsBlockingInput() override;
    bool OnInput(float x, float y, int screenWidth, int screenHeight) override;
    // VariablesListener: a shown text whose wording changed is shown again, whole.
    void OnVariablesChanged(const VariableTable& variables) override;
    // SettingsListener: the text box opacity and the auto-mode delays.
    void ApplySettings(const PlayerSettings& settings) override;
    // RenderTargetModule, passed on to the game UI when it draws a layer itself.
    int RenderOrder() override;
    void SetRenderTexture(Host::RenderTexture* texture) override;
    void SetRenderVisible(bool visible) override;
    // ClonableModule: a new object below parent with a Content of the same configuration.
    Module& CloneInto(Host::GameObject& parent) override;

    // A tap while auto mode is on only switches auto mode off.
    bool tapStopsAuto = true;
    // Auto mode stays off after a choice or message window that suspended it.
    bool choicesStopAuto = true;
    // Auto mode waits the larger of these after a text: a minimum, and so much per
    // character (UTF-16 code units) of the text. Seconds.
    float autoMinDelay = 2.0f;
    float autoDelayPerChar = 0.03f;

private:
    using Handler = void (*)(const Host::Handle<Content>& self, Timeline& timeline,
                             const std::shared_ptr<Command>& command);
    static const CommandTable<Handler>& Handlers();

    void ShowLine(const std::shared_ptr<Commands::UI::Text>& text);
    void OfferChoice(const std::shared_ptr<Commands::UI::Choice>& choice);
    void OnChoice(std::string commandId, std::string nextCommandId);
    void OpenMessage(std::string title, std::string text, std::string afterPopup);
    void OpenQuestion(std::string title, std::string text, std::string nextYesID, std::string nextNoID);
    // The action of a window's button: counts the window out and runs then, once, while
    // the window's state has not closed it; answers of one window share answered.
    GameUiSink::Action WindowAnswer(std::function<void(Content&)> then, std::shared_ptr<bool> answered = {});
    void EndChapter(const std::string& commandId);
    // Takes the choices off the screen once one was taken: a choice that goes to a label of
    // the same state starts no new state, which would otherwise clear them.
    void ClearChoices();
    // Auto mode off until the reader answered a choice or window; back on afterwards only
    // when choices do not stop it.
    void SuspendAuto();
    void ResumeAuto();

    float autoTimer_ = 0.0f;
    bool resumeAuto_ = false;
    bool paused_ = false;
    bool textBoxWanted_ = false;
    bool textBoxShown_ = false;
    bool choicesShown_ = false;
    int openModals_ = 0;
    // Bumped whenever the offered choices or the open windows are taken off the screen, so
    // that their buttons, answered late, do nothing. Unsigned: they wrap.
    std::uint32_t questionRound_ = 0;
    std::uint32_t windowRound_ = 0;
    std::optional<std::string> pendingNextId_;
    std::optional<std::string> pendingJump_;
    bool readyShown_ = false;
    std::shared_ptr<Commands::UI::Text> currentText_;
    std::optional<std::string> shownSpeaker_;
    std::optional<std::string> shownText_;
    bool autoMode_ = false;

    // The state's choice that plays last, so that a state none of whose choices may be
    // offered is reported (once).
    const Commands::UI::Choice* lastChoice_ = nullptr;
    bool noChoiceReported_ = false;
};

}  // namespace Quillane::Player
