#include "scene/SequenceNode.h"

#include <utility>

#include "resources/binary/RecordDeclaration.h"
#include "scene/SequenceNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& SequenceNode::Frame::StaticType() {
    static const TypeInfo type = RecordDeclaration<Frame>("Quillane.Player.Scene2DNodes.SequenceNode+Frame")
                                     .Field<&Frame::node>("node")
                                     .Field<&Frame::delay>("delay")
                                     .Build();
    return type;
}

const TypeInfo& SequenceNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.SequenceNode+Description")
                                     .Field<&Description::frames>("frames")
                                     .Field<&Description::loop>("loop")
                                     .Build();
    return type;
}

void SequenceNode::Description::AddFrame(std::shared_ptr<NodeDescription> node, float delay) {
    auto frame = std::make_shared<Frame>();
    frame->node = std::move(node);
    frame->delay = delay;
    frames.push_back(std::move(frame));
}

DescriptionSpan SequenceNode::Description::FrameNodes() const {
    frameNodes_.clear();
    for (const auto& frame : frames) frameNodes_.push_back(frame ? frame->node : nullptr);
    return frameNodes_;
}

DescriptionSpan SequenceNode::GetChildren(const NodeDescription& description, const VariableTable&) {
    const auto* sequence = dynamic_cast<const Description*>(&description);
    return sequence ? sequence->FrameNodes() : DescriptionSpan();
}

void SequenceNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* SequenceNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                           TransformNodeInstance& parent) {
    auto sequence = std::dynamic_pointer_cast<const Description>(description);
    if (!sequence) return nullptr;
    return TransformNodeInstance::Attach(
        parent, std::make_shared<SequenceNodeInstance>(&parent, std::move(sequence)));
}

}  // namespace Quillane::Player::Scene2DNodes
