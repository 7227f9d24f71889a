#pragma once

#include "host/Color.h"
#include "host/Component.h"
#include "host/graphics/Bounds.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quillane::Host {

class Graphics;

// Draws a sprite (a textured quad tinted by the vertex colour) or a mesh with a
// material, on the object's layer, while it is enabled on an active object. Drawing
// order is back to front by view z, ties in creation order.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    // The sprite's texture stands in for the material's "_MainTex".
    void SetSprite(Sprite sprite);
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    // Draws the mesh instead of a sprite (with the material's own "_MainTex").
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetColor(Color color);
    Color GetColor() const { return color_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }

    // The drawn rectangle or mesh in the object's own space, and its box in the world.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    std::uint64_t Sequence() const { return sequence_; }

    // Used by the renderer: the draw for this frame, or false when there is nothing to
    // draw. matrix is object → clip space.
    bool Prepare(DrawCall& call, const Matrix4x4& matrix, DeviceTexture white, DeviceTexture black);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    void RebuildQuad();

    std::optional<Sprite> sprite_;
    std::shared_ptr<Mesh> mesh_;
    // The sprite's quad, made on first need.
    std::shared_ptr<Mesh> quad_;
    bool quadDirty_ = true;
    std::shared_ptr<Material> material_;
    Color color_ = Color::White();
    std::uint64_t sequence_;
    Graphics* graphics_ = nullptr;
};

}  // namespace Quillane::Host
