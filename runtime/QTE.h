#pragma once

#include <memory>
#include <string>

#include "runtime/CountQte.h"
#include "runtime/ModuleComponent.h"
#include "runtime/QteState.h"

namespace Quillane::Player {

// The tapping games a story puts in the reader's way: Count (tap n times within t
// seconds, then go on at the success or the failure id) and Rythm (its frame pictures load
// with the state, but it never finishes). Each game starts when its event fires and ends
// its timeline segment, so the story holds until the game jumps.
//
// The module reads the press itself once a frame (a primary press on the screen, or the
// space key), also while the story is paused, so the time keeps running and taps keep
// counting. A game that ends while paused still jumps, but leaves the engine paused: the
// reader's pause stays in force until the reader resumes.
class QTE final : public ModuleComponent {
public:
    QTE() : ModuleComponent(-100) {}

    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override;
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;
    void UpdateModule(Timeline& timeline, float dt) override;

    // The running game, or nullptr.
    const QteState* Current() const { return current_.get(); }
    // The running Count game, or nullptr: what a player shows ("press Space n times").
    const CountQte* RunningCount() const { return dynamic_cast<const CountQte*>(current_.get()); }

private:
    void StartGame(std::unique_ptr<QteState> game, const std::string& nextID, const std::string& failID);
    void Forget();
    bool WasPressed() const;

    std::unique_ptr<QteState> current_;
    std::string pendingNextId_;
    std::string failId_;
};

}  // namespace Quillane::Player
