#pragma once

#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Shader.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Host {

// Our shaders by name, read from the shader folder: "<name>.frag.glsl" with
// "<name>.vert.glsl", or, when the shader has no vertex stage of its own, the shared one
// its fragment source names in a line "// vertex <Name>" (else "Sprite.vert.glsl"). A
// line "// include <Name>" of a fragment source stands for the text of "<Name>.glsl".
// Names are letters, digits, '_' and '-' (not first) in parts between '/'; anything
// else (a name from story data with "..", say) is refused, so no file outside the folder
// is ever read. A name that is refused, missing or does not compile is logged once and
// stays none.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::shared_ptr<GraphicsDevice> device);

    // The folder compiled in: the repository's host/shaders.
    static std::string DefaultDirectory();
    void SetDirectory(std::string directory);
    const std::string& Directory() const { return directory_; }

    std::shared_ptr<Shader> Find(std::string_view name);
    static bool IsValidName(std::string_view name);

private:
    std::shared_ptr<Shader> Load(const std::string& name);

    std::shared_ptr<GraphicsDevice> device_;
    std::string directory_;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
};

}  // namespace Quillane::Host
