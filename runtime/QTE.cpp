/*
 * Runs at most one tapping game at a time. Apply schedules an event that starts the game,
 * UpdateModule steps it each frame with the reader's press, and a finished game sends the engine
 * to its success or failure id. BeginCommands drops whatever game is left when a state begins.
 */
#include "runtime/QTE.h"

#include <utility>
#include <vector>

#include "host/Handle.h"
#include "host/Host.h"
#include "host/Log.h"
#include "resources/TextureResource.h"
#include "runtime/CommandTable.h"
#include "runtime/CursorWithinScreen.h"
#include "runtime/Engine.h"
#include "runtime/RythmQte.h"
#include "runtime/commands/QteCommands.h"

namespace Quillane::Player {

using Commands::QTE::Count;
using Commands::QTE::Rythm;

void QTE::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    for (const std::shared_ptr<Command>& command : commands) {
        const auto* rythm = CommandAs<Rythm>(*command, CommandMatch::Exact);
        if (!rythm) continue;
        for (const std::string& frame : rythm->frames)
            registry.Add<TextureResource>(std::vector<std::string>{frame});
    }
}

bool QTE::Apply(Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& /*resources*/) {
    // The timeline may outlive the module; a game that fires after the module went is lost.
    const Host::Handle<QTE> self(this);
    if (auto count = CommandAs<Count>(command, CommandMatch::Exact)) {
        // The event captures the command by shared pointer, so its counts and ids are still there
        // when it fires.
        timeline.AddEvent(count->id, count->startTime, [self, count](float) {
            if (QTE* module = self.Get())
                module->StartGame(std::make_unique<CountQte>(count->count, count->time), count->nextID,
                                  count->failID);
        });
    } else if (auto rythm = CommandAs<Rythm>(command, CommandMatch::Exact)) {
        timeline.AddEvent(rythm->id, rythm->startTime, [self, rythm](float) {
            if (QTE* module = self.Get())
                module->StartGame(std::make_unique<RythmQte>(), rythm->nextID, rythm->failID);
        });
    } else {
        return false;
    }
    // Reached only for the two game commands; other commands return false above and leave the
    // segment open.
    timeline.Break();
    return true;
}

void QTE::BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/,
                        IResourceGetter& /*resources*/) {
    Forget();
}

void QTE::UpdateModule(Timeline& /*timeline*/, float dt) {
    if (!current_) return;
    current_->Step(dt, WasPressed());
    if (!current_->IsFinished()) return;

    // The result and the target id are taken before Forget, which destroys the game and clears
    // both ids.
    const bool succeeded = current_->Succeeded();
    Host::Log::Info(succeeded ? "finished! True" : "finished! False");
    const std::string target = succeeded ? pendingNextId_ : failId_;
    Forget();
    // The game is already gone here, so the jump cannot find it still running. An empty id means
    // no jump: the game just ends. The second argument is false while the engine is paused, which
    // keeps it paused after the jump.
    if (!target.empty()) Engine::Jump(target, !Engine::IsPaused(), {});
}

void QTE::StartGame(std::unique_ptr<QteState> game, const std::string& nextID, const std::string& failID) {
    // Replaces any game still running, together with its ids.
    current_ = std::move(game);
    pendingNextId_ = nextID;
    failId_ = failID;
}

void QTE::Forget() {
    current_.reset();
    pendingNextId_.clear();
    failId_.clear();
}

bool QTE::WasPressed() const {
    const Host::Input& input = GetHost().GetInput();
    // Only the primary press must lie on the screen; Space counts wherever the cursor is. Both in
    // one frame make a single press.
    return (input.PrimaryDown() && CursorWithinScreen(input)) || input.KeyDown(Host::Key::Space);
}

}  // namespace Quillane::Player
