#pragma once

#include <memory>
#include <string>

#include "host/graphics/Shader.h"
#include "scene/BlendMode.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The image kind: one picture (or plain white) as a sprite of w × h scene units at (x, y)
// on one scene layer, tinted, saturated and blended by one of the blend modes. Modes one
// blend state cannot express draw a second pass from a child object "<id>_add_blend"
// just in front.
class ImageNode final : public NodeFactoryComponent<ImageNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Resource path of the picture; empty draws plain white.
        std::string path;
        std::string layer;
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
        BlendMode blendMode = BlendMode::Normal;
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
    };

    // How long recently shown pictures stay loaded into the next states.
    static constexpr int TextureRetention = 3;

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    // The retention window always; the picture for a description with a path.
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr when the layer cannot be supplied, the picture is missing or there is no
    // graphics to draw with.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // Shader of every image material; none takes our "Image" shader.
    std::shared_ptr<Host::Shader> _shader;
    // How far the second pass sits in front of the first.
    float _blendZOffset = 0.001f;
};

}  // namespace Quillane::Player::Scene2DNodes
