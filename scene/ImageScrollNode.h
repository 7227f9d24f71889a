#pragma once

#include <memory>

#include "host/graphics/Shader.h"
#include "scene/ImageNode.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The scrolling picture: an image built by the image kind and re-shaded with the
// scrolling shader, whose texture coordinates slide by a speed per second, tiled by a
// scale and squeezed toward the edges for a perspective look.
class ImageScrollNode final : public NodeFactoryComponent<ImageScrollNode> {
public:
    class Description : public ImageNode::Description {
        QUILLANE_RECORD()

    public:
        // Picture widths and heights per second.
        float speedx = 0.0f;
        float speedy = 0.0f;
        // Squeeze toward one edge, −1..1.
        float perspx = 0.0f;
        float perspy = 0.0f;
        // Tiling.
        float scalex = 1.0f;
        float scaley = 1.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    // What the image kind registers.
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // (perspy < 0 ? 1 + perspy : 1, perspx < 0 ? 1 + perspx : 1, perspy > 0 ? 1 − perspy : 1,
    // perspx > 0 ? 1 − perspx : 1).
    static Host::Vector4 Perspective(float perspx, float perspy);
    // A scale of magnitude below 0.001 becomes 0.001 with its sign (0 gives +0.001).
    static float ClampScale(float scale);

    // The scrolling shader; none takes our "ImageScroll".
    std::shared_ptr<Host::Shader> _shader;
    // The image kind that builds the picture; none takes the enabled one of this object.
    ImageNode* _imageNode = nullptr;
};

}  // namespace Quillane::Player::Scene2DNodes
