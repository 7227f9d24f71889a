// The chapter playback half of the engine: setting the chapter, preparing a state, jumps,
// loads and resets.
#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "host/Guarded.h"
#include "host/Log.h"
#include "resources/providers/ResProviders.h"
#include "runtime/ChoiceKeys.h"
#include "runtime/CommandPreprocessor.h"
#include "runtime/Engine.h"
#include "runtime/VariableTags.h"

namespace Quillane::Player {
namespace {

void Invoke(const Engine::Callback& callback) {
    if (callback) callback();
}

// Calls into a module while a state is prepared: a failing module is dropped for that
// call and the others still run.
template <class F>
void CallModule(const Module& module, const char* what, F&& call) {
    try {
        call();
    } catch (...) {
        // With a threshold above Debug the exception leaves no trace, so a module's part missing
        // from a prepared state has to be looked for with debug logging on.
        if (Host::Log::Threshold() > Host::LogLevel::Debug) return;
        Host::LogEscaped(std::string(what) + " of " + Host::TypeName(typeid(module)),
                         std::current_exception());
    }
}

void NoEngine(const char* operation, const Engine::Callback& callback) {
    Host::Log::Warning(std::string(operation) + " without a story engine does nothing");
    Invoke(callback);
}

void DroppedWhileLoading(const char* operation, std::string_view id) {
    Host::Log::Warning(std::string(operation) + " to '" + std::string(id) +
                       "' was dropped: a state is still being prepared");
}

}  // namespace

void Engine::SetChapter(std::shared_ptr<Chapter> chapter, const Callback& onDone) {
    Engine* engine = Instance();
    if (!engine) return NoEngine("SetChapter", onDone);
    if (chapter) {
        AssignChoiceKeys(*chapter);
    } else {
        Host::Log::Warning("SetChapter without a chapter: the story is only reset");
    }
    // ResetImpl clears chapter_, so the new chapter is stored only afterwards. onDone does not
    // wait for the empty state that ResetImpl prepares: while that is still loading, a Jump made
    // from onDone is dropped.
    engine->ResetImpl();
    engine->chapter_ = std::move(chapter);
    Invoke(onDone);
}

void Engine::SetMissedJumpHandler(std::function<void(std::string_view id)> handler) {
    if (Engine* engine = Instance()) engine->missedJump_ = std::move(handler);
}

void Engine::Jump(std::string_view id, bool play, Callback onComplete) {
    Engine* engine = Instance();
    if (!engine) return NoEngine("Jump", onComplete);
    // Checked before JumpImpl changes anything, so a dropped jump leaves playing_ and the timeline
    // as they were.
    if (engine->pending_) {
        DroppedWhileLoading("A jump", id);
        return Invoke(onComplete);
    }
    engine->JumpImpl(id, play, std::move(onComplete));
}

void Engine::Load(std::string_view stateId, std::string_view commandId, Callback onReady) {
    Engine* engine = Instance();
    if (!engine) return NoEngine("Load", onReady);
    engine->LoadImpl(stateId, commandId, std::move(onReady));
}

void Engine::Load(std::string_view id, Callback onReady) {
    Engine* engine = Instance();
    if (!engine) return NoEngine("Load", onReady);
    const Chapter* chapter = engine->chapter_.get();
    // A state id wins over an equal command id. An empty id is no state here; it reaches LoadImpl
    // with both ids empty, which plays the chapter's first state.
    const bool isState = chapter && !id.empty() &&
                         std::any_of(chapter->states.begin(), chapter->states.end(),
                                     [id](const auto& state) { return state && state->id == id; });
    if (isState) {
        engine->LoadImpl(id, {}, std::move(onReady));
    } else {
        engine->LoadImpl({}, id, std::move(onReady));
    }
}

void Engine::Reset() {
    if (Engine* engine = Instance()) engine->ResetImpl();
}

bool Engine::HasLabel(std::string_view id) {
    const Engine* engine = Instance();
    if (!engine || id.empty()) return false;
    if (const Chapter* chapter = engine->chapter_.get()) {
        return std::any_of(chapter->states.begin(), chapter->states.end(), [id](const auto& state) {
            return state && (state->id == id ||
                             std::any_of(state->commands.begin(), state->commands.end(),
                                         [id](const auto& command) { return command && command->id == id; }));
        });
    }
    return engine->timeline_->HasEvent(id);
}

void Engine::ExecuteOnce(const Command& command, std::string_view statement) {
    Engine* engine = Instance();
    if (!engine) return;
    // Marked before it runs, so a statement that throws is not tried again in this state. The key
    // is the command's address, not its id, so two commands without ids each get their run.
    if (!engine->executedExpressions_.insert(&command).second) return;
    engine->variables_.Execute(statement);
}

bool Engine::EvaluateCondition(std::string_view condition) {
    const Engine* engine = Instance();
    return engine && engine->variables_.Compare(condition);
}

std::string Engine::SubstituteVariables(std::string_view text) {
    const Engine* engine = Instance();
    if (!engine) return std::string(text);
    return Player::SubstituteVariables(text, engine->variables_);
}

// An empty id matches the first state that is not null. nextStateId gets the id of the next one
// that is not null, or empties after the last: with the states null, a, null, b an empty id
// returns a and sets b. On a miss nextStateId is left untouched.
const Chapter::CommandState* Engine::FindState(std::string_view id, std::string& nextStateId) const {
    if (!chapter_) return nullptr;
    const auto& states = chapter_->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i] || !(id.empty() || states[i]->id == id)) continue;
        nextStateId.clear();
        for (std::size_t j = i + 1; j < states.size(); ++j) {
            if (!states[j]) continue;
            nextStateId = states[j]->id;
            break;
        }
        return states[i].get();
    }
    return nullptr;
}

