#include "host/graphics/ShaderLibrary.h"

#include "host/Log.h"
#include "host/graphics/GraphicsError.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Quillane::Host {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

ShaderLibrary::ShaderLibrary(std::shared_ptr<GraphicsDevice> device)
    : device_(std::move(device)), directory_(DefaultDirectory()) {}

std::string ShaderLibrary::DefaultDirectory() {
    return QUILLANE_SHADER_DIR;
}

void ShaderLibrary::SetDirectory(std::string directory) {
    directory_ = std::move(directory);
    shaders_.clear();
}

bool ShaderLibrary::IsValidName(std::string_view name) {
    bool partStart = true;
    for (char c : name) {
        if (c == '/') {
            if (partStart) return false;
            partStart = true;
        } else if (IsNameCharacter(c)) {
            partStart = false;
        } else {
            return false;
        }
    }
    return !partStart;
}

std::shared_ptr<Shader> ShaderLibrary::Find(std::string_view name) {
    if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;
    std::string key(name);
    std::shared_ptr<Shader> shader = Load(key);
    shaders_.emplace(std::move(key), shader);
    return shader;
}

std::shared_ptr<Shader> ShaderLibrary::Load(const std::string& name) {
    if (!IsValidName(name)) {
        Log::Warning("Shader name \"" + name + "\" refused: only letters, digits, '_' and '/' between parts");
        return nullptr;
    }
    const std::string base = directory_ + "/" + name;
    const std::optional<std::string> fragment = ReadFile(base + ".frag.glsl");
    if (!fragment) {
        Log::Warning("Shader \"" + name + "\" not found in " + directory_);
        return nullptr;
    }
    std::optional<std::string> vertex = ReadFile(base + ".vert.glsl");
    if (!vertex) vertex = ReadFile(directory_ + "/Sprite.vert.glsl");
    if (!vertex) {
        Log::Error("Shader \"" + name + "\" has no vertex stage and " + directory_ +
                   "/Sprite.vert.glsl is missing");
        return nullptr;
    }
    try {
        return std::make_shared<Shader>(name, *vertex, *fragment, device_);
    } catch (const GraphicsError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace Quillane::Host
