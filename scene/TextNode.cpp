#include "scene/TextNode.h"

#include <algorithm>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/text/TextMesh.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/TextNodeInstance.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const EnumInfo& DescribeEnum(TextAlignment*) {
    static const EnumInfo info("Quillane.Player.Scene2DNodes.TextAlignment",
                               {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    return info;
}

const TypeInfo& TextNode::Description::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Description, NodeDescription>("Quillane.Player.Scene2DNodes.TextNode+Description")
            .Field<&Description::text>("text")
            .Field<&Description::fontSize>("fontSize")
            .Field<&Description::r>("r")
            .Field<&Description::g>("g")
            .Field<&Description::b>("b")
            .Field<&Description::a>("a")
            .Field<&Description::alignment>("alignment")
            .Field<&Description::layer>("layer")
            .Field<&Description::variable>("variable")
            .Build();
    return type;
}

DescriptionSpan TextNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void TextNode::Preload(IResourceRegistry&, const NodeDescription&) {}

namespace {

Host::TextAnchor AnchorOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return Host::TextAnchor::MiddleLeft;
        case TextAlignment::Center: return Host::TextAnchor::MiddleCenter;
        case TextAlignment::Right: return Host::TextAnchor::MiddleRight;
    }
    return Host::TextAnchor::UpperLeft;
}

}  // namespace

Node* TextNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                       TransformNodeInstance& parent) {
    const auto text = std::dynamic_pointer_cast<const Description>(description);
    if (!text || text->fontSize < 1) return nullptr;
    Host::Transform* layer = parent.GetOrAdd(text->layer);
    if (!layer) return nullptr;

    Host::GameObject& layerObject = layer->Object();
    Host::GameObject& object = layerObject.GetHost().CreateObject(text->id, &layerObject);
    object.SetLayer(layerObject.Layer());
    // Drawn at twice the font size, rastered at no more than the cap and scaled up.
    const int wanted = 2 * std::min(text->fontSize, MaxFontSize);
    const int raster = std::min(wanted, MaxFontSize);
    auto& mesh = object.AddComponent<Host::TextMesh>();
    mesh.SetText(text->text);
    mesh.SetFontSize(raster);
    mesh.SetColor({text->r, text->g, text->b, text->a});
    mesh.SetAnchor(AnchorOf(text->alignment));
    mesh.Refresh();

    // The scene layer's root is two levels above the object's layer transform; undoing
    // its fit keeps the text's size whatever the screen.
    float sx = 1;
    float sy = 1;
    if (TransformNodeInstance* root = parent.Root()) {
        const Host::Transform* own = root->GetLayerTransform(text->layer);
        const Host::Transform* up = own ? own->Parent() : nullptr;
        const Host::Transform* sceneRoot = up ? up->Parent() : nullptr;
        if (sceneRoot) {
            const Host::Vector3 scale = sceneRoot->LocalScale();
            if (scale.x != 0) sx = scale.x;
            if (scale.y != 0) sy = scale.y;
        }
    }
    const float grow = static_cast<float>(wanted) / static_cast<float>(raster);
    object.GetTransform().SetLocalScale({0.125f / sx * grow, 0.125f / sy * grow, 1});
    return TransformNodeInstance::Attach(parent, std::make_shared<TextNodeInstance>(object, std::move(text)));
}

}  // namespace Quillane::Player::Scene2DNodes
