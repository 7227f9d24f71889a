/*
 * Plays the text, choices, windows and waits of a state on the game UI, and turns taps and auto
 * mode into jumps. Apply only schedules events on the timeline; when they fire they show things or
 * note what to do next, and UpdateModule and Continue act on those notes. BeginCommands clears
 * what the previous state left behind. The UI sink and the listener live in RuntimeGlobals and not
 * in the module, while round counters keep buttons and windows of an earlier state from acting on
 * a later one.
 */
#include "runtime/Content.h"

#include <algorithm>
#include <utility>

#include "host/Clock.h"
#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/Utf16.h"
#include "runtime/Engine.h"
#include "runtime/RuntimeGlobals.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {
namespace {

using namespace Commands::UI;

// A segment counts as played to its end with less than this left, in seconds.
constexpr float kReadyRemaining = 0.01f;

}  // namespace

// A new sink starts with text box and ready icon hidden; null detaches the UI, after which Apply
// takes no command.
void Content::SetGameUi(GameUiSink* sink) {
    RuntimeGlobals::Current().gameUi = sink;
    if (!sink) return;
    sink->ShowTextBox(false);
    sink->ShowReadyIcon(false);
}

GameUiSink* Content::GameUi() {
    return RuntimeGlobals::Current().gameUi;
}

void Content::SetListener(ContentListener* listener) {
    RuntimeGlobals::Current().listener = listener;
}

ContentListener* Content::Listener() {
    return RuntimeGlobals::Current().listener;
}

bool Content::Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                    IResourceGetter& /*resources*/) {
    if (!GameUi()) return false;
    const Handler* handler = Handlers().Find(*command);
    if (!handler) return false;
    // Events hold the module weakly: a timeline may outlive it.
    (*handler)(Host::Handle<Content>(this), timeline, command);
    return true;
}

// A premium choice is offered as any choice; every other command is taken by its own class.
const CommandTable<Content::Handler>& Content::Handlers() {
    // Built once and shared by all Content modules, which is why a handler gets its module as an
    // argument and captures none.
    static const CommandTable<Handler> table = [] {
        using Self = const Host::Handle<Content>&;
        using Held = const std::shared_ptr<Command>&;
        CommandTable<Handler> handlers;
        handlers.On<Text>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            auto text = std::static_pointer_cast<Text>(command);
            timeline.AddEvent(text->id, text->startTime, [self, text](float) {
                if (self) self->ShowLine(text);
            });
        });
        // Only the wish is cleared here; the next UpdateModule compares it with what is shown and
        // hides the box.
        handlers.On<HideText>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            timeline.AddEvent(command->id, command->startTime, [self](float) {
                if (self) self->textBoxWanted_ = false;
            });
        });
        handlers.On<WaitInput>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            auto wait = std::static_pointer_cast<WaitInput>(command);
            // Nothing moves yet: the id is kept until Continue uses it, on a tap or from auto
            // mode.
            timeline.AddEvent(wait->id, wait->startTime, [self, wait](float) {
                if (self) self->pendingNextId_ = wait->nextID;
            });
            timeline.Break();
        });
        handlers.On<Choice>(CommandMatch::Derived, [](Self self, Timeline& timeline, Held command) {
            auto choice = std::static_pointer_cast<Choice>(command);
            timeline.AddEvent(choice->id, choice->startTime, [self, choice](float) {
                if (self) self->OfferChoice(choice);
            });
        });
        handlers.On<Popup>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            auto popup = std::static_pointer_cast<Popup>(command);
            // Suspended while the state is prepared, before anything of it shows: auto mode
            // must not run past a message the reader has to close.
            self->SuspendAuto();
            // Made while the state is prepared, because the window's answer and the marker event
            // below must name the same id.
            std::string afterPopup = Command::NewId();
            timeline.AddEvent(popup->id, popup->startTime, [self, popup, afterPopup](float) {
                if (self) self->OpenMessage(popup->title, popup->text, afterPopup);
            });
            timeline.Break();
            // An event without an action, placed behind the break: closing the window jumps to it,
            // and the story goes on with the commands after the popup.
            timeline.AddEvent(std::move(afterPopup), popup->startTime, {});
        });
        handlers.On<PopupYesNo>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            auto question = std::static_pointer_cast<PopupYesNo>(command);
            timeline.AddEvent(question->id, question->startTime, [self, question](float) {
                if (self)
                    self->OpenQuestion(question->title, question->text, question->nextYesID,
                                       question->nextNoID);
            });
            timeline.Break();
        });
        handlers.On<ChapterEnd>(CommandMatch::Exact, [](Self self, Timeline& timeline, Held command) {
            timeline.AddEvent(command->id, command->startTime, [self, id = command->id](float) {
                if (self) self->EndChapter(id);
            });
            timeline.Break();
        });
        return handlers;
    }();
    return table;
}

