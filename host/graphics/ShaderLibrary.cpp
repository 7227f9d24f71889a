/*
 * Finds shaders by name, reading and assembling their sources from one folder. Find answers from
 * the cache or calls Load, which checks the name, reads the fragment source, expands its includes,
 * picks a vertex stage and builds the Shader. Failures come back as null and are cached like
 * successes, so a failed name is tried again only after SetDirectory empties the cache.
 */
#include "host/graphics/ShaderLibrary.h"

#include "host/AsciiText.h"
#include "host/Log.h"
#include "host/graphics/GraphicsError.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Quillane::Host {

namespace {

// An empty file gives an empty string; none means the file couldn't be opened.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsNameCharacter(char c) {
    return IsAsciiLetterOrDigit(c) || c == '_';
}

// The shared vertex stage a fragment source names in a line "// vertex <Name>", or none.
std::optional<std::string> NamedVertexStage(const std::string& fragment) {
    constexpr std::string_view marker = "// vertex ";
    // The first match counts, wherever it stands in the text, and the name ends at a space or line
    // end.
    const std::size_t at = fragment.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t begin = at + marker.size();
    const std::size_t end = fragment.find_first_of(" \r\n", begin);
    return fragment.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The source with each line "// include <Name>" replaced by the text of "<Name>.glsl"
// (one level deep); none when a named part is refused or missing.
std::optional<std::string> ExpandIncludes(const std::string& directory, const std::string& source) {
    constexpr std::string_view marker = "// include ";
    std::string out;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        const std::string_view line(source.data() + start, end - start);
        if (line.starts_with(marker)) {
            // The name is the whole rest of the line, so even a trailing space makes it invalid.
            const std::string part(line.substr(marker.size()));
            if (!ShaderLibrary::IsValidName(part)) return std::nullopt;
            const std::optional<std::string> text = ReadFile(directory + "/" + part + ".glsl");
            if (!text) return std::nullopt;
            // The text is added as it stands: include lines inside the part are not expanded.
            out += *text;
        } else {
            out.append(line);
        }
        // A newline follows each line or part, so a part whose file lacks a final newline can't
        // run into the next line.
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

ShaderLibrary::ShaderLibrary(std::shared_ptr<GraphicsDevice> device)
    : device_(std::move(device)), directory_(DefaultDirectory()) {}

std::string ShaderLibrary::DefaultDirectory() {
    return QUILLANE_SHADER_DIR;
}

void ShaderLibrary::SetDirectory(std::string directory) {
    directory_ = std::move(directory);
    // Cached shaders, and cached failures, belong to the old folder. Shaders still held elsewhere
    // live on through their shared_ptr.
    shaders_.clear();
}

// partStart is true while the current part has no character yet. That refuses "", "/a", "a//b",
// "a/" and "-a", while "a/b-c" passes; a dot is refused anywhere, and ".." with it.
bool ShaderLibrary::IsValidName(std::string_view name) {
    bool partStart = true;
    for (char c : name) {
        if (c == '/') {
            if (partStart) return false;
            partStart = true;
        } else if (IsNameCharacter(c) || (c == '-' && !partStart)) {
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
    // Stored even when null, which is what keeps a bad name from being read and logged again on
    // the next Find.
    shaders_.emplace(std::move(key), shader);
    return shader;
}

std::shared_ptr<Shader> ShaderLibrary::Load(const std::string& name) {
    if (!IsValidName(name)) {
        Log::Warning("Shader name \"" + name +
                     "\" refused: only letters, digits, '_', '-' and '/' between parts");
        return nullptr;
    }
    const std::string base = directory_ + "/" + name;
    const std::optional<std::string> stored = ReadFile(base + ".frag.glsl");
    if (!stored) {
        Log::Warning("Shader \"" + name + "\" not found in " + directory_);
        return nullptr;
    }
    const std::optional<std::string> fragment = ExpandIncludes(directory_, *stored);
    if (!fragment) {
        Log::Error("Shader \"" + name + "\" includes a part that is not in " + directory_);
        return nullptr;
    }
    std::optional<std::string> vertex = ReadFile(base + ".vert.glsl");
    // The search runs on the expanded text, so an included part can name the vertex stage too.
    const std::string shared = NamedVertexStage(*fragment).value_or("Sprite");
    // The name comes from file text, so it passes the same check as a shader name before it
    // becomes a path. The shader's own vertex file, if there is one, wins.
    if (!vertex && IsValidName(shared)) vertex = ReadFile(directory_ + "/" + shared + ".vert.glsl");
    if (!vertex) {
        Log::Error("Shader \"" + name + "\" has no vertex stage and " + directory_ + "/" + shared +
                   ".vert.glsl is missing");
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
