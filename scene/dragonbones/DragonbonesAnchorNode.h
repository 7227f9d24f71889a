#pragma once

#include <memory>
#include <string>

#include "scene/AnchorNodeInstance.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

class DragonbonesNodeInstance;

// An anchor on one bone of a DragonBones node of the same object.
class DragonbonesAnchorNode final : public NodeFactoryComponent<DragonbonesAnchorNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string dragonbonesID;
        std::string bone;
        float scale = 1.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

// Reports the bone's current world position. Its layer is the target's layer, so moves
// to it measure on the layer the character is drawn on; its world scale is the armature
// object's (unsigned) world x scale. The target is kept once found.
class DragonbonesAnchorNodeInstance final : public AnchorNodeInstance {
public:
    DragonbonesAnchorNodeInstance(std::string_view id, TransformNodeInstance* parent,
                                  std::string dragonbonesID, std::string bone);

    // The target's layer; none while there is no target.
    const std::string& Layer() const override;
    float WorldScale() const override;
    Host::Vector2 WorldPosition() const override;
    // The target node, searched under the object root until found.
    DragonbonesNodeInstance* GetTarget() const;

private:
    mutable DragonbonesNodeInstance* target_ = nullptr;
    std::string bone_;
    std::string dragonbonesID_;
};

}  // namespace Quillane::Player::Scene2DNodes
