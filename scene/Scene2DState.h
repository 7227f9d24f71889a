#pragma once

#include <memory>

#include "runtime/ModuleState.h"
#include "scene/DescriptionTable.h"

namespace Quillane::Player {

// What the scene saves of itself: its description table (shared, not copied).
class Scene2DState final : public ModuleState {
public:
    explicit Scene2DState(std::shared_ptr<DescriptionTable> table) : descriptions(std::move(table)) {}
    std::shared_ptr<DescriptionTable> descriptions;
};

}  // namespace Quillane::Player
