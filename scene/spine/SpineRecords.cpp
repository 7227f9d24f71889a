/*
 * Registers both Spine description types, so that stored scenes naming them can be read.
 */
#include "scene/spine/SpineRecords.h"

#include "scene/spine/SpineNode.h"

namespace Quillane::Player {

void AddSpineRecords(TypeRegistry& registry) {
    registry.Add<Scene2DNodes::SpineNode::Description>();
    registry.Add<Scene2DNodes::SpineSkinNode::Description>();
}

}  // namespace Quillane::Player
