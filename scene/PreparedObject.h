#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "runtime/ScriptVariables.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/NodeDescription.h"

namespace Quillane::Player {

// What a state's commands make of one object before it is built: its description, the
// variables its SetObjectVars commands give it, and the ids of every node its trees may
// hold for those variables (the nodes to keep from the previous state).
struct PreparedObject {
    std::shared_ptr<Scene2DNodes::NodeDescription> description;
    VariableTable variables;
    std::set<std::int32_t> usedIds;
    std::vector<std::shared_ptr<const Commands::Scene2D::SetObjectVars>> objectVariableCommands;
};

}  // namespace Quillane::Player
