/*
 * Turns a tree of widget objects into batched meshes and a list of rectangles for finding what the
 * pointer hits. Rebuild sets the scale and the root rectangle, Visit walks the tree depth first to
 * lay out, gather quads and record targets, and Submit copies the quads into one renderer per
 * batch. HitTest reads the targets of the last Rebuild. Awake must come before Rebuild, because it
 * gives the root the UiRect that Rebuild dereferences.
 */
#include "host/ui/Canvas.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/graphics/Graphics.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectMask.h"
#include "host/ui/UiControl.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"

#include <algorithm>

namespace Quillane::Host {

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Vector2 Canvas::ScreenSize() {
    if (Graphics* graphics = Graphics::Current())
        return {static_cast<float>(graphics->ScreenWidth()), static_cast<float>(graphics->ScreenHeight())};
    if (Host* host = Host::Current(); host && host->GetInput().ScreenWidth() > 0)
        return {static_cast<float>(host->GetInput().ScreenWidth()),
                static_cast<float>(host->GetInput().ScreenHeight())};
    return {720, 1280};
}

// The value is stored as well as passed on: before Awake there is no camera, and Awake applies the
// stored depth when it makes one.
void Canvas::SetDepth(float depth) {
    depth_ = depth;
    if (Camera* camera = camera_.Get()) camera->SetDepth(depth);
}

void Canvas::Awake() {
    if (!Object().GetComponent<UiRect>()) Object().AddComponent<UiRect>();
    // Without graphics both camera handles stay empty, and the other methods then skip their
    // camera work.
    if (!Graphics::Current()) return;
    // The camera lives beside the tree, not in it, so lookups by child name never see it.
    GameObject& object = GetHost().CreateObject(Object().Name() + " camera");
    object.SetLayer(Layer);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetCullingMask(1u << Layer);
    camera.SetClearFlags(CameraClearFlags::Nothing);
    camera.SetClipPlanes(0.01f, 100);
    camera.SetDepth(depth_);
    cameraObject_ = object;
    camera_ = camera;
}

void Canvas::OnEnable() {
    UiInputRouter::Current().Add(*this);
    // The camera object is not a child of the canvas, so its active state has to be switched here
    // and in OnDisable.
    if (GameObject* object = cameraObject_.Get()) object->SetActive(true);
}

void Canvas::OnDisable() {
    UiInputRouter::Current().Remove(*this);
    if (GameObject* object = cameraObject_.Get()) object->SetActive(false);
}

void Canvas::OnDestroy() {
    if (GameObject* object = cameraObject_.Get()) object->Destroy();
}

void Canvas::LateUpdate() {
    const Vector2 screen = ScreenSize();
    Rebuild(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void Canvas::Rebuild(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // Only the height decides the scale: a 1080 × 2400 target with a reference height of 1280
    // gives 1.875 pixels per unit and a canvas of 576 × 1280 units. With a reference height of
    // zero scaleFactor is used, and its floor of 0.001 keeps the divisors below above zero.
    pixelsPerUnit_ = scaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.y > 0
                         ? h / referenceResolution.y
                         : std::max(scaleFactor, 0.001f);
    size_ = {w / pixelsPerUnit_, h / pixelsPerUnit_};
    UiRect& root = *Object().GetComponent<UiRect>();
    root.Stretch();
    const Rect screen{0, 0, size_.x, size_.y};
    root.Layout(screen, screen, 1);
    geometry_.Clear();
    targets_.clear();
    // The root's own graphic goes in first, so it lies under the rest; it records no pointer
    // target.
    if (Graphic* graphic = Object().GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled())
        graphic->Populate(geometry_, root, pixelsPerUnit_);
    for (GameObject* child : Object().Children()) Visit(*child, root, nullptr);
    Submit();
}

void Canvas::Visit(GameObject& object, UiRect& parent, const Rect* clip) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    // An object without a UiRect takes its whole branch out of drawing and hit testing.
    if (!rect) return;
    rect->Layout(parent.LocalRect().Width() >= 0 ? Rect{0, 0, parent.Width(), parent.Height()} : Rect{},
                 parent.Bounds(), parent.CanvasScale());
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        // Arranging may change the group's own size, as a grid that fits its height does, so the
        // rectangle is laid out again before anything reads its bounds.
        group->Arrange(*rect);
        rect->Layout(Rect{0, 0, parent.Width(), parent.Height()}, parent.Bounds(), parent.CanvasScale());
    }
    Rect masked;
    // A mask clips its own object's graphic too, and narrows the clip it inherits: 0 to 100
    // outside and 50 to 150 here leave 50 to 100. The pointer refers to this call's local, which
    // lives until the children have been visited.
    if (object.GetComponent<RectMask>()) {
        masked = rect->Bounds();
        if (clip) {
            masked.x0 = std::max(masked.x0, clip->x0);
            masked.y0 = std::max(masked.y0, clip->y0);
            masked.x1 = std::min(masked.x1, clip->x1);
            masked.y1 = std::min(masked.y1, clip->y1);
        }
        clip = &masked;
    }
    // Set for each object, because a branch visited earlier may have left its own clip behind.
    geometry_.SetClip(clip);
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->Enabled()) graphic->Populate(geometry_, *rect, pixelsPerUnit_);
    Rect hit = rect->Bounds();
    if (clip) {
        hit.x0 = std::max(hit.x0, clip->x0);
        hit.y0 = std::max(hit.y0, clip->y0);
        hit.x1 = std::min(hit.x1, clip->x1);
        hit.y1 = std::min(hit.y1, clip->y1);
    }
    // An object gives at most one target, its control before its graphic. It is appended before
    // the children are visited, an order HitTest relies on.
    if (UiControl* control = object.GetComponent<UiControl>(); control && control->Enabled())
        targets_.push_back({Handle<Component>(control), hit});
    else if (graphic && graphic->Enabled() && graphic->raycastTarget)
        targets_.push_back({Handle<Component>(graphic), hit});
    for (GameObject* child : object.Children()) Visit(*child, *rect, clip);
}

