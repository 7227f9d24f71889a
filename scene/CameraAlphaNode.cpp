/*
 * Declares the description of the camera-driven fade, creates its node and holds the formula that
 * maps camera scale to alpha. AlphaAt is static and depends only on its arguments, so it can be
 * used without a node.
 */
#include "scene/CameraAlphaNode.h"

#include <algorithm>

#include "resources/binary/RecordDeclaration.h"
#include "scene/CameraAlphaNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

const TypeInfo& CameraAlphaNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.Legacy.CameraAlphaNode+Description")
                                     .Field<&Description::targets>("targets")
                                     .Field<&Description::scaleFrom>("scaleFrom")
                                     .Field<&Description::scaleAlphaFrom>("scaleAlphaFrom")
                                     .Field<&Description::scaleTo>("scaleTo")
                                     .Field<&Description::scaleAlphaTo>("scaleAlphaTo")
                                     .Build();
    return type;
}

DescriptionSpan CameraAlphaNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void CameraAlphaNode::Preload(IResourceRegistry&, const NodeDescription&) {}

float CameraAlphaNode::AlphaAt(const Description& d, float c) {
    const float range = d.scaleTo - d.scaleFrom;
    float t = 0;
    // Dividing by the signed range also handles a falling pair: from 2 to 1, scale 1.5 gives -0.5
    // / -1 = 0.5. With equal scales, the step already yields scaleAlphaTo at the scale itself.
    if (range != 0)
        t = std::clamp((c - d.scaleFrom) / range, 0.0f, 1.0f);
    else
        t = c < d.scaleFrom ? 0.0f : 1.0f;
    // With scales 1 to 3 and alphas 0.2 to 1, camera scale 1.5 gives t = 0.25 and alpha 0.4.
    return d.scaleAlphaFrom + (d.scaleAlphaTo - d.scaleAlphaFrom) * t;
}

Node* CameraAlphaNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                              TransformNodeInstance& parent) {
    const auto alpha = std::dynamic_pointer_cast<const Description>(description);
    if (!alpha) return nullptr;
    auto* node =
        TransformNodeInstance::Attach(parent, std::make_shared<CameraAlphaNodeInstance>(parent, alpha));
    // Shown only after attaching, when the node is already in the parent's list.
    node->Show(true);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes::Legacy
