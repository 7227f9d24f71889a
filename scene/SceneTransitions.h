#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Handle.h"
#include "host/graphics/Camera.h"
#include "host/graphics/RenderTexture.h"
#include "host/graphics/Shader.h"
#include "runtime/CommandTable.h"
#include "runtime/ModuleComponent.h"
#include "runtime/commands/SceneTransitionCommands.h"
#include "scene/SceneTransitionOverlay.h"

namespace Quillane::Player {

class Scene2D;

// The story module of full-screen transitions: at a command's start the scene's picture
// is captured into a temporary texture and shown still on an overlay in front of it;
// over the command's time an eased progress uncovers the live scene; at the end the
// overlay hides and the texture goes back to the pool.
//
// Four overlays, one per family: fade (through a colour), mask (through a picture),
// blend, and shader (PageCurl, WaterDrop, Zoom and Shader, by shader name). Shader names
// are looked up once each in our own shader folder, misses too; a missing shader or mask
// picture plays as a blend. An overlay camera in front of the scene's draws the overlays.
class SceneTransitions final : public ModuleComponent {
public:
    using Texture = std::shared_ptr<Host::RenderTexture>;
    enum class Family { Fade, Mask, Blend, Shader };
    // The engine layer of the overlays, which only the overlay camera draws.
    static constexpr int OverlayLayer = 29;

    // The scene whose picture is captured; the scene instance when not set.
    void SetScene(Scene2D* scene);

    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override;
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;

    SceneTransitionOverlay& Overlay(Family family) const;
    // The textures taken and not yet given back.
    const std::vector<Texture>& LiveTextures() const { return liveTextures_; }
    // The shader of that name from the cache, looked up on a miss (and kept, also none).
    std::shared_ptr<Host::Shader> FindShader(const std::string& name);
    Host::Camera* OverlayCamera() const { return overlayCamera_.Get(); }

    // A temporary texture of the screen's size with the scene rendered into it, listed
    // as live; none without graphics or a scene.
    Texture RenderToTexture();
    // Gives back a texture this module lent and clears the reference; other and empty
    // references are left alone.
    void ReleaseRT(Texture& texture);

protected:
    void Awake() override;

private:
    struct Running;
    using Handler = void (*)(SceneTransitions& self, Timeline& timeline,
                             const Commands::SceneTransition::TransitionCommand& command,
                             IResourceGetter& resources);
    static const CommandTable<Handler>& Handlers();
    void Schedule(Timeline& timeline, const Commands::SceneTransition::TransitionCommand& command,
                  Family family, std::function<void(SceneTransitionOverlay&)> start);
    void ScheduleShader(Timeline& timeline, const Commands::SceneTransition::TransitionCommand& command,
                        const std::string& shaderName);
    Scene2D* TargetScene() const;

    Host::Handle<Scene2D> scene_;
    Host::Handle<Host::GameObject> root_;
    std::array<Host::Handle<SceneTransitionOverlay>, 4> overlays_;
    Host::Handle<Host::Camera> overlayCamera_;
    std::map<std::string, std::shared_ptr<Host::Shader>, std::less<>> shaderCache_;
    std::vector<Texture> liveTextures_;
};

}  // namespace Quillane::Player