void Canvas::Submit() {
    Camera* camera = camera_.Get();
    if (!camera) return;
    Transform& transform = cameraObject_->GetTransform();
    // The camera stands at the canvas's centre and half the height as orthographic size makes its
    // view span the canvas. The batch objects below take the opposite offset, so vertices stay in
    // canvas units from the bottom left.
    transform.SetLocalPosition({size_.x / 2, size_.y / 2, -10});
    camera->SetOrthographicSize(size_.y / 2);
    camera->SetAspect(size_.x / size_.y);
    Graphics& graphics = Graphics::Require();
    const auto& vertices = geometry_.Vertices();
    const auto& indices = geometry_.Indices();
    // Quads move between batches as a text types out or a window opens; every batch has
    // room for all of them (grown by doubling), so a frame like the last needs no storage.
    if (vertices.size() > batchRoom_) batchRoom_ = std::max(vertices.size(), 2 * batchRoom_);
    for (std::size_t b = 0; b < geometry_.BatchCount(); ++b) {
        if (b == batches_.size()) {
            GameObject& object = GetHost().CreateObject("batch", cameraObject_.Get());
            object.SetLayer(Layer);
            object.GetTransform().SetLocalPosition({-size_.x / 2, -size_.y / 2, 10});
            BatchRenderer& added = batches_.emplace_back();
            added.renderer = object.AddComponent<SpriteRenderer>();
            added.mesh = Mesh::Create();
            added.material = graphics.CreateMaterial("Ui");
            added.renderer->SetMesh(added.mesh);
            added.renderer->SetMaterial(added.material);
        }
        BatchRenderer& batch = batches_[b];
        const UiGeometry::Batch& source = geometry_.Batches()[b];
        if (batch.positions.capacity() < batchRoom_) {
            batch.positions.reserve(batchRoom_);
            batch.uvs.reserve(batchRoom_);
            batch.colors.reserve(batchRoom_);
            batch.indices.reserve(batchRoom_ / 4 * 6);
            batch.mesh->Reserve(batchRoom_, batchRoom_ / 4 * 6);
        }
        batch.renderer->Object().SetActive(true);
        batch.renderer->Object().GetTransform().SetLocalPosition({-size_.x / 2, -size_.y / 2, 10});
        batch.positions.clear();
        batch.uvs.clear();
        batch.colors.clear();
        batch.indices.clear();
        // The batch's quads are consecutive: four vertices per six indices.
        const std::uint32_t firstVertex = indices[source.firstIndex];
        // 12 indices make two quads, so 8 vertices. The batch's first index must name its lowest
        // vertex, since it is subtracted from each index below to start the batch's own mesh at 0.
        const std::uint32_t vertexCount = source.indexCount / 6 * 4;
        for (std::uint32_t v = firstVertex; v < firstVertex + vertexCount; ++v) {
            const Vertex& vertex = vertices[v];
            batch.positions.push_back({vertex.x, vertex.y, 0});
            batch.uvs.push_back({vertex.u, vertex.v});
            batch.colors.push_back({vertex.r, vertex.g, vertex.b, vertex.a});
        }
        for (std::uint32_t i = source.firstIndex; i < source.firstIndex + source.indexCount; ++i)
            batch.indices.push_back(indices[i] - firstVertex);
        batch.mesh->Clear();
        batch.mesh->SetVertices(batch.positions);
        batch.mesh->SetUVs(batch.uvs);
        batch.mesh->SetColors(batch.colors);
        batch.mesh->SetTriangles(batch.indices);
        batch.material->SetTexture("_MainTex", source.texture ? source.texture : graphics.WhiteTexture());
    }
    // Renderers left over from a fuller frame are hidden and kept; the loop above activates them
    // when they are needed again.
    for (std::size_t b = geometry_.BatchCount(); b < batches_.size(); ++b)
        if (SpriteRenderer* renderer = batches_[b].renderer.Get()) renderer->Object().SetActive(false);
}

void Canvas::RenderInto(const std::shared_ptr<RenderTexture>& target) {
    Camera* camera = camera_.Get();
    if (!camera || !target) return;
    Rebuild(target->Width(), target->Height());
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    // The second layout brings back the scale, size and hit rectangles that screen points are
    // tested against.
    const Vector2 screen = ScreenSize();
    Rebuild(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

Component* Canvas::HitTest(Vector2 screen) const {
    const Vector2 point = ScreenToCanvas(screen);
    // Searched backwards, because later targets are drawn over earlier ones.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!it->bounds.Contains(point)) continue;
        // A target may have gone since the last layout.
        Component* component = it->component.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        return component;
    }
    return nullptr;
}

}  // namespace Quillane::Host
