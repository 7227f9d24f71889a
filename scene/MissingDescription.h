#pragma once

#include <string>

#include "scene/NodeDescription.h"

namespace Quillane::Player::Scene2DNodes {

// Stands for a description id the scene data does not have: no factory serves it, so the
// object exists and draws nothing.
class MissingDescription final : public NodeDescription {
    QUILLANE_RECORD()

public:
    MissingDescription() = default;
    explicit MissingDescription(std::string id) : NodeDescription(std::move(id)) {}
};

}  // namespace Quillane::Player::Scene2DNodes
