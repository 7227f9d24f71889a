/*
 * Renders an object, one scene layer after another, into temporary textures and shows them on
 * quads under a group node that takes over its position, scale, rotation and depth. The
 * constructor does all the rendering; later calls only write the progress, change the depth or
 * take the group down. The node is shared with the parent's child list, while the textures come
 * from RenderTextureUtil and go back to it in Destroy or, failing that, in the destructor.
 */
#include "scene/TransitionImposter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "host/GameObject.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/SpriteRenderer.h"
#include "scene/RenderTextureUtil.h"
#include "scene/SceneObject.h"

namespace Quillane::Player {
namespace {

// Null is passed over, since GetLayerTransform gives it for a layer that has no object.
void SetLayerBelow(Host::Transform* transform, int layer) {
    if (transform) transform->Object().SetLayerRecursive(layer);
}

// The box's length, as a vector from its min corner to its max corner.
float Diagonal(const Host::Bounds& box) {
    const Host::Vector3 s = box.Size();
    return std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
}

}  // namespace

TransitionImposter::TransitionImposter(const std::string& objectId, SceneObject& object,
                                       const Host::Material& material, Host::Camera& camera) {
    ObjectRootNode& root = object.Root();
    const std::vector<std::string> layers = root.GetLayers();
    if (layers.empty()) return;
    Host::Bounds box;
    // Leaving early keeps node_ null and the lists empty, a state that SetProgress, SetZ and
    // Destroy all accept.
    if (!root.GetBounds(box) || Diagonal(box) < 0.01f) return;
    parent_ = root.Parent();
    if (!parent_) return;

    node_ = std::make_shared<Scene2DNodes::TransformNodeInstance>("Imposter<" + objectId + ">", parent_);
    parent_->AddChild(node_);
    const Host::Vector3 position = root.GetPosition();
    node_->SetPosition(position.x, position.y);
    node_->SetScale(root.GetScale());
    node_->SetRotation(root.GetRotation());
    node_->SetZ(root.GetZ());

    // A hidden node ignores Update and its layer objects would not draw, so the object is shown
    // first and hidden again after the last layer.
    const bool wasShown = root.IsVisible();
    if (!wasShown) root.Show(true);
    root.Update(0);

    Host::GameObject& cameraObject = camera.Object();
    Host::Transform& cameraTransform = cameraObject.GetTransform();
    for (const std::string& layer : layers) {
        // The size in whole pixels, cut rather than rounded: 0.9 becomes 0 and the layer is
        // skipped before a material or layer object is made for it.
        const Host::Vector3 low = camera.WorldToScreenPoint(box.min);
        const Host::Vector3 high = camera.WorldToScreenPoint(box.max);
        const int width = static_cast<int>(high.x - low.x);
        const int height = static_cast<int>(high.y - low.y);
        if (width < 1 || height < 1) continue;
        auto copy = std::make_shared<Host::Material>(material);
        materials_.push_back(copy);
        Host::Transform* target = node_->GetOrAdd(layer);
        if (!target) continue;
        Host::Transform* drawn = root.GetLayerTransform(layer);
        // The engine layer the imposter camera sees (its lowest one).
        const int cameraLayer = camera.CullingMask() ? std::countr_zero(camera.CullingMask()) : 0;
        // Only this layer's objects move to the engine layer the camera sees, so that each texture
        // gets its own scene layer. A mask of 8 gives layer 3; an empty mask is caught because
        // countr_zero would return the full bit width.
        SetLayerBelow(drawn, cameraLayer);

        std::shared_ptr<Host::RenderTexture> texture =
            RenderTextureUtil::GetTemporary(width, height, false, false, true);
        if (texture) {
            textures_.push_back(texture);
            // All passes share this camera, and WorldToScreenPoint above depends on its state, so
            // position and size are put back before the next layer is measured.
            const Host::Vector3 savedPosition = cameraTransform.LocalPosition();
            const float savedSize = camera.OrthographicSize();
            const Host::Vector3 centre = box.Center();
            // The view shrinks to the box's share of the camera's height: 270 of 1080 pixels gives
            // 0.25, so an orthographic size of 5 becomes 1.25.
            const float fill = static_cast<float>(height) / static_cast<float>(camera.PixelHeight());
            cameraTransform.SetLocalPosition({centre.x, centre.y, savedPosition.z});
            camera.SetOrthographicSize(savedSize * fill);
            camera.SetTargetTexture(texture);
            camera.Render();
            camera.SetTargetTexture(nullptr);
            camera.SetOrthographicSize(savedSize);
            cameraTransform.SetLocalPosition(savedPosition);
            copy->SetTexture("_MainTex", texture);
        }
        SetLayerBelow(drawn, target->Object().Layer());

        // The box is in world space but mesh vertices are local to the layer object, so the
        // corners go through its inverse transform, which undoes the position and scale copied to
        // the node.
        const Host::Vector3 a = target->InverseTransformPoint(box.min);
        const Host::Vector3 b = target->InverseTransformPoint(box.max);
        auto mesh = Host::Mesh::Create();
        const std::array<Host::Vector3, 4> corners{
            {{a.x, a.y, 0}, {b.x, a.y, 0}, {a.x, b.y, 0}, {b.x, b.y, 0}}};
        const std::array<Host::Vector2, 4> uvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        // Both triangles wind the same way and share the edge between corners 1 and 2.
        const std::array<std::uint32_t, 6> triangles{0, 2, 1, 2, 3, 1};
        mesh->SetVertices(corners);
        mesh->SetUVs(uvs);
        mesh->SetTriangles(triangles);
        auto& renderer = target->Object().AddComponent<Host::SpriteRenderer>();
        renderer.SetMesh(std::move(mesh));
        renderer.SetMaterial(copy);
    }
    if (!wasShown) root.Show(false);
}

// Destroy empties the list, so a texture released there is not released again here.
TransitionImposter::~TransitionImposter() {
    // Without Destroy (the scene itself going): the node and its objects go with the
    // scene's tree, which may be gone already; only the textures go back.
    for (const std::shared_ptr<Host::RenderTexture>& texture : textures_) RenderTextureUtil::Release(texture);
}

void TransitionImposter::SetProgress(float p) {
    for (const std::shared_ptr<Host::Material>& material : materials_)
        material->SetFloat("_k", std::clamp(p, 0.0f, 1.0f));
}

void TransitionImposter::SetZ(float z) {
    if (node_) node_->SetZ(z);
}

// RemoveChild needs a live node to compare with, so node_ is let go only afterwards. A second call
// finds no node and no textures and does nothing.
void TransitionImposter::Destroy() {
    if (node_) {
        node_->Destroy();
        // The camera node's list would otherwise keep every imposter ever made.
        if (parent_) parent_->RemoveChild(*node_);
        node_.reset();
    }
    for (const std::shared_ptr<Host::RenderTexture>& texture : textures_) RenderTextureUtil::Release(texture);
    textures_.clear();
}

}  // namespace Quillane::Player
