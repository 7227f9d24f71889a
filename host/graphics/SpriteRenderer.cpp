/*
 * Supplies the draw for one object, either from a given mesh or from a quad built around its
 * sprite. Enabling registers the renderer with the current Graphics, and disabling or destroying
 * it takes it off again. Changes to sprite or colour just set quadDirty_; Prepare rebuilds the
 * quad when it is next needed, then uploads it and lets the material fill in the rest of the call.
 */
#include "host/graphics/SpriteRenderer.h"

#include "host/GameObject.h"
#include "host/graphics/CreationSequence.h"
#include "host/graphics/Graphics.h"

#include <array>

namespace Quillane::Host {

SpriteRenderer::SpriteRenderer() : sequence_(NextCreationSequence()) {}

SpriteRenderer::~SpriteRenderer() {
    // Still set only when the renderer is destroyed while enabled; OnDisable clears it, so removal
    // isn't repeated.
    if (graphics_) graphics_->RemoveRenderer(*this);
}

void SpriteRenderer::OnEnable() {
    graphics_ = Graphics::Current();
    if (graphics_) graphics_->AddRenderer(*this);
}

void SpriteRenderer::OnDisable() {
    if (graphics_) graphics_->RemoveRenderer(*this);
    graphics_ = nullptr;
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    quadDirty_ = true;
}

void SpriteRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
}

void SpriteRenderer::SetColor(Color color) {
    // The colour is stored in the quad's vertices, so an unchanged one is dropped here to spare a
    // rebuild.
    if (color == color_) return;
    color_ = color;
    quadDirty_ = true;
}

Bounds SpriteRenderer::LocalBounds() const {
    if (mesh_) return mesh_->LocalBounds();
    if (!sprite_ || sprite_->pixelsPerUnit == 0) return {};
    // A 200x100 sprite at 100 pixels per unit is 2x1 units; with pivot (0.5, 0.5) it spans (-1,
    // -0.5) to (1, 0.5).
    const float w = sprite_->width / sprite_->pixelsPerUnit;
    const float h = sprite_->height / sprite_->pixelsPerUnit;
    const Vector3 min{-sprite_->pivot.x * w, -sprite_->pivot.y * h, 0};
    return {min, {min.x + w, min.y + h, 0}};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 world = Object().GetTransform().LocalToWorldMatrix();
    // Under rotation the images of min and max alone don't bound the box, so all eight corners are
    // taken. Corner 0 is the start value; the bits of the others choose max for x, y and z, so
    // corner 5 is (max, min, max).
    Bounds bounds{world.MultiplyPoint(local.min), world.MultiplyPoint(local.min)};
    for (int corner = 1; corner < 8; ++corner) {
        bounds.Encapsulate(world.MultiplyPoint({corner & 1 ? local.max.x : local.min.x,
                                                corner & 2 ? local.max.y : local.min.y,
                                                corner & 4 ? local.max.z : local.min.z}));
    }
    return bounds;
}

// Needs a sprite and a non-null graphics_, both of which Prepare checks first.
void SpriteRenderer::RebuildQuad() {
    quadDirty_ = false;
    if (!quad_) quad_ = std::make_shared<Mesh>(graphics_->SharedDevice());
    const Bounds b = LocalBounds();
    const std::array<Vector3, 4> positions{
        {{b.min.x, b.min.y, 0}, {b.min.x, b.max.y, 0}, {b.max.x, b.min.y, 0}, {b.max.x, b.max.y, 0}}};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite_->texture) {
        const auto tw = static_cast<float>(sprite_->texture->Width());
        const auto th = static_cast<float>(sprite_->texture->Height());
        // Pixels become fractions of the texture: x 32 and width 64 in a texture 256 wide give u
        // from 0.125 to 0.375.
        u0 = sprite_->x / tw;
        v0 = sprite_->y / th;
        u1 = (sprite_->x + sprite_->width) / tw;
        v1 = (sprite_->y + sprite_->height) / th;
    }
    const std::array<Vector2, 4> uvs{{{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}}};
    const std::array<Color, 4> colors{color_, color_, color_, color_};
    // Clockwise with y up; nothing is culled.
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};
    quad_->SetVertices(positions);
    quad_->SetUVs(uvs);
    quad_->SetColors(colors);
    quad_->SetTriangles(indices);
}

bool SpriteRenderer::Prepare(DrawCall& call, const Matrix4x4& matrix, DeviceTexture white,
                             DeviceTexture black) {
    if (!material_ || !graphics_) return false;
    Mesh* mesh = mesh_.get();
    const Texture* mainTexture = nullptr;
    if (!mesh) {
        if (!sprite_) return false;
        if (quadDirty_) RebuildQuad();
        mesh = quad_.get();
        // Stays null for a mesh, which leaves the material's own main texture in use.
        mainTexture = sprite_->texture.get();
    }
    call.buffer = mesh->Upload();
    if (!call.buffer) return false;
    call.indexCount = mesh->IndexCount();
    call.matrix = matrix;
    material_->Prepare(call, mainTexture, white, black);
    // Program 0 is what a shader variant that failed to compile carries, so such a draw is
    // skipped.
    return call.program != 0;
}

}  // namespace Quillane::Host