void Content::ShowLine(const std::shared_ptr<Text>& text) {
    GameUiSink* ui = GameUi();
    if (!ui) return;
    textBoxWanted_ = true;
    std::string speaker = Engine::SubstituteVariables(text->speaker);
    std::string body = Engine::SubstituteVariables(text->text);
    ui->ShowText(speaker, body);
    const float length = static_cast<float>(Host::Utf16Length(body));
    shownSpeaker_ = std::move(speaker);
    shownText_ = std::move(body);
    currentText_ = text;
    ui->ShowTextBox(true);
    textBoxShown_ = true;
    // Counted in UTF-16 units of the substituted text. With a minimum of 2 seconds and 0.03 per
    // unit, 100 units wait 3 seconds and 10 units wait 2.
    autoTimer_ = std::max(autoMinDelay, autoDelayPerChar * length);
    // Outside normal play the line appears whole, as it does when the command turns typing off.
    if (text->disableTyping || !Engine::IsPlaying()) ui->CompleteText();
}

void Content::OfferChoice(const std::shared_ptr<Choice>& choice) {
    GameUiSink* ui = GameUi();
    if (!ui) return;
    if (!choice->condition.empty() && !Engine::EvaluateCondition(choice->condition)) {
        // Past the state's last choice with none offered, the story would sit at the end of
        // the state for good with nothing to tap.
        if (choice.get() == lastChoice_ && !choicesShown_ && !noChoiceReported_) {
            noChoiceReported_ = true;
            Host::Log::Warning("no choice of the state may be offered (the last refused: '" + choice->id +
                               "'); the story cannot go on");
        }
        return;
    }
    // Each offered choice comes through here; from the second on auto mode is already off, and the
    // call changes nothing.
    SuspendAuto();
    const Host::Handle<Content> self(this);
    ui->AddQuestion(Engine::SubstituteVariables(choice->text()), choice->purchaseID(),
                    [self, round = questionRound_, id = choice->id, next = choice->nextID] {
                        // A button of a list already taken off the screen does nothing.
                        if (self && self->questionRound_ == round) self->OnChoice(id, next);
                    });
    choicesShown_ = true;
}

// The ids are taken by value because clearing the list may destroy the button action that holds
// the originals. An empty next id leaves the list as it is.
void Content::OnChoice(std::string commandId, std::string nextCommandId) {
    if (!Engine::IsPlaying() || nextCommandId.empty()) return;
    if (ContentListener* listener = Listener()) listener->OnChoiceMade(commandId, nextCommandId);
    // Asked again because the listener may have stopped play, for instance to settle a purchase.
    // The jump then waits in pendingJump_ with the list still up, and UpdateModule makes it once
    // play is back.
    if (Engine::IsPlaying()) {
        ClearChoices();
        Engine::Jump(nextCommandId, true, {});
    } else {
        pendingJump_ = std::move(nextCommandId);
    }
    if (resumeAuto_) ResumeAuto();
}

void Content::OpenMessage(std::string title, std::string text, std::string afterPopup) {
    GameUiSink* ui = GameUi();
    if (!ui) return;
    // Counted before the window is shown, so that an answer given at once finds its window in the
    // count.
    ++openModals_;
    ui->ShowModal(title, text, WindowAnswer([afterPopup = std::move(afterPopup)](Content& self) {
                      if (Engine::IsPlaying()) Engine::Jump(afterPopup, true, {});
                      // With choices still on screen auto mode stays suspended; OnChoice resumes
                      // it later.
                      if (self.resumeAuto_ && !self.choicesShown_) self.ResumeAuto();
                  }));
}

void Content::OpenQuestion(std::string title, std::string text, std::string nextYesID, std::string nextNoID) {
    GameUiSink* ui = GameUi();
    if (!ui) return;
    ++openModals_;
    // An answer with an empty id closes the window and the story stays where it is.
    auto answer = [](std::string next) {
        return [next = std::move(next)](Content&) {
            if (Engine::IsPlaying() && !next.empty()) Engine::Jump(next, true, {});
        };
    };
    // Both answers close the one window: whichever comes first counts.
    auto answered = std::make_shared<bool>(false);
    ui->ShowYesNoModal(title, text, WindowAnswer(answer(std::move(nextYesID)), answered),
                       WindowAnswer(answer(std::move(nextNoID)), answered));
}

