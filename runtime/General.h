#pragma once

#include <memory>

#include "runtime/ModuleComponent.h"

namespace Quillane::Player {

// The story's control flow: jumps, conditional jumps and statements on the variables. Its
// events act only while the engine is playing; a paused or loading engine simply holds.
// A jump or condition ends its timeline segment, so the commands after it play only when a
// jump names one of them.
class General final : public ModuleComponent {
public:
    General() : ModuleComponent(0) {}

    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
};

}  // namespace Quillane::Player
