#include "scene/ImageScrollNode.h"

#include <cmath>

#include "host/GameObject.h"
#include "host/graphics/Graphics.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/ImageNodeInstance.h"
#include "scene/ImageScrollNodeInstance.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& ImageScrollNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, ImageNode::Description>(
                                     "Quillane.Player.Scene2DNodes.ImageScrollNode+Description")
                                     .Field<&Description::speedx>("speedx")
                                     .Field<&Description::speedy>("speedy")
                                     .Field<&Description::perspx>("perspx")
                                     .Field<&Description::perspy>("perspy")
                                     .Field<&Description::scalex>("scalex")
                                     .Field<&Description::scaley>("scaley")
                                     .Build();
    return type;
}

DescriptionSpan ImageScrollNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void ImageScrollNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    if (ImageNode* image = _imageNode ? _imageNode : Object().GetComponent<ImageNode>())
        image->Preload(registry, description);
}

Host::Vector4 ImageScrollNode::Perspective(float perspx, float perspy) {
    return {perspy < 0 ? 1 + perspy : 1, perspx < 0 ? 1 + perspx : 1, perspy > 0 ? 1 - perspy : 1,
            perspx > 0 ? 1 - perspx : 1};
}

float ImageScrollNode::ClampScale(float scale) {
    if (std::fabs(scale) >= 0.001f) return scale;
    return scale < 0 ? -0.001f : 0.001f;
}

Node* ImageScrollNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                              TransformNodeInstance& parent) {
    const auto scroll = std::dynamic_pointer_cast<const Description>(description);
    ImageNode* imageKind = _imageNode ? _imageNode : Object().GetComponent<ImageNode>();
    Host::Graphics* graphics = Host::Graphics::Current();
    if (!scroll || !imageKind || !graphics) return nullptr;
    std::shared_ptr<Host::Shader> shader = _shader ? _shader : graphics->Shaders().Find("ImageScroll");
    if (!shader) return nullptr;
    auto* made = dynamic_cast<ImageNodeInstance*>(imageKind->Create(resources, description, parent));
    if (!made) return nullptr;
    // The scrolling node takes the image's place in the tree and owns it.
    std::shared_ptr<ImageNodeInstance> image =
        std::static_pointer_cast<ImageNodeInstance>(parent.RemoveChild(*made));
    if (!image) return nullptr;
    image->ReplaceShader(shader);
    std::vector<std::shared_ptr<Host::Material>> materials = image->GetMaterials();
    const Host::Vector4 perspective = Perspective(scroll->perspx, scroll->perspy);
    const Host::Vector4 scale{ClampScale(scroll->scalex), ClampScale(scroll->scaley), 0, 0};
    for (const std::shared_ptr<Host::Material>& material : materials) {
        material->SetVector("_Perspective", perspective);
        material->SetVector("_Scale", scale);
    }
    return TransformNodeInstance::Attach(
        parent, std::make_shared<ImageScrollNodeInstance>(scroll->id, std::move(image), std::move(materials),
                                                          scroll->speedx, scroll->speedy));
}

}  // namespace Quillane::Player::Scene2DNodes
