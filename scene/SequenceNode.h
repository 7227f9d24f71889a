#pragma once

#include <memory>
#include <vector>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The sequence kind: a frame animation of whole nodes, showing one frame node at a
// time, looping or playing once. The frame nodes are built as the sequence's children.
class SequenceNode final : public NodeFactoryComponent<SequenceNode> {
public:
    class Frame : public Record {
        QUILLANE_RECORD()

    public:
        std::shared_ptr<NodeDescription> node;
        // Seconds the frame stays.
        float delay = 0.0f;
    };

    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        void AddFrame(std::shared_ptr<NodeDescription> node, float delay);
        // The frames' nodes in frame order (a frame without a node gives none), as a
        // view valid until the next call.
        DescriptionSpan FrameNodes() const;

        std::vector<std::shared_ptr<Frame>> frames;
        bool loop = true;

    private:
        // Made afresh from frames on each call, which scene data may have changed.
        mutable std::vector<std::shared_ptr<NodeDescription>> frameNodes_;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    // Nothing of its own: the frames are preloaded as its children.
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
