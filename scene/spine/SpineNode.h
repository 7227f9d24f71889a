#pragma once

#include <memory>
#include <string>

#include "host/graphics/Shader.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The Spine kind: an animated Spine character on one scene layer.
class SpineNode final : public NodeFactoryComponent<SpineNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string path;
        std::string atlasPath;
        std::string layer;
        std::string skin;
        std::string animation;
    };

    // How many recently shown characters stay loaded into the next states.
    static constexpr int ResourceLimit = 3;

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr when the layer or the character is missing.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // The atlas materials' shader; none takes our "Skeleton" shader.
    std::shared_ptr<Host::Shader> _shader;
};

// Sets the skin of a Spine node of the same object each time it goes from hidden to
// shown.
class SpineSkinNode final : public NodeFactoryComponent<SpineSkinNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string spineID;
        std::string skin;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
