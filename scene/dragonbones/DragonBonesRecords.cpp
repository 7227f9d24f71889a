/*
 * Adds the record types of the DragonBones nodes to the registry it is given, with nested records
 * such as Area and Condition listed beside the descriptions.
 */
#include "scene/dragonbones/DragonBonesRecords.h"

#include "scene/dragonbones/DragonbonesAnchorNode.h"
#include "scene/dragonbones/DragonbonesNode.h"
#include "scene/dragonbones/DragonbonesSkinNode.h"
#include "scene/dragonbones/DragonbonesTagsNode.h"
#include "scene/dragonbones/DragonbonesVariantsNode.h"

namespace Quillane::Player {

// Each type is listed by hand, so a new record for these nodes needs its own line here.
void AddDragonBonesRecords(TypeRegistry& registry) {
    using namespace Scene2DNodes;
    registry.Add<DragonbonesNode::Description>();
    registry.Add<DragonbonesNode::Interaction>();
    registry.Add<DragonbonesNode::Area>();
    registry.Add<DragonbonesSkinNode::Description>();
    registry.Add<DragonbonesAnchorNode::Description>();
    registry.Add<DragonbonesVariantsNode::Description>();
    registry.Add<DragonbonesVariantsNode::Conditions>();
    registry.Add<DragonbonesVariantsNode::Condition>();
    registry.Add<Legacy::DragonbonesTagsNode::Description>();
}

}  // namespace Quillane::Player
