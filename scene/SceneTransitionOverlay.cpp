/*
 * Draws one quad over the screen with a material whose textures and numbers the transitions set.
 * The material setters first run Init, which creates what is still missing, so they can be called
 * in any order and before Awake. Without a shader there is no material, and those setters then do
 * nothing.
 */
#include "scene/SceneTransitionOverlay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/GameObject.h"
#include "host/graphics/Graphics.h"

namespace Quillane::Player {
namespace {

std::shared_ptr<Host::Texture> OrBlack(const std::shared_ptr<Host::Texture>& texture) {
    if (texture) return texture;
    Host::Graphics* graphics = Host::Graphics::Current();
    return graphics ? graphics->BlackTexture() : nullptr;
}

}  // namespace

SceneTransitionOverlay::SceneTransitionOverlay(std::shared_ptr<Host::Shader> shader)
    : shader_(std::move(shader)) {}

void SceneTransitionOverlay::Awake() {
    if (shader_) Init();
}

void SceneTransitionOverlay::Init() {
    // Quad and renderer are made once, even when no shader is known yet; the material follows when
    // one arrives.
    if (!quad_) {
        quad_ = Host::Mesh::Create();
        const std::array<Host::Vector3, 4> corners{{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}};
        const std::array<Host::Vector2, 4> uvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        // Two triangles share the edge from bottom right (1) to top left (2), both wound
        // clockwise.
        const std::array<std::uint32_t, 6> triangles{0, 2, 1, 2, 3, 1};
        quad_->SetVertices(corners);
        quad_->SetUVs(uvs);
        quad_->SetTriangles(triangles);
        Host::SpriteRenderer& renderer = Object().AddComponent<Host::SpriteRenderer>();
        renderer.SetMesh(quad_);
        renderer_ = renderer;
    }
    if (!shader_) return;
    if (!material_) {
        material_ = std::make_shared<Host::Material>(shader_);
        if (Host::SpriteRenderer* renderer = renderer_.Get()) renderer->SetMaterial(material_);
    } else if (material_->GetShader() != shader_) {
        // Every setter comes through here each frame: a shader set again would rebuild
        // the material's values for nothing.
        material_->SetShader(shader_);
    }
    // Read again on each pass, since a changed shader may or may not declare the property.
    hasToTexture_ = material_->HasProperty("_ToTexture");
}

void SceneTransitionOverlay::SetShader(std::shared_ptr<Host::Shader> shader,
                                       std::string_view progressProperty) {
    // Stored before the early return, so the same shader can still switch to another progress
    // property.
    progressProperty_ = progressProperty;
    if (shader == shader_) return;
    shader_ = std::move(shader);
    Init();
}

void SceneTransitionOverlay::SetProgress(float value) {
    Init();
    if (material_) material_->SetFloat(progressProperty_, std::clamp(value, 0.0f, 1.0f));
}

void SceneTransitionOverlay::SetFromTexture(const std::shared_ptr<Host::Texture>& texture) {
    Init();
    if (!material_) return;
    material_->SetTexture("_MainTex", OrBlack(texture));
    // A 1920 by 1080 picture gives a ratio of about 1.78. With no texture the last ratio stays,
    // which also avoids dividing by a zero height.
    if (texture && texture->Height() > 0)
        material_->SetFloat("ratio",
                            static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

void SceneTransitionOverlay::SetToTexture(const std::shared_ptr<Host::Texture>& texture) {
    Init();
    if (material_) material_->SetTexture("_ToTexture", OrBlack(texture));
}

void SceneTransitionOverlay::SetTexture(std::string_view name,
                                        const std::shared_ptr<Host::Texture>& texture) {
    Init();
    if (material_) material_->SetTexture("_" + std::string(name) + "Tex", texture);
}

void SceneTransitionOverlay::SetParam(std::string_view name, Host::Vector4 value) {
    Init();
    if (material_) material_->SetVector("_" + std::string(name), value);
}

void SceneTransitionOverlay::SetParam(std::string_view name, float value) {
    Init();
    if (material_) material_->SetFloat("_" + std::string(name), value);
}

void SceneTransitionOverlay::SetVisible(bool visible) {
    Object().SetActive(visible);
}

const std::shared_ptr<Host::Material>& SceneTransitionOverlay::GetMaterial() {
    Init();
    return material_;
}

}  // namespace Quillane::Player
