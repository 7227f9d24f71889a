#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/binary/ValueType.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The video kind: a video file's bytes (a VideoResource of the state) played by a
// NativeVideoPlayer, its texture drawn on a quad on one scene layer. Showing the node
// plays the video, hiding it pauses it.
class VideoNode final : public NodeFactoryComponent<VideoNode> {
public:
    // Where the alpha of each frame is.
    enum class SeparateAlpha : std::int32_t {
        // The frame's own alpha.
        Interleaved = 0,
        // Left half picture, right half alpha.
        AlphaOnRight = 1,
        // One half of the height picture, the other alpha (as "_AlphaOffset" selects).
        AlphaOnBottom = 2,
    };

    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string path;
        std::string layer;
        bool loop = false;
        // The quad's bottom-left corner; on an axis whose size is derived, its centre.
        float x = 0.0f;
        float y = 0.0f;
        // A size of magnitude below 0.01 follows the other one by the video's aspect.
        float w = 0.0f;
        float h = 0.0f;
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
        SeparateAlpha separateAlpha = SeparateAlpha::Interleaved;
    };

    // The quad of a description for a video of that size (both above 0).
    struct QuadRect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    static QuadRect PlaceQuad(const Description& description, int videoWidth, int videoHeight);

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // None for a missing layer, missing bytes, no material or a player that cannot load
    // the bytes.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // The shader of the video material.
    std::string _shader = "Video";
};

const EnumInfo& DescribeEnum(VideoNode::SeparateAlpha*);

}  // namespace Quillane::Player::Scene2DNodes
