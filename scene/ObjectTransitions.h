#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/Vector.h"
#include "host/graphics/Material.h"
#include "host/graphics/Shader.h"

namespace Quillane::Player {

class Scene2D;
class SceneObject;

// The ObjectTransition command: an object comes in or goes out over a time, by moving
// its root (Flip, the Pops) or by a shader drawn on an imposter (fade, blur, wipes). A
// transition shader that is missing, or a type we do not know, fades.
class ObjectTransitions {
public:
    static void Install(Scene2D& scene);

    // The transform kinds' steps at effect progress p (0 hidden, 1 shown).
    static void Flip(SceneObject& object, float p);
    static void PopObject(const Scene2D& scene, SceneObject& object, Host::Vector2 direction,
                          Host::Vector2 margin);

    // A material of the named shader from the scene's cache (misses kept too), or null.
    std::shared_ptr<Host::Material> CreateMaterial(const std::string& shaderName);

private:
    std::map<std::string, std::shared_ptr<Host::Shader>, std::less<>> shaders_;
};

}  // namespace Quillane::Player
