/*
 * Keeps property values and keywords for a shader and turns them into the program, blend, uniforms
 * and textures of a draw call. The first declared_ entries of values_ follow the shader's property
 * list, and Prepare relies on that order, so other names are added behind them. mask_ and blend_
 * are derived from the keywords and the blend integers and refreshed when those change, so Prepare
 * only reads them.
 */
#include "host/graphics/Material.h"

#include "host/graphics/BlendCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quillane::Host {

namespace {

int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // 2147483520 is the largest float below 2^31, so from there up the result is the int maximum
    // and the cast below only meets values an int can hold. It cuts towards zero: 3.9 gives 3,
    // -3.9 gives -3.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    SetShader(std::move(shader));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    std::vector<Value> previous = std::move(values_);
    values_.clear();
    for (const ShaderProperty& property : shader->Properties()) {
        Value value{property.name,     property.type, property.value,
                    property.intValue, nullptr,       property.blackTexture};
        // Type and default texture come from the new shader, but the value comes from the old
        // entry of the same name, even one that only held the old shader's default.
        const auto kept = std::find_if(previous.begin(), previous.end(),
                                       [&](const Value& v) { return v.name == property.name; });
        if (kept != previous.end()) {
            value.value = kept->value;
            value.intValue = kept->intValue;
            value.texture = kept->texture;
            previous.erase(kept);
        }
        values_.push_back(std::move(value));
    }
    declared_ = values_.size();
    // Values the new shader does not declare stay behind the declared ones. Prepare passes them
    // over, but a later shader that declares the name picks them up again.
    for (Value& rest : previous) values_.push_back(std::move(rest));
    shader_ = std::move(shader);
    // Keyword bits are the shader's own, so shader_ has to be replaced first. The new defaults may
    // also have brought in other blend codes.
    RefreshMask();
    RefreshBlend();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
    RefreshMask();
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
    RefreshMask();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::RefreshMask() {
    mask_ = 0;
    for (const std::string& keyword : keywords_) mask_ |= shader_->KeywordBit(keyword);
}

void Material::RefreshBlend() {
    blend_ = BlendCodes::FromCodes(GetInt("_SrcBlend"), GetInt("_DstBlend"), GetInt("_BlendOp"));
}

Material::Value* Material::Find(std::string_view name) {
    for (Value& value : values_) {
        if (value.name == name) return &value;
    }
    return nullptr;
}

const Material::Value* Material::Find(std::string_view name) const {
    for (const Value& value : values_) {
        if (value.name == name) return &value;
    }
    return nullptr;
}

Material::Value& Material::FindOrAdd(std::string_view name, PropertyType type) {
    // An existing entry keeps its type whatever the setter asks for, and Prepare goes by that
    // type. The reference points into values_ and holds only until another entry is added.
    if (Value* found = Find(name)) return *found;
    Value added;
    added.name = std::string(name);
    added.type = type;
    // Blend integers nobody set read as the ordinary alpha blend.
    if (name == "_SrcBlend") added.intValue = BlendCodes::DefaultSrc;
    if (name == "_DstBlend") added.intValue = BlendCodes::DefaultDst;
    values_.push_back(std::move(added));
    return values_.back();
}

void Material::SetInt(std::string_view name, int value) {
    Value& property = FindOrAdd(name, PropertyType::Int);
    property.intValue = value;
    // Both forms are kept in step because the entry's type, not the setter used, decides how
    // Prepare labels the uniform: SetInt with 3 on a Float property leaves x at 3.0.
    property.value.x = static_cast<float>(value);
    if (name == "_SrcBlend" || name == "_DstBlend" || name == "_BlendOp") RefreshBlend();
}

int Material::GetInt(std::string_view name) const {
    if (const Value* found = Find(name)) return found->intValue;
    // Lets RefreshBlend arrive at the ordinary alpha blend when the material has no blend integers
    // at all.
    if (name == "_SrcBlend") return BlendCodes::DefaultSrc;
    if (name == "_DstBlend") return BlendCodes::DefaultDst;
    return 0;
}

void Material::SetFloat(std::string_view name, float value) {
    Value& property = FindOrAdd(name, PropertyType::Float);
    property.value.x = value;
    property.intValue = SaturatingInt(value);
    if (name == "_SrcBlend" || name == "_DstBlend" || name == "_BlendOp") RefreshBlend();
}

float Material::GetFloat(std::string_view name) const {
    const Value* found = Find(name);
    return found ? found->value.x : 0.0f;
}

void Material::SetColor(std::string_view name, Color value) {
    FindOrAdd(name, PropertyType::Color).value = {value.r, value.g, value.b, value.a};
}

Color Material::GetColor(std::string_view name) const {
    const Value* found = Find(name);
    if (!found) return Color::Clear();
    return {found->value.x, found->value.y, found->value.z, found->value.w};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    FindOrAdd(name, PropertyType::Vector).value = value;
}

Vector4 Material::GetVector(std::string_view name) const {
    const Value* found = Find(name);
    return found ? found->value : Vector4{};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // A null texture is allowed; Prepare then binds white or black instead.
    FindOrAdd(name, PropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Value* found = Find(name);
    return found ? found->texture : nullptr;
}

// Fills in the material's share of the call; buffer, indexCount, matrix and blocks are left to the
// caller.
void Material::Prepare(DrawCall& call, const Texture* mainTexture, DeviceTexture white, DeviceTexture black) {
    const ShaderVariant& variant = shader_->Variant(mask_);
    call.program = variant.program;
    call.matrixLocation = variant.matrixLocation;
    call.blend = blend_;
    // declared_ is the most either list can need, so nothing grows while they are filled. The
    // call's spans point into these vectors and hold until this material's next Prepare.
    uniforms_.resize(declared_);
    textures_.resize(declared_);
    std::size_t uniformCount = 0;
    std::size_t textureCount = 0;
    for (std::size_t i = 0; i < declared_; ++i) {
        // locations runs parallel to the declared values. Entries below 0 are skipped, so the
        // counters part from i: three floats at locations 2, -1, 5 fill uniforms 0 and 1.
        const int location = variant.locations[i];
        if (location < 0) continue;
        const Value& value = values_[i];
        if (value.type == PropertyType::Texture) {
            DeviceTexture texture = value.blackTexture ? black : white;
            // mainTexture replaces _MainTex for this call alone; the stored value is not changed,
            // and it is used when mainTexture is null.
            if (mainTexture && value.name == "_MainTex") {
                texture = mainTexture->Handle();
            } else if (value.texture) {
                texture = value.texture->Handle();
            }
            textures_[textureCount++] = {location, texture};
            continue;
        }
        UniformValue& uniform = uniforms_[uniformCount++];
        uniform.location = location;
        uniform.type = value.type == PropertyType::Int     ? UniformType::Int
                       : value.type == PropertyType::Float ? UniformType::Float
                                                           : UniformType::Vector4;
        uniform.intValue = value.intValue;
        uniform.values[0] = value.value.x;
        uniform.values[1] = value.value.y;
        uniform.values[2] = value.value.z;
        uniform.values[3] = value.value.w;
    }
    call.uniforms = std::span<const UniformValue>(uniforms_.data(), uniformCount);
    call.textures = std::span<const TextureBinding>(textures_.data(), textureCount);
}

}  // namespace Quillane::Host
