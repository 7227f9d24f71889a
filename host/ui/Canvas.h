#pragma once

#include "host/Component.h"
#include "host/Handle.h"
#include "host/Vector.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/RenderTexture.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/ui/UiGeometry.h"

#include <memory>
#include <vector>

namespace Quillane::Host {

class GameObject;
class UiRect;

enum class CanvasScaleMode : std::uint8_t {
    ConstantPixelSize,    // one canvas unit is scaleFactor pixels
    ScaleWithScreenSize,  // the reference height fills the screen's height
};

// The root of a widget tree and its drawing. Once a frame (LateUpdate) it lays the tree
// out for the screen, gathers the quads of every active graphic in tree order (parents
// under children, earlier siblings under later ones) and hands them to its own camera,
// which draws them over the scene on the UI layer, camera depth `depth`. Without graphics
// it still lays out, so the pointer finds its widgets in tests and terminal runs.
class Canvas : public Component {
public:
    static constexpr int Layer = 5;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    float scaleFactor = 1;

    Canvas();
    ~Canvas() override;

    float Depth() const { return depth_; }
    void SetDepth(float depth);

    // Lays out and gathers for a target of width × height pixels.
    void Rebuild(int width, int height);
    // Draws the tree once into target, laid out at its size, then lays out for the
    // screen again.
    void RenderInto(const std::shared_ptr<RenderTexture>& target);

    // Pixels per canvas unit, and the canvas's size in units, of the last layout.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 Size() const { return size_; }
    const UiGeometry& Geometry() const { return geometry_; }
    Camera* GetCamera() const { return camera_.Get(); }

    // What takes the pointer at a screen point (pixels, bottom left): the topmost
    // enabled control or raycast-target graphic, nullptr when none.
    Component* HitTest(Vector2 screen) const;
    Vector2 ScreenToCanvas(Vector2 screen) const {
        return {screen.x / pixelsPerUnit_, screen.y / pixelsPerUnit_};
    }

    // The screen size the canvas lays out for by default.
    static Vector2 ScreenSize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Target {
        Handle<Component> component;
        Rect bounds;
    };
    struct BatchRenderer {
        Handle<SpriteRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        std::vector<Color> colors;
        std::vector<std::uint32_t> indices;
    };

    void Visit(GameObject& object, UiRect& parent, const Rect* clip);
    void Submit();

    float depth_ = 10;
    float pixelsPerUnit_ = 1;
    Vector2 size_{0, 0};
    UiGeometry geometry_;
    std::vector<Target> targets_;
    Handle<GameObject> cameraObject_;
    Handle<Camera> camera_;
    std::vector<BatchRenderer> batches_;
    // The vertices each batch has room for.
    std::size_t batchRoom_ = 0;
};

}  // namespace Quillane::Host
