/*
 * Builds the node that makes an image breathe. Preload registers the height map, and Create
 * fetches it, picks a shader, draws four random phases and hands everything to a
 * BreathNodeInstance, whose first Show looks for the image.
 */
#include "scene/BreathNode.h"

#include "host/graphics/Graphics.h"
#include "resources/TextureResource.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/BreathNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

const TypeInfo& BreathNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.Legacy.BreathNode+Description")
                                     .Field<&Description::target>("target")
                                     .Field<&Description::heightmap>("heightmap")
                                     .Field<&Description::weightRX>("weightRX")
                                     .Field<&Description::weightRY>("weightRY")
                                     .Field<&Description::speedR>("speedR")
                                     .Field<&Description::weightGX>("weightGX")
                                     .Field<&Description::weightGY>("weightGY")
                                     .Field<&Description::speedG>("speedG")
                                     .Field<&Description::weightBX>("weightBX")
                                     .Field<&Description::weightBY>("weightBY")
                                     .Field<&Description::speedB>("speedB")
                                     .Field<&Description::weightAX>("weightAX")
                                     .Field<&Description::weightAY>("weightAY")
                                     .Field<&Description::speedA>("speedA")
                                     .Build();
    return type;
}

DescriptionSpan BreathNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

// Uses the same path and the same empty options as the Get in Create, so both ask for the same
// resource. An empty path registers nothing.
void BreathNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    const auto* breath = dynamic_cast<const Description*>(&description);
    if (breath && !breath->heightmap.empty()) registry.Add<TextureResource>(breath->heightmap, {});
}

Node* BreathNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                         TransformNodeInstance& parent) {
    const auto breath = std::dynamic_pointer_cast<const Description>(description);
    if (!breath) return nullptr;
    TextureResource::Texture heightmap = resources.Get<TextureResource::Texture>(breath->heightmap, {});
    if (!heightmap) return nullptr;
    // Clamping makes a lookup beyond the border repeat the edge texel instead of wrapping round to
    // the opposite side. The mode is set on the texture object itself, so it applies to every
    // holder of that object.
    heightmap->SetWrap(Host::WrapMode::Clamp);
    Host::Graphics* graphics = Host::Graphics::Current();
    // An assigned _shader wins over the one looked up by name. With neither it nor a current
    // graphics object the pointer is null, and the node is created all the same.
    std::shared_ptr<Host::Shader> shader = _shader    ? _shader
                                           : graphics ? graphics->Shaders().Find("Breath")
                                                      : nullptr;
    std::array<float, 4> phases{};
    // Each wave gets its own draw, so the four do not start in step, nor do two nodes. The range
    // exceeds one full turn of about 6.28, so a phase of 7 starts at nearly the same point as
    // 0.72.
    for (float& phase : phases) phase = _random->Range(0, 10);
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<BreathNodeInstance>(parent, breath, std::move(heightmap), std::move(shader),
                                                     phases));
    // If the image cannot be found yet, the node is still returned, and a later Show tries again.
    node->Show(true);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes::Legacy
