#pragma once

#include "host/Color.h"
#include "host/Vector.h"
#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Shader.h"
#include "host/graphics/ShaderProperty.h"
#include "host/graphics/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// A shader with values for its properties and a set of keywords. Values start from the
// shader's defaults; values set under names the shader does not declare are kept (and
// apply once a shader that declares them is set). The blend state comes from the
// integers "_SrcBlend", "_DstBlend" and "_BlendOp" in the engine's numbering
// (BlendCodes). Copying gives an independent material with the same shader, values and
// keywords.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    // Keeps values and keywords by name.
    void SetShader(std::shared_ptr<Shader> shader);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return keywords_; }

    // Whether the shader declares the property (the engine's question, also for textures).
    bool HasProperty(std::string_view name) const { return shader_->FindProperty(name) >= 0; }

    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    BlendState Blend() const { return blend_; }

    // Fills call's program, uniforms and textures for a draw. mainTexture, when given,
    // stands in for "_MainTex"; unset textures take the white or black texture. The
    // spans point into this material until its next change. A variant that did not
    // compile leaves program 0.
    void Prepare(DrawCall& call, const Texture* mainTexture, DeviceTexture white, DeviceTexture black);

private:
    struct Value {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vector4 value;
        int intValue = 0;
        std::shared_ptr<Texture> texture;
        bool blackTexture = false;
    };

    Value* Find(std::string_view name);
    const Value* Find(std::string_view name) const;
    Value& FindOrAdd(std::string_view name, PropertyType type);
    void RefreshBlend();
    void RefreshMask();

    std::shared_ptr<Shader> shader_;
    // The shader's properties first, in its order; then values under other names.
    std::vector<Value> values_;
    std::size_t declared_ = 0;
    std::vector<std::string> keywords_;
    std::uint64_t mask_ = 0;
    BlendState blend_;
    std::vector<UniformValue> uniforms_;
    std::vector<TextureBinding> textures_;
};

}  // namespace Quillane::Host