// Needs a chapter and a non-empty commandId: chapter_ is not checked here, and an empty id would
// match the first command that has none.
std::string Engine::FindStateID(std::string_view commandId) const {
    for (const auto& state : chapter_->states) {
        if (!state) continue;
        for (const auto& command : state->commands) {
            if (command && command->id == commandId) return state->id;
        }
    }
    return {};
}

// States are searched first, then the labels of the current state. playing_ takes the new value
// even when neither is found. For a state, onComplete runs once the preparation is done; for a
// label or a miss, before this returns.
void Engine::JumpImpl(std::string_view id, bool play, Callback onComplete) {
    playing_ = play;
    std::string nextStateId;
    if (const Chapter::CommandState* state = FindState(id, nextStateId)) {
        const std::shared_ptr<Timeline> current = timeline_;
        current->Stop();
        auto request = std::make_shared<PrepareRequest>();
        request->onReady = [this](std::shared_ptr<Timeline> built) {
            InstallStateTimeline(std::move(built));
        };
        request->onComplete = std::move(onComplete);
        PrepareCommands(state->commands, nextStateId, std::move(request));
        return;
    }

    // A label inside the current state.
    if (!id.empty() && !(stateTimeline_ && stateTimeline_->HasEvent(id))) {
        if (missedJump_) {
            // Called through a copy, since the handler may install another one with
            // SetMissedJumpHandler while it runs.
            const auto handler = missedJump_;
            handler(id);
        } else {
            Host::Log::Warning(
                "a jump to '" + std::string(id) +
                "' found no state of the chapter and no label of the state; the story stays where "
                "it is");
        }
    }
    if (timeline_ != stateTimeline_) {
        const std::shared_ptr<Timeline> current = timeline_;
        current->Stop();
    }
    // After a reset there is no state timeline; the new empty one keeps timeline_ from ever being
    // null.
    timeline_ = stateTimeline_ ? stateTimeline_ : std::make_shared<Timeline>();
    if (stateTimeline_) {
        const std::shared_ptr<Timeline> target = stateTimeline_;
        target->JumpTo(id.empty() ? std::nullopt : std::optional<std::string_view>(id), play);
    }
    skipFrames_ = 2;
    Invoke(onComplete);
}

void Engine::InstallStateTimeline(std::shared_ptr<Timeline> built) {
    // Emptied for each state, or a command met again, or a new one at a freed address, would count
    // as already run. Both timeline members are set before JumpTo, so a module handling the begin
    // event finds the new state in the engine.
    executedExpressions_.clear();
    timeline_ = built;
    stateTimeline_ = built;
    // Stands at the start of the first segment and fires only the begin event.
    built->JumpTo(std::nullopt, false);
    skipFrames_ = 2;
}

void Engine::LoadImpl(std::string_view stateId, std::string_view commandId, Callback onReady) {
    if (pending_) {
        DroppedWhileLoading("A load", commandId.empty() ? stateId : commandId);
        return Invoke(onReady);
    }
    ModuleRegistry& registry = ModuleRegistry::Current();
    // The modules are reset before the target is looked up, so loading an unknown command id still
    // resets them although the story does not move.
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.reset) entry.reset->ResetModule();
    }
    if (!chapter_) return Invoke(onReady);
    if (stateId.empty() && commandId.empty()) return JumpImpl({}, true, std::move(onReady));
    std::string state(stateId);
    if (state.empty()) {
        state = FindStateID(commandId);
        if (state.empty()) return Invoke(onReady);
    }
    if (commandId.empty()) return Jump(state, true, std::move(onReady));
    // Two steps: the state is prepared, then its completion jumps to the command as a label of
    // that state. For command c7 in state s2 this is Jump(s2), then Jump(c7). It works because
    // CompletePreparation clears pending_ before calling onComplete; otherwise the second jump
    // would be dropped.
    Jump(state, true,
         [command = std::string(commandId), onReady = std::move(onReady)] { Jump(command, true, onReady); });
}

