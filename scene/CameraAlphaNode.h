#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

// Old scenes' pictures that fade as the camera zooms: the alpha of the target images
// follows the scale of the camera node between two points.
class CameraAlphaNode final : public NodeFactoryComponent<CameraAlphaNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Image nodes, or groups whose direct image children are meant.
        std::vector<std::string> targets;
        float scaleFrom = 0.0f;
        float scaleAlphaFrom = 0.0f;
        float scaleTo = 0.0f;
        float scaleAlphaTo = 0.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // The alpha at camera scale c: from scaleAlphaFrom at scaleFrom to scaleAlphaTo at
    // scaleTo, held beyond both. Equal scales give a step there instead of 0 ÷ 0.
    static float AlphaAt(const Description& description, float c);
};

}  // namespace Quillane::Player::Scene2DNodes::Legacy
