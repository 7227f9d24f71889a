#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/Component.h"
#include "host/Input.h"
#include "resources/ResourceSet.h"
#include "resources/providers/ResProvider.h"
#include "runtime/Chapter.h"
#include "runtime/ExtraCommandModule.h"
#include "runtime/Module.h"
#include "runtime/ModuleRegistry.h"
#include "runtime/PlayerSettings.h"
#include "runtime/PrepareRequest.h"
#include "runtime/ScriptVariables.h"
#include "runtime/Timeline.h"

namespace Quillane::Player {

// Runs the story. One component on an engine object of the story scene, used through
// static operations that act on the one instance of the current context (the first engine
// made while there was none). The engine knows no command: its modules (ModuleRegistry)
// collect, schedule and play them; the engine prepares one state of the chapter at a time
// on its own Timeline and drives everything once a frame.
//
// Ids: an empty id means none throughout (Jump with none goes to the chapter's first state).
//
// A frame (Update, from the host's loop, which catches and logs what escapes it): the
// timeline's tick, the variable-change notices, the tap dispatch, then UpdateModule on every
// module. Disabled (SetActive(false)), the engine gets no frames.
class Engine final : public Host::Component {
public:
    using Callback = std::function<void()>;

    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current context's engine, or nullptr.
    static Engine* Instance();

    // --- Module registry -------------------------------------------------------------
    // Registers module unless one of exactly class M is listed: that one stays, or with
    // replace is removed. A negative order puts the module at the front, else at the back.
    template <class M>
    requires std::derived_from<M, Module>
    static void RegisterModule(M& module, bool replace, int order) {
        ModuleRegistry::Current().Register(module, typeid(M), replace, order);
    }
    // The same, with the registry keeping the module alive while it is listed.
    template <class M>
    static void RegisterModule(std::shared_ptr<M> module, bool replace, int order) {
        ModuleRegistry::Current().Register(std::shared_ptr<Module>(std::move(module)), typeid(M), replace,
                                           order);
    }
    static void UnregisterModule(const Module& module) { ModuleRegistry::Current().Unregister(module); }
    // Replaces the extra-command module of T (even while the registry is frozen) by one
    // made of these callbacks.
    template <class T>
    static void RegisterExtraCommand(typename ExtraCommandModule<T>::Callback onLoad,
                                     typename ExtraCommandModule<T>::Callback onExecute) {
        ModuleRegistry::Current().RemoveExact(typeid(ExtraCommandModule<T>));
        RegisterModule(std::make_shared<ExtraCommandModule<T>>(std::move(onLoad), std::move(onExecute)),
                       false, 0);
    }

    // --- Status --------------------------------------------------------------------
    // Enables or disables the engine and calls SetActive on every module; the registry is
    // frozen while they are told, and stays frozen while the engine is off.
    static void SetActive(bool active);
    static bool IsActive();
    // nullptr changes nothing.
    static void ApplySettings(const PlayerSettings* settings);
    static void SetPaused(bool paused);
    static bool IsPaused();
    // A state is being prepared.
    static bool IsLoading();
    // Playing, and no state being prepared.
    static bool IsPlaying();
    // The variable table itself; a change made through it is noticed in the next frame.
    // Raises std::logic_error without an engine.
    static VariableTable& GetVariables();
    // Plays the current segment to its end while playing; true when the position moved.
    static bool SkipToEnd();
    // On every registered Content module: its auto mode (the game UI is told when it
    // changes), whether a tap in auto mode only stops it, and whether auto mode stays off
    // after a choice or message window suspended it.
    static void ConfigureContent(bool autoMode, bool tapStopsAuto, bool choicesStopAuto);
    // A synthetic tap at (-1, -1) for the next dispatch.
    static void RequestClick();
    static void CancelClick();

