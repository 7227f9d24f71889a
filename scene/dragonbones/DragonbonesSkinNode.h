#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// Dresses a DragonBones node of the same object in the default skin of a second
// character's files, each time the skin node goes from hidden to shown.
class DragonbonesSkinNode final : public NodeFactoryComponent<DragonbonesSkinNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string dragonbonesID;
        std::string path;
        std::vector<std::string> atlasPaths;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr when the skin's files did not load.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
