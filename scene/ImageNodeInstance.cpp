/*
 * Controls an image built by ImageNode: depth, visibility, tint, bounds, hits and shader. The
 * object is held by handle and looked up again on use. GetMaterials caches the materials of the
 * passes for SetColor and outside callers, and ReplaceShader and Destroy clear that cache so the
 * next call collects afresh.
 */
#include "scene/ImageNodeInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "scene/Scene2D.h"
#include "scene/TexelProbe.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

// The same three names ImageBlendPass::ApplyTo sets. ReplaceShader copies them, so a code added
// there belongs here too.
constexpr const char* kBlendCodes[] = {"_SrcBlend", "_DstBlend", "_BlendOp"};

Host::SpriteRenderer* RendererOf(const Host::GameObject* object) {
    return object ? object->GetComponent<Host::SpriteRenderer>() : nullptr;
}

// The object and its direct children, in that order.
template <class F>
void ForEachPass(Host::GameObject& object, F&& visit) {
    visit(object);
    for (Host::GameObject* child : object.Children())
        if (child) visit(*child);
}

}  // namespace

// The id is read before description is moved into the member, because the base is initialised
// first.
ImageNodeInstance::ImageNodeInstance(Host::GameObject& object,
                                     std::shared_ptr<const ImageNode::Description> description)
    : Node(description->id), object_(object), description_(std::move(description)) {}

void ImageNodeInstance::SetZ(float z) {
    Host::GameObject* object = object_.Get();
    if (!object) return;
    Host::Vector3 position = object->GetTransform().LocalPosition();
    // Only z changes; a second pass is a child and keeps its distance.
    position.z = z;
    object->GetTransform().SetLocalPosition(position);
}

void ImageNodeInstance::Show(bool visible) {
    if (Host::GameObject* object = object_.Get()) object->SetActive(visible);
}

void ImageNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    if (layer != description_->layer) return;
    const ImageNode::Description& d = *description_;
    // The tint is computed from the description's colour, not the material's, so repeated calls do
    // not compound: a saturated red of 0.5 under a tint of 0.8 gives 0.4 each time.
    const Host::Color own = Scene2D::Saturate({d.r, d.g, d.b, 1}, saturation);
    const Host::Color tint{colour.r * own.r, colour.g * own.g, colour.b * own.b, 1};
    const auto& materials = GetMaterials();
    // The keyword goes on at the first saturation more than 0.001 away from 1 and is not switched
    // off here; a later return to 1 works through _Saturation.
    if (!saturationOn_ && std::abs(saturation - 1) > 0.001f) {
        for (const auto& material : materials) material->EnableKeyword("SATURATION");
        saturationOn_ = true;
    }
    for (const auto& material : materials) {
        const Host::Color old = material->GetColor();
        // The alpha already there is kept because CameraAlphaNodeInstance writes it; the alpha of
        // the colour passed in is ignored.
        material->SetColor({tint.r, tint.g, tint.b, old.a});
        material->SetFloat("_Saturation", saturation);
    }
}

bool ImageNodeInstance::GetBounds(Host::Bounds& bounds) {
    bounds = Host::Bounds{};
    Host::GameObject* object = object_.Get();
    if (!object) return false;
    if (const Host::SpriteRenderer* renderer = RendererOf(object)) bounds = renderer->WorldBounds();
    // An inactive object still fills bounds but returns false, and an active one without a
    // renderer returns true with a default box.
    return object->ActiveInHierarchy();
}

bool ImageNodeInstance::HitTest(Host::Vector2 worldPoint) {
    Host::GameObject* object = object_.Get();
    const Host::SpriteRenderer* renderer = RendererOf(object);
    if (!renderer || !renderer->GetSprite()) return false;
    const Host::Vector3 local = object->GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    const Host::Bounds box = renderer->LocalBounds();
    // z is set to 0 again after the transform, so depth does not decide a flat hit.
    if (!box.Contains({local.x, local.y, 0})) return false;
    const std::shared_ptr<Host::Texture>& texture = renderer->GetSprite()->texture;
    if (!texture) return false;
    const Host::Graphics* graphics = Host::Graphics::Current();
    // Plain white counts as hit anywhere in its box, without a texel read.
    if (graphics && texture == graphics->WhiteTexture()) return true;
    // The texel under the point; the far edges belong to the last texel.
    const int x = std::clamp(static_cast<int>(std::floor(local.x - box.min.x)), 0, texture->Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(local.y - box.min.y)), 0, texture->Height() - 1);
    // A picture that cannot be read back shows no alpha there.
    return TexelProbe::Alpha(*texture, x, y).value_or(0.0f) > 0.0f;
}

std::vector<std::string> ImageNodeInstance::GetLayers() {
    if (description_->layer.empty()) return {};
    return {description_->layer};
}

void ImageNodeInstance::Destroy() {
    if (Host::GameObject* object = object_.Get()) {
        object->SetActive(false);
        // Destroying the object takes its second pass with it.
        object->Destroy();
    }
    // With the handle and cache cleared, a second Destroy finds no object and GetMaterials returns
    // an empty list.
    object_.Reset();
    materials_.reset();
}

const std::vector<std::shared_ptr<Host::Material>>& ImageNodeInstance::GetMaterials() {
    // The optional tells a list not yet collected from an empty one. The returned reference lasts
    // until Destroy or ReplaceShader resets it.
    if (!materials_) {
        materials_.emplace();
        if (Host::GameObject* object = object_.Get()) {
            ForEachPass(*object, [this](Host::GameObject& pass) {
                const Host::SpriteRenderer* renderer = RendererOf(&pass);
                if (renderer && renderer->GetMaterial()) materials_->push_back(renderer->GetMaterial());
            });
        }
    }
    return *materials_;
}

void ImageNodeInstance::ReplaceShader(const std::shared_ptr<Host::Shader>& shader) {
    materials_.reset();
    Host::GameObject* object = object_.Get();
    if (!object || !shader) return;
    ForEachPass(*object, [&shader](Host::GameObject& pass) {
        Host::SpriteRenderer* renderer = RendererOf(&pass);
        if (!renderer || !renderer->GetMaterial()) return;
        const Host::Material& old = *renderer->GetMaterial();
        auto replacement = std::make_shared<Host::Material>(shader);
        // The copied keywords include SATURATION when it is on, so saturationOn_ still holds for
        // the new material. old has to be read before SetMaterial, which may release it.
        for (const std::string& keyword : old.ShaderKeywords()) replacement->EnableKeyword(keyword);
        for (const char* code : kBlendCodes) replacement->SetInt(code, old.GetInt(code));
        renderer->SetMaterial(std::move(replacement));
    });
}

}  // namespace Quillane::Player::Scene2DNodes