// Wraps what an answer does in the checks each window needs. Windows with two buttons pass one
// shared flag for both; without a flag the action gets its own.
GameUiSink::Action Content::WindowAnswer(std::function<void(Content&)> then, std::shared_ptr<bool> answered) {
    if (!answered) answered = std::make_shared<bool>(false);
    return [self = Host::Handle<Content>(this), round = windowRound_, answered, then = std::move(then)] {
        // A window answers once, and not at all once its state closed it: a late answer
        // would take the count of a newer window or jump from a state it does not belong to.
        if (!self || *answered || self->windowRound_ != round) return;
        *answered = true;
        // Lowered before the action runs: with one window open the count is 0 by the time a jump
        // starts the next state, so BeginCommands has no window to close.
        --self->openModals_;
        // A copy: the jump may start a state that closes the window holding this action.
        const std::function<void(Content&)> run = then;
        run(*self);
    };
}

void Content::EndChapter(const std::string& commandId) {
    // Auto mode goes off first, so the listener already finds it off.
    SetAutoMode(false);
    if (ContentListener* listener = Listener()) listener->OnChapterEnd(commandId);
}

// Raising the round disarms the buttons of the removed list: one made in round 3 does nothing once
// the round is 4.
void Content::ClearChoices() {
    if (!choicesShown_) return;
    choicesShown_ = false;
    ++questionRound_;
    if (GameUiSink* ui = GameUi()) ui->ClearQuestions();
}

void Content::SuspendAuto() {
    // Returning here keeps resumeAuto_: a second choice must not wipe out what the first one
    // noted.
    if (!autoMode_) return;
    SetAutoMode(false);
    resumeAuto_ = !choicesStopAuto;
}

// choicesStopAuto is looked at again, since it may have been switched on after the suspension.
void Content::ResumeAuto() {
    resumeAuto_ = false;
    if (!choicesStopAuto) SetAutoMode(true);
}

// Runs for each state before its events play. What is reset ahead of the UI check belongs to the
// module alone; the rest also needs the sink.
void Content::BeginCommands(Timeline& /*timeline*/, const CommandList& commands,
                            IResourceGetter& /*resources*/) {
    paused_ = false;
    textBoxWanted_ = false;
    pendingNextId_.reset();
    shownSpeaker_.reset();
    shownText_.reset();
    currentText_.reset();
    // The choice that plays last: the latest, and of equal times the later one listed.
    lastChoice_ = nullptr;
    // Choices at 2, 5 and 5 seconds make the third one the last. The pointer later serves only to
    // recognise that choice. Empty entries fail the cast and are passed over.
    for (const auto& command : commands) {
        const auto* choice = dynamic_cast<const Choice*>(command.get());
        if (choice && (!lastChoice_ || choice->startTime >= lastChoice_->startTime)) lastChoice_ = choice;
    }
    noChoiceReported_ = false;

    GameUiSink* ui = GameUi();
    if (!ui) return;
    ClearChoices();
    if (openModals_ > 0) {
        openModals_ = 0;
        // Raised before the windows close, so that an answer the sink sends while closing them is
        // already void.
        ++windowRound_;
        ui->CloseModals();
    }
    // A choice still waiting to jump belongs to the state just left and must not pull the reader
    // out of the new one.
    pendingJump_.reset();
}

// Runs in a fixed order: text box, postponed jump, ready icon, auto mode. The sink hears of the
// box and the icon only when they change.
void Content::UpdateModule(Timeline& timeline, float /*dt*/) {
    GameUiSink* ui = GameUi();
    const bool visible = textBoxWanted_ && !paused_;
    if (visible != textBoxShown_) {
        textBoxShown_ = visible;
        if (ui) ui->ShowTextBox(visible);
    }

    if (pendingJump_ && Engine::IsPlaying()) {
        // Moved out and cleared first, because the jump may start a state, and BeginCommands
        // resets this member. The return leaves the rest to the next update, as the timeline
        // passed in may no longer be the one playing.
        const std::string target = std::move(*pendingJump_);
        pendingJump_.reset();
        ClearChoices();
        Engine::Jump(target, true, {});
        return;
    }

    bool ready = false;
    // Ready takes both the end of the segment and fully typed text; without a UI the text counts
    // as typed.
    if (timeline.RemainingSeconds() < kReadyRemaining) ready = ui ? ui->IsTextComplete() : true;
    if (ui && ready != readyShown_) {
        ui->ShowReadyIcon(ready);
        readyShown_ = ready;
    }

    // The delay stands still during a pause and goes on from where it was.
    if (!autoMode_ || Engine::IsPaused()) return;
    // The reading delay runs in real time; dt stands still for two frames after a jump.
    if (autoTimer_ > 0.0f) autoTimer_ -= GetHost().GetClock().DeltaTime();
    // A timer that ran out early stays at or below zero, so this is tried again at each update
    // until the text is ready.
    if (autoTimer_ <= 0.0f && ready) Continue();
}

