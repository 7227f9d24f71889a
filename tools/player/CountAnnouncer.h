#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/Module.h"

namespace Quillane::Tools {

// Tells the player when a Count tapping game starts, at the moment its event fires (a game
// of no time starts and ends within one frame, so looking for a running game each frame
// could miss it). It schedules its own event next to the game's and leaves the command to
// the tapping-game module; registered in front of that module, so its event comes first
// in the game's segment.
class CountAnnouncer final : public Player::Module {
public:
    using Callback = std::function<void(std::int32_t count, float time)>;

    explicit CountAnnouncer(Callback onStart) : onStart_(std::make_shared<Callback>(std::move(onStart))) {}

    bool Apply(Player::Timeline& timeline, const std::shared_ptr<Player::Command>& command,
               Player::IResourceGetter& resources) override;

private:
    // Events of a timeline that outlives the module find it expired.
    std::shared_ptr<Callback> onStart_;
};

}  // namespace Quillane::Tools
