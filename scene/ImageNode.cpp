/*
 * Builds the sprite objects for one picture from its description. Create gathers graphics, layer,
 * texture and shader, sets up one material or two from the blend table, then makes the object and
 * hands it to the parent as an ImageNodeInstance. Preload registers the same path and options that
 * Create later asks for, and the two must stay in step.
 */
#include "scene/ImageNode.h"

#include "host/Host.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "resources/TextureResource.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/ImageBlendTable.h"
#include "scene/ImageNodeInstance.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// Built once, on the first call. A new member needs its own Field line here to be part of the
// record.
const TypeInfo& ImageNode::Description::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Description, NodeDescription>("Quillane.Player.Scene2DNodes.ImageNode+Description")
            .Field<&Description::path>("path")
            .Field<&Description::layer>("layer")
            .Field<&Description::x>("x")
            .Field<&Description::y>("y")
            .Field<&Description::w>("w")
            .Field<&Description::h>("h")
            .Field<&Description::blendMode>("blendMode")
            .Field<&Description::r>("r")
            .Field<&Description::g>("g")
            .Field<&Description::b>("b")
            .Field<&Description::a>("a")
            .Build();
    return type;
}

DescriptionSpan ImageNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void ImageNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    registry.SetLimit<TextureResource>(TextureRetention);
    const auto* image = dynamic_cast<const Description*>(&description);
    // An empty path needs no resource, since Create then uses the white texture.
    if (image && !image->path.empty()) registry.Add<TextureResource>(image->path, {});
}

namespace {

// A sprite renderer for the picture on object, which hangs under parent.
void AddSprite(Host::GameObject& object, const Host::GameObject& parent, const Host::Sprite& sprite,
               Host::Color colour, std::shared_ptr<Host::Material> material) {
    object.SetLayer(parent.Layer());
    auto& renderer = object.AddComponent<Host::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetColor(colour);
    renderer.SetMaterial(std::move(material));
}

}  // namespace

Node* ImageNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                        TransformNodeInstance& parent) {
    auto image = std::dynamic_pointer_cast<const Description>(description);
    // The failing checks all come before CreateObject, so a null return leaves no half-built image
    // object behind.
    if (!image) return nullptr;
    Host::Graphics* graphics = Host::Graphics::Current();
    if (!graphics) return nullptr;
    Host::Transform* layer = parent.GetOrAdd(image->layer);
    if (!layer) return nullptr;

    std::shared_ptr<Host::Texture> texture;
    if (image->path.empty())
        texture = graphics->WhiteTexture();
    else
        texture = resources.Get<TextureResource::Texture>(image->path, {});
    if (!texture) return nullptr;
    // Clamping stops filtering at the picture's border from pulling in the opposite edge.
    texture->SetWrap(Host::WrapMode::Clamp);

    std::shared_ptr<Host::Shader> shader = _shader ? _shader : graphics->Shaders().Find("Image");
    if (!shader) return nullptr;
    auto first = std::make_shared<Host::Material>(shader);
    std::shared_ptr<Host::Material> second;
    if (const ImageBlendRow* row = FindImageBlendRow(image->blendMode)) {
        row->first.ApplyTo(*first);
        if (row->second) {
            // The second pass needs its own material, as its keyword and blend codes would
            // overwrite those of the first.
            second = std::make_shared<Host::Material>(shader);
            row->second->ApplyTo(*second);
        }
    }
    // The shader leaves the vertex colour's rgb out (it would tint twice once SetColor
    // runs), so the material starts with the picture's own colour.
    const Host::Color colour{image->r, image->g, image->b, image->a};
    // Material alpha starts at 1 while the picture's own alpha goes into the renderer's colour, so
    // CameraAlphaNodeInstance can overwrite the material's alpha without losing the picture's.
    // second is null for one-pass modes.
    for (Host::Material* material : {first.get(), second.get()})
        if (material) material->SetColor({colour.r, colour.g, colour.b, 1});

    const Host::Sprite sprite = Host::Sprite::Whole(texture, {0, 0}, 1);
    Host::GameObject& layerObject = layer->Object();
    Host::GameObject& object = layerObject.GetHost().CreateObject(image->id, &layerObject);
    AddSprite(object, layerObject, sprite, colour, std::move(first));
    // A sprite 100 wide with w 250 gets scale 2.5. Local units stay those of the sprite, which
    // HitTest relies on to find a texel.
    object.GetTransform().SetLocalScale({image->w / sprite.width, image->h / sprite.height, 1});
    object.GetTransform().SetLocalPosition({image->x, image->y, 0});
    if (second) {
        // As a child of the first pass it shares place, scale and visibility, and
        // ImageNodeInstance finds it by walking the children.
        Host::GameObject& pass = object.GetHost().CreateObject(image->id + "_add_blend", &object);
        AddSprite(pass, object, sprite, colour, std::move(second));
        // The parent's z scale is 1, so an offset of 0.001 stays 0.001.
        pass.GetTransform().SetLocalPosition({0, 0, -_blendZOffset});
    }
    // image is moved away here, so its fields have to be read before this point.
    return TransformNodeInstance::Attach(parent,
                                         std::make_shared<ImageNodeInstance>(object, std::move(image)));
}

}  // namespace Quillane::Player::Scene2DNodes