// One step forward for a tap or for auto mode; true means that something moved. In the middle of a
// line the first step only finishes it, and the next one jumps.
bool Content::Continue() {
    if (Engine::IsLoading()) return false;
    if (paused_) {
        // Lifting the pause uses up this step, so the tap that ends a pause does not also turn the
        // page.
        SetPaused(false);
        return false;
    }
    // Choices and windows have to be answered by their own buttons, so a tap beside them does
    // nothing.
    if (!Engine::IsPlaying() || choicesShown_ || openModals_ >= 1) return false;
    // Both halves run in one step: the timeline goes to its end and the typing is completed, so
    // the reader need not tap once for each.
    const bool moved = Engine::SkipToEnd();
    GameUiSink* ui = GameUi();
    if (ui && !ui->IsTextComplete()) {
        ui->CompleteText();
        return true;
    }
    if (moved) return true;
    // The last line of a story waits with no next id (empty is none): nothing to go on to.
    if (!pendingNextId_ || pendingNextId_->empty()) return false;
    // Taken out before the jump: the id serves one step only, and the jump may start a state that
    // resets the member.
    const std::string next = std::move(*pendingNextId_);
    pendingNextId_.reset();
    if (ContentListener* listener = Listener()) listener->OnInput(next);
    Engine::Jump(next, true, {});
    return true;
}

void Content::Pause() {
    if (Engine::IsPlaying()) SetPaused(true);
}

// The text box follows at the next UpdateModule, which hides it while paused_ is set. The listener
// is told before paused_ changes.
void Content::SetPaused(bool paused) {
    Engine::SetPaused(paused);
    if (ContentListener* listener = Listener()) listener->OnPauseChanged(paused);
    paused_ = paused;
}

void Content::SetAutoMode(bool on) {
    if (autoMode_ == on) return;
    autoMode_ = on;
    if (GameUiSink* ui = GameUi()) ui->ShowAutoMode(on);
}

bool Content::IsBlockingInput() {
    // A choice made but not yet jumped from still blocks, so input cannot slip in between.
    return choicesShown_ || openModals_ > 0 || pendingJump_.has_value();
}

bool Content::OnInput(float /*x*/, float /*y*/, int /*screenWidth*/, int /*screenHeight*/) {
    // The tap that stops auto mode is used up by that and does not move the story as well.
    if (autoMode_ && tapStopsAuto) {
        SetAutoMode(false);
        return true;
    }
    return Continue();
}

// Substitutes again from the command's raw text, since the shown strings no longer hold the
// variable names. Equal results return early, so an unrelated change does not cut off the typing.
void Content::OnVariablesChanged(const VariableTable& /*variables*/) {
    if (!currentText_ || !textBoxWanted_) return;
    std::string speaker = Engine::SubstituteVariables(currentText_->speaker);
    std::string text = Engine::SubstituteVariables(currentText_->text);
    if (speaker == shownSpeaker_ && text == shownText_) return;
    GameUiSink* ui = GameUi();
    if (ui) ui->ShowText(speaker, text);
    shownSpeaker_ = std::move(speaker);
    shownText_ = std::move(text);
    // The new wording shows at once, without typing.
    if (ui) ui->CompleteText();
}

void Content::ApplySettings(const PlayerSettings& settings) {
    if (GameUiSink* ui = GameUi()) ui->SetTextBackgroundAlpha(settings.textBoxAlpha);
    // Blends from slow to fast: speed 0 gives 3 seconds and 0.05 per unit, 1 gives 1 second and
    // 0.01, and 0.5 gives 2 seconds and 0.03. A delay already running keeps its length; the next
    // line uses the new values.
    const float s = settings.textSpeed;
    autoMinDelay = 3.0f + (1.0f - 3.0f) * s;
    autoDelayPerChar = 0.05f + (0.01f - 0.05f) * s;
}

// The sink may also be a render target. If it is not, or if there is no sink, the cast gives null:
// the order is 0 and the two setters below do nothing.
int Content::RenderOrder() {
    auto* target = dynamic_cast<RenderTargetModule*>(GameUi());
    return target ? target->RenderOrder() : 0;
}

void Content::SetRenderTexture(Host::RenderTexture* texture) {
    if (auto* target = dynamic_cast<RenderTargetModule*>(GameUi())) target->SetRenderTexture(texture);
}

void Content::SetRenderVisible(bool visible) {
    if (auto* target = dynamic_cast<RenderTargetModule*>(GameUi())) target->SetRenderVisible(visible);
}

// Only the settings go along; the copy starts with no line, choice or window and with auto mode as
// a new module has it.
Module& Content::CloneInto(Host::GameObject& parent) {
    Content& copy = GetHost().CreateObject(Object().Name(), &parent).AddComponent<Content>();
    copy.tapStopsAuto = tapStopsAuto;
    copy.choicesStopAuto = choicesStopAuto;
    copy.autoMinDelay = autoMinDelay;
    copy.autoDelayPerChar = autoDelayPerChar;
    return copy;
}

}  // namespace Quillane::Player
