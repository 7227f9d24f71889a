#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/Component.h"
#include "host/Handle.h"
#include "host/Vector.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/Shader.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/Texture.h"

namespace Quillane::Player {

// One full-screen overlay of the scene transitions: a quad with corners at ±1 that its
// shader puts straight on the screen, drawn with a material of that shader. The still
// picture of the scene goes to "_MainTex" (its aspect to "ratio"), the live scene, for
// shaders that declare it, to "_ToTexture"; the progress goes to the progress property.
//
// Transitions of one family share their overlay. Each takes it over with Claim and acts
// on it only while it is the owner, so the end of an earlier transition neither hides
// nor clears the overlay a later one still shows.
class SceneTransitionOverlay : public Host::Component {
public:
    // shader may be null (the shader overlay gets its shader from each transition).
    explicit SceneTransitionOverlay(std::shared_ptr<Host::Shader> shader);

    // The quad and the material exist after it.
    void Init();
    // The property name takes the progress from now on; a new shader re-inits.
    void SetShader(std::shared_ptr<Host::Shader> shader, std::string_view progressProperty);
    void SetProgress(float value);
    // The captured scene, or black when none.
    void SetFromTexture(const std::shared_ptr<Host::Texture>& texture);
    void SetToTexture(const std::shared_ptr<Host::Texture>& texture);
    // "_" + name + "Tex".
    void SetTexture(std::string_view name, const std::shared_ptr<Host::Texture>& texture);
    // "_" + name.
    void SetParam(std::string_view name, Host::Vector4 value);
    void SetParam(std::string_view name, float value);
    void SetVisible(bool visible);
    const std::shared_ptr<Host::Material>& GetMaterial();
    bool HasToTexture() const { return hasToTexture_; }
    const std::string& ProgressProperty() const { return progressProperty_; }
    const std::shared_ptr<Host::Shader>& GetShader() const { return shader_; }

    // A new owner token; earlier tokens stop owning.
    std::uint64_t Claim() { return ++owner_; }
    bool Owns(std::uint64_t token) const { return token == owner_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Host::Shader> shader_;
    std::string progressProperty_ = "_k";
    Host::Handle<Host::SpriteRenderer> renderer_;
    std::shared_ptr<Host::Mesh> quad_;
    bool hasToTexture_ = true;
    std::shared_ptr<Host::Material> material_;
    std::uint64_t owner_ = 0;
};

}  // namespace Quillane::Player
