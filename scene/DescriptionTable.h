#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "scene/NodeDescription.h"

namespace Quillane::Player {

// The node descriptions of the current scene data, by id.
using DescriptionTable = std::unordered_map<std::string, std::shared_ptr<Scene2DNodes::NodeDescription>>;

}  // namespace Quillane::Player
