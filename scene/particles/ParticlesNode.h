#pragma once

#include <memory>
#include <string>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The particles kind: one emitter of a particle bundle (bundle file, atlas file and the
// atlas picture) running on a scene layer while the object exists.
class ParticlesNode final : public NodeFactoryComponent<ParticlesNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string path;
        std::string atlasPath;
        // The name of the bundle's emitter to start.
        std::string emitter;
        std::string layer;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
        // Radians.
        float rotation = 0.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    // The bundle under path with the atlas path as its second name; nothing without a path.
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // None for a missing layer, bundle or emitter.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
