/*
 * Turns a vertex and fragment source pair into device programs, one for each keyword mask asked
 * for. The constructor first scans both sources for "// property" and "// keywords" lines, which
 * fix the order of properties_ and keywords_, and then compiles mask 0. Later calls build a mask
 * with KeywordBit and pass it to Variant, which adds the defines, compiles, looks up the uniform
 * locations and caches the result. Both orders must stay fixed after construction, since mask bits
 * and cached locations are indexes into those lists.
 */
#include "host/graphics/Shader.h"

#include "host/Log.h"
#include "host/graphics/GraphicsError.h"

#include <sstream>

namespace Quillane::Host {

namespace {

// The source with the keywords' defines placed right after its "#version" line.
std::string WithDefines(const std::string& source, const std::vector<std::string>& keywords,
                        std::uint64_t mask) {
    // Bit i of the mask stands for keywords[i]: with keywords A, B, C, mask 5 (binary 101) defines
    // A and C.
    std::string defines;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (mask & (std::uint64_t{1} << i)) defines += "#define " + keywords[i] + " 1\n";
    }
    if (defines.empty()) return source;
    const std::size_t lineEnd = source.find('\n');
    // GLSL wants "#version" ahead of other directives, so the defines go in front only when the
    // source has no such first line ended by a newline.
    if (source.rfind("#version", 0) != 0 || lineEnd == std::string::npos) return defines + source;
    return source.substr(0, lineEnd + 1) + defines + source.substr(lineEnd + 1);
}

PropertyType ParseType(const std::string& word, const std::string& shader) {
    if (word == "int") return PropertyType::Int;
    if (word == "float") return PropertyType::Float;
    if (word == "color") return PropertyType::Color;
    if (word == "vector") return PropertyType::Vector;
    if (word == "texture") return PropertyType::Texture;
    throw GraphicsError("shader \"" + shader + "\" declares a property of unknown type \"" + word + "\"");
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource,
               std::shared_ptr<GraphicsDevice> device)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      device_(std::move(device)) {
    // The vertex source is parsed first, so its properties and keywords take the lower indexes,
    // and its default wins when both stages declare the same property.
    Parse(vertexSource_);
    Parse(fragmentSource_);
    // A mask has 64 bits, one for each keyword.
    if (keywords_.size() > 64) throw GraphicsError("shader \"" + name_ + "\" knows more than 64 keywords");
    // Compiling the plain variant here makes a broken shader fail at construction; later
    // Variant(0) calls find it in the cache.
    Variant(0);
}

Shader::~Shader() {
    for (const auto& [mask, variant] : variants_) device_->DestroyProgram(variant.program);
}

void Shader::Parse(std::string_view source) {
    std::istringstream lines{std::string(source)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string slashes;
        std::string kind;
        // The slashes must stand apart from the kind: "// property" is read, "//property" is
        // skipped as an ordinary comment.
        if (!(words >> slashes >> kind) || slashes != "//") continue;
        if (kind == "keywords") {
            for (std::string keyword; words >> keyword;) {
                if (KeywordBit(keyword) == 0) keywords_.push_back(keyword);
            }
        } else if (kind == "property") {
            ShaderProperty property;
            std::string type;
            if (!(words >> type >> property.name)) continue;
            property.type = ParseType(type, name_);
            switch (property.type) {
                case PropertyType::Int:
                    words >> property.intValue;
                    // An int is kept in both forms, so a default of 3 gives intValue 3 and value.x
                    // 3.0.
                    property.value.x = static_cast<float>(property.intValue);
                    break;
                case PropertyType::Float: words >> property.value.x; break;
                case PropertyType::Color:
                case PropertyType::Vector:
                    // Components the line leaves out keep the value the property started with.
                    words >> property.value.x >> property.value.y >> property.value.z >> property.value.w;
                    break;
                case PropertyType::Texture: {
                    std::string which;
                    words >> which;
                    // Any word other than "black", or no word, means white.
                    property.blackTexture = which == "black";
                    break;
                }
            }
            if (FindProperty(property.name) < 0) properties_.push_back(std::move(property));
        }
    }
}

int Shader::FindProperty(std::string_view name) const {
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::uint64_t Shader::KeywordBit(std::string_view keyword) const {
    for (std::size_t i = 0; i < keywords_.size(); ++i) {
        if (keywords_[i] == keyword) return std::uint64_t{1} << i;
    }
    return 0;
}

// The returned reference stays valid while the shader lives, because std::map doesn't move its
// elements when others are added.
const ShaderVariant& Shader::Variant(std::uint64_t keywordMask) {
    if (const auto found = variants_.find(keywordMask); found != variants_.end()) return found->second;
    ShaderVariant variant;
    try {
        variant.program = device_->CreateProgram(WithDefines(vertexSource_, keywords_, keywordMask),
                                                 WithDefines(fragmentSource_, keywords_, keywordMask));
    } catch (const GraphicsError& error) {
        const std::string message = "shader \"" + name_ + "\": " + error.what();
        if (keywordMask == 0) throw GraphicsError(message);
        // Kept as a variant without a program, so a broken keyword set is reported
        // once and then simply not drawn.
        Log::Error(message);
        // The locations stay empty here, so a caller must check for program 0 before indexing
        // them.
        return variants_.emplace(keywordMask, std::move(variant)).first->second;
    }
    variant.matrixLocation = device_->UniformLocation(variant.program, "u_matrix");
    for (const ShaderProperty& property : properties_) {
        // Pushed in properties_ order, so locations[i] belongs to Properties()[i].
        variant.locations.push_back(device_->UniformLocation(variant.program, property.name.c_str()));
    }
    return variants_.emplace(keywordMask, std::move(variant)).first->second;
}

}  // namespace Quillane::Host