    // --- Playback ------------------------------------------------------------------
    // Gives the chapter's choices without a purchase id one ("choice_{chapter}_{k}_{i}"),
    // resets, makes it the current chapter, then calls onDone.
    static void SetChapter(std::shared_ptr<Chapter> chapter, const Callback& onDone);
    // To a state of the chapter (prepared first; none: the first state), else to a label of
    // the current state's timeline. While a state is being prepared the jump is dropped
    // (with a warning) and only onComplete runs.
    static void Jump(std::string_view id, bool play, Callback onComplete);
    // Told (instead of a warning) of a jump to an id that is neither a state of the chapter
    // nor a label of the current state: the story stays where it was, and a player that
    // waits for it to go on would wait forever.
    static void SetMissedJumpHandler(std::function<void(std::string_view id)> handler);
    // To a state, or to a command inside a state (commandId alone: the first state that
    // holds it), playing; onReady runs once there, or at once when nothing can be done.
    static void Load(std::string_view stateId, std::string_view commandId, Callback onReady);
    // A state id of the chapter loads that state; anything else is taken as a command id.
    static void Load(std::string_view id, Callback onReady);
    // Ends playback: no chapter, empty variables, not playing, every module shown an empty
    // state. A preparation in progress installs nothing (its onComplete still runs).
    static void Reset();
    // With a chapter: a state id or command id of it; without: a label of the timeline.
    static bool HasLabel(std::string_view id);
    // Runs the statement unless this command already ran one in the current state.
    static void ExecuteOnce(const Command& command, std::string_view statement);
    static bool EvaluateCondition(std::string_view condition);
    // Puts the variables' values in place of the "<variable name/>" tags.
    static std::string SubstituteVariables(std::string_view text);

    // --- The frame -----------------------------------------------------------------
    // One frame with the frame time and the reader's input; Update calls it.
    void UpdateFrame(float dt, const Host::Input& input);
    // The tap dispatch: true when an input handler took a tap.
    bool ProcessInput(const Host::Input& input);

    // The timeline ticked every frame (never null) and the current state's (may be null).
    Timeline& CurrentTimeline() const { return *timeline_; }
    const std::shared_ptr<Timeline>& StateTimeline() const { return stateTimeline_; }
    const std::shared_ptr<Chapter>& CurrentChapter() const { return chapter_; }
    // The resources of the state on screen, or null.
    const std::shared_ptr<ResourceSet>& Resources() const { return resources_; }

protected:
    void Update() override;

private:
    void JumpImpl(std::string_view id, bool play, Callback onComplete);
    void LoadImpl(std::string_view stateId, std::string_view commandId, Callback onReady);
    void ResetImpl();
    void InstallStateTimeline(std::shared_ptr<Timeline> built);
    void PrepareCommands(const CommandList& commands, std::string_view nextStateId,
                         std::shared_ptr<PrepareRequest> request);
    void CompletePreparation(const std::shared_ptr<PrepareRequest>& request);
    void NotifyVariables();
    const Chapter::CommandState* FindState(std::string_view id, std::string& nextStateId) const;
    std::string FindStateID(std::string_view commandId) const;

    std::shared_ptr<PrepareRequest> pending_;
    // Every preparation whose files are still loading, cancelled ones too: they keep their
    // sets (and so their completions) alive until the load ends.
    std::vector<std::shared_ptr<PrepareRequest>> preparations_;
    std::shared_ptr<ResourceSet> resources_;
    std::weak_ptr<ResProvider> providerRef_;
    std::shared_ptr<Timeline> timeline_;
    std::shared_ptr<Timeline> stateTimeline_;
    std::shared_ptr<Chapter> chapter_;
    bool playing_ = false;
    // Identity of the commands, which the prepared state keeps alive.
    std::unordered_set<const Command*> executedExpressions_;
    ScriptVariables variables_;
    VariableTable variablesSnapshot_;
    bool variablesHandedOut_ = false;
    bool clickRequested_ = false;
    // Frames whose time step is 0; a jump sets 2. Counts down to 0, never below.
    int skipFrames_ = 0;
    std::function<void(std::string_view id)> missedJump_;
};

}  // namespace Quillane::Player
