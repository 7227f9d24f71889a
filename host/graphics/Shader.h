#pragma once

#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/ShaderProperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// One compiled variant: the program and, for each property of the shader, the location
// of the uniform of that name (-1 when the variant does not use it).
struct ShaderVariant {
    DeviceProgram program = 0;
    int matrixLocation = -1;
    std::vector<int> locations;
};

// A GLSL ES 3.00 shader pair with keyword variants compiled on first use (each enabled
// keyword the shader knows becomes a "#define KEYWORD 1" line). The sources declare what
// materials see in comment lines:
//   // property <int|float|color|vector|texture> <name> <default...>
//   // keywords <NAME> <NAME> ...
class Shader {
public:
    // Throws GraphicsError when the plain variant does not compile.
    Shader(std::string name, std::string vertexSource, std::string fragmentSource,
           std::shared_ptr<GraphicsDevice> device);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    // Index into Properties(), or -1.
    int FindProperty(std::string_view name) const;
    const std::vector<std::string>& Keywords() const { return keywords_; }
    // The bit of a known keyword in a variant mask, or 0.
    std::uint64_t KeywordBit(std::string_view keyword) const;

    // The variant for these keyword bits. One that does not compile is logged and has
    // program 0 (the plain variant always compiles: the constructor checked it).
    const ShaderVariant& Variant(std::uint64_t keywordMask);

private:
    void Parse(std::string_view source);

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::shared_ptr<GraphicsDevice> device_;
    std::vector<ShaderProperty> properties_;
    std::vector<std::string> keywords_;
    std::map<std::uint64_t, ShaderVariant> variants_;
};

}  // namespace Quillane::Host
