/*
 * Runs the story frame by frame. UpdateFrame ticks the timeline unless paused, reports changed
 * variables, offers at most one click to the modules and then updates each module. The static
 * functions find the engine through a handle in RuntimeGlobals and, apart from GetVariables, which
 * throws, tolerate its absence. Modules are reached through the ModuleRegistry, in its order.
 */
#include "runtime/Engine.h"

#include <stdexcept>

#include "host/Handle.h"
#include "host/Host.h"
#include "runtime/Content.h"
#include "runtime/CursorWithinScreen.h"
#include "runtime/RuntimeGlobals.h"
#include "runtime/UiHitTest.h"

namespace Quillane::Player {
namespace {

// The same table, or the same keys with equal values.
bool SameVariables(const VariableTable& a, const VariableTable& b) {
    return &a == &b || a == b;
}

}  // namespace

// The first engine takes the global slot; one constructed while the slot is filled leaves it
// alone, and the static functions do not reach it.
Engine::Engine() : timeline_(std::make_shared<Timeline>()), stateTimeline_(std::make_shared<Timeline>()) {
    RuntimeGlobals& globals = RuntimeGlobals::Current();
    if (!globals.engine) globals.engine = Host::Handle<Engine>(this);
}

Engine::~Engine() = default;

Engine* Engine::Instance() {
    return RuntimeGlobals::Current().engine.Get();
}

void Engine::SetActive(bool active) {
    ModuleRegistry& registry = ModuleRegistry::Current();
    if (Engine* engine = Instance()) engine->SetEnabled(active);
    // Freezing comes before the walk and thawing after it, so a registry frozen by a deactivation
    // stays frozen until the next activation has visited all entries.
    if (!active) registry.SetFrozen(true);
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        entry.module->SetActive(active);
    }
    if (active) registry.SetFrozen(false);
}

bool Engine::IsActive() {
    const Engine* engine = Instance();
    return engine && engine->Enabled();
}

void Engine::ApplySettings(const PlayerSettings* settings) {
    if (!settings) return;
    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.settings) entry.settings->ApplySettings(*settings);
    }
}

void Engine::SetPaused(bool paused) {
    if (Engine* engine = Instance()) engine->playing_ = !paused;
}

// Not the opposite of IsPlaying: while a load is pending and playing_ is set, both return false.
// Without an engine this returns true.
bool Engine::IsPaused() {
    const Engine* engine = Instance();
    return !engine || !engine->playing_;
}

bool Engine::IsLoading() {
    const Engine* engine = Instance();
    return engine && engine->pending_ != nullptr;
}

bool Engine::IsPlaying() {
    const Engine* engine = Instance();
    return engine && engine->playing_ && engine->pending_ == nullptr;
}

VariableTable& Engine::GetVariables() {
    Engine* engine = Instance();
    if (!engine) throw std::logic_error("there is no story engine");
    // The caller may write through the reference, so the next UpdateFrame compares the table with
    // the snapshot. The flag buys one comparison; fetch the table again for later changes.
    engine->variablesHandedOut_ = true;
    return engine->variables_.Table();
}

bool Engine::SkipToEnd() {
    Engine* engine = Instance();
    if (!engine || !engine->playing_) return false;
    // This copy keeps the timeline alive should the skip replace the engine's own.
    const std::shared_ptr<Timeline> timeline = engine->timeline_;
    return timeline->SkipToEnd();
}

void Engine::ConfigureContent(bool autoMode, bool tapStopsAuto, bool choicesStopAuto) {
    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        auto* content = dynamic_cast<Content*>(entry.module);
        if (!content) continue;
        content->SetAutoMode(autoMode);
        content->tapStopsAuto = tapStopsAuto;
        content->choicesStopAuto = choicesStopAuto;
    }
}

void Engine::RequestClick() {
    if (Engine* engine = Instance()) engine->clickRequested_ = true;
}

void Engine::CancelClick() {
    if (Engine* engine = Instance()) engine->clickRequested_ = false;
}

void Engine::Update() {
    const Host::Host& host = GetHost();
    UpdateFrame(host.GetClock().DeltaTime(), host.GetInput());
}

void Engine::UpdateFrame(float dt, const Host::Input& input) {
    const int skip = skipFrames_;
    // With skipFrames_ at 2, two frames pass with dt = 0 and the third counts in full. Input is
    // still handled in them.
    if (skip > 0) {
        skipFrames_ = skip - 1;
        dt = 0.0f;
    }

    if (playing_) {
        // Held here: an event may replace the engine's timeline while this one walks.
        const std::shared_ptr<Timeline> ticked = timeline_;
        ticked->Tick(dt);
        if (timeline_ != ticked) {
            const std::shared_ptr<Timeline> replaced = timeline_;
            // The new timeline gets its first tick in the same frame, with no time, since dt
            // already went to the old one.
            replaced->Tick(0.0f);
        }
    }

    if (variablesHandedOut_) {
        // Cleared before the listeners run, so one that calls GetVariables sets it again for the
        // next frame.
        variablesHandedOut_ = false;
        if (!SameVariables(variables_.Table(), variablesSnapshot_)) NotifyVariables();
    }

    // Outside the playing_ check, so that a tap can still reach Content while paused and resume
    // the story.
    ProcessInput(input);

    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        // Read anew for each module, because the input or an earlier module may have replaced the
        // timeline.
        const std::shared_ptr<Timeline> timeline = timeline_;
        entry.module->UpdateModule(*timeline, dt);
    }
}

void Engine::NotifyVariables() {
    // Copied before the listeners run, so a change one of them makes still differs from the
    // snapshot at the next comparison.
    variablesSnapshot_ = variables_.Table();
    ModuleRegistry& registry = ModuleRegistry::Current();
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.variables) entry.variables->OnVariablesChanged(variables_.Table());
    }
}

bool Engine::ProcessInput(const Host::Input& input) {
    float x = -1.0f;
    float y = -1.0f;
    // A requested click keeps the position (-1, -1) and skips the screen and UI tests. It is used
    // up even if a module blocks it, and several requests before one frame make one click.
    if (clickRequested_) {
        clickRequested_ = false;
    } else {
        if (!input.PrimaryDown()) return false;
        if (!CursorWithinScreen(input)) return false;
        x = input.PointerX();
        y = input.PointerY();
        const UiHitTest* ui = UiHitTest::Current();
        if (ui && ui->IsPointerOverUIObject(input)) return false;
    }

    ModuleRegistry& registry = ModuleRegistry::Current();
    // A separate pass, so that a blocking module late in the registry stops the click before an
    // earlier one can act on it.
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.input && entry.input->IsBlockingInput()) return false;
    }
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        const ModuleRegistry::Entry entry = registry.At(i);
        if (entry.input && entry.input->OnInput(x, y, input.ScreenWidth(), input.ScreenHeight())) return true;
    }
    return false;
}

}  // namespace Quillane::Player
