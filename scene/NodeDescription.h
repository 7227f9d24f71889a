#pragma once

#include <memory>
#include <span>
#include <string>

#include "resources/binary/Record.h"

namespace Quillane::Player::Scene2DNodes {

// The data of one node as scene data stores it; shared by every node built from it. Each
// node kind adds its fields in a nested Description class; the kind of a description is
// its exact class, so a description derived from another kind's is served by its own
// factory only.
class NodeDescription : public Record {
    QUILLANE_RECORD()

public:
    NodeDescription();
    explicit NodeDescription(std::string id) : id(std::move(id)) {}

    // Top-level descriptions are looked up by it; a new one gets a new GUID.
    std::string id;
};

// Child descriptions as a factory hands them out: a view into the description itself,
// valid while the description lives.
using DescriptionSpan = std::span<const std::shared_ptr<NodeDescription>>;

}  // namespace Quillane::Player::Scene2DNodes