void Engine::ResetImpl() {
    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.reset) entry.reset->ResetModule();
    }
    if (pending_) {
        // An empty onReady marks a cancelled request: CompletePreparation then releases the loaded
        // set instead of installing it.
        pending_->onReady = nullptr;
        pending_.reset();
    }
    chapter_.reset();
    // Emptied, not replaced: the app shell may hold the table from GetVariables.
    variables_.Table().clear();
    timeline_ = std::make_shared<Timeline>();
    stateTimeline_.reset();
    playing_ = false;

    auto request = std::make_shared<PrepareRequest>();
    request->onReady = [this](std::shared_ptr<Timeline> built) {
        // Modules see the begin of an empty state, then the engine idles on a fresh timeline.
        timeline_ = built;
        built->JumpTo(std::nullopt, false);
        // Moving on from the built timeline also makes CompletePreparation skip its closing tick,
        // which needs timeline_ to be the prepared one.
        timeline_ = std::make_shared<Timeline>();
    };
    PrepareCommands({}, {}, std::move(request));
}

void Engine::PrepareCommands(const CommandList& commands, std::string_view nextStateId,
                             std::shared_ptr<PrepareRequest> request) {
    // Set before any module is called, so a Jump or Load made from CollectResources is dropped.
    pending_ = request;
    request->commands =
        std::make_shared<const CommandList>(CommandPreprocessor::ExpandCommands(commands, nextStateId));
    request->resources = std::make_shared<ResourceSet>();
    request->timeline = std::make_shared<Timeline>();

    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        CallModule(*entry.module, "CollectResources",
                   [&] { entry.module->CollectResources(*request->commands, *request->resources); });
    }

    const std::shared_ptr<ResProvider> provider = ResProviders::Current();
    const std::shared_ptr<ResProvider> previousProvider = providerRef_.lock();
    // The old set is reused only if the provider is the same live object; an expired or null
    // reference counts as a change. When reused, the old set is released at completion. After a
    // change it is released now, and Resources() answers null until the new set is in.
    if (previousProvider && previousProvider == provider) {
        request->previous = resources_;
        if (resources_) request->resources->TakeOver(resources_.get(), true);
    } else {
        // Another provider: nothing loaded through the old one may be reused.
        providerRef_ = provider;
        if (resources_) resources_->ReleaseAll();
        resources_.reset();
    }

    // Listed before Load, so that a completion called from within Load finds the entry to remove;
    // added afterwards, it would stay for good.
    preparations_.push_back(request);
    // Weak: the request owns the set that holds this completion.
    request->resources->Load([this, weak = std::weak_ptr<PrepareRequest>(request)] {
        if (const std::shared_ptr<PrepareRequest> done = weak.lock()) CompletePreparation(done);
    });
}

void Engine::CompletePreparation(const std::shared_ptr<PrepareRequest>& request) {
    std::erase(preparations_, request);
    const std::shared_ptr<Timeline> built = request->timeline;
    const std::shared_ptr<ResourceSet> set = request->resources;
    const std::shared_ptr<const CommandList> commands = request->commands;
    ModuleRegistry& registry = ModuleRegistry::Current();

    if (request->onReady) {
        // The begin event. Raw timeline: the event belongs to it.
        built->AddEvent({}, 0.0f, [timeline = built.get(), set, commands](float) {
            ModuleRegistry& modules = ModuleRegistry::Current();
            for (std::size_t i = 0; i < modules.Size(); ++i) {
                const ModuleRegistry::Entry entry = modules.At(i);
                CallModule(*entry.module, "BeginCommands",
                           [&] { entry.module->BeginCommands(*timeline, *commands, *set); });
            }
        });
        // Commands form the outer loop, in list order, because Apply may call Break, as General
        // does, and that decides the segment of the commands after it. Modules are offered a
        // command even when another has taken it, and one that throws does not count as having
        // taken it.
        for (const std::shared_ptr<Command>& command : *commands) {
            bool handled = false;
            for (std::size_t i = 0; i < registry.Size(); ++i) {
                const ModuleRegistry::Entry entry = registry.At(i);
                CallModule(*entry.module, "Apply", [&] {
                    if (entry.module->Apply(*built, command, *set)) handled = true;
                });
            }
            // A command nobody plays still serves as a jump target.
            if (!handled && !command->id.empty())
                built->AddEvent(command->id, command->startTime, [](float) {});
        }
        const auto onReady = std::move(request->onReady);
        request->onReady = nullptr;
        onReady(built);
        // Replaced only after onReady, so during the begin event Resources() does not yet give the
        // new set; modules receive that one as an argument.
        resources_ = set;
    } else {
        set->ReleaseAll();
    }

    // A request cancelled by a reset can finish after a newer one has started; pending_ then holds
    // the newer one and must stay.
    if (pending_ == request) pending_.reset();
    if (const std::shared_ptr<ResourceSet> previous = std::move(request->previous)) previous->ReleaseAll();
    // Runs before the closing tick, so a Load to a command has already made its second jump when
    // that tick comes.
    Invoke(request->onComplete);
    // A state just installed: fire what stands at its time 0, the begin event included.
    if (timeline_ == built) built->Tick(0.0f);
}

}  // namespace Quillane::Player
