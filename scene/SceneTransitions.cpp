/*
 * Plays transition commands by putting timeline steps on a small set of shared overlays, drawn by
 * a camera of their own. Apply finds a command's handler, which picks an overlay family and calls
 * Schedule; that adds a start, a progress and an end step. The start step captures the scene and
 * claims the overlay, and the later steps touch the overlay only while that claim holds. Captured
 * textures are listed in liveTextures_ until they are released, so BeginCommands can give back
 * those still out.
 */
#include "scene/SceneTransitions.h"

#include <algorithm>
#include <utility>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/graphics/Graphics.h"
#include "resources/TextureResource.h"
#include "runtime/CommandTable.h"
#include "scene/RenderTextureUtil.h"
#include "scene/Scene2D.h"

namespace Quillane::Player {

namespace Cmd = Commands::SceneTransition;

// What one scheduled transition holds from its start step to its end step.
struct SceneTransitions::Running {
    // Taken from Claim in the start step; the later steps compare it with the overlay's current
    // owner.
    std::uint64_t token = 0;
    // The still picture captured at the start, kept until the end step.
    Texture before;
    // The latest picture of the running scene, replaced on each progress call that needs one.
    Texture live;
};

namespace {

// Both arrays are indexed by the numeric value of Family, so their order must match it. The null
// entry is the family whose shader comes from each command.
constexpr const char* overlayShaders[] = {"SceneTransition/Fade", "SceneTransition/Mask",
                                          "SceneTransition/Blend", nullptr};
constexpr const char* overlayNames[] = {"FadeTransition", "MaskTransition", "BlendTransition",
                                        "ShaderTransition"};

// In front of the scene's cameras.
constexpr float overlayCameraDepth = 100;

std::size_t IndexOf(SceneTransitions::Family family) {
    return static_cast<std::size_t>(family);
}

}  // namespace

void SceneTransitions::Awake() {
    Host::GameObject& self = Object();
    Host::Host& host = self.GetHost();
    Host::GameObject& cameraObject = host.CreateObject("OverlayCamera", &self);
    Host::Camera& camera = cameraObject.AddComponent<Host::Camera>();
    // A mask with a single bit set, so this camera draws the overlay layer and no other.
    camera.SetCullingMask(1u << OverlayLayer);
    // Clearing nothing leaves what the scene's cameras drew visible beneath the overlays.
    camera.SetClearFlags(Host::CameraClearFlags::Nothing);
    camera.SetDepth(overlayCameraDepth);
    overlayCamera_ = camera;

    Host::GameObject& root = host.CreateObject("Overlays", &self);
    root_ = root;
    Host::Graphics* graphics = Host::Graphics::Current();
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        Host::GameObject& object = host.CreateObject(overlayNames[i], &root);
        object.SetLayer(OverlayLayer);
        std::shared_ptr<Host::Shader> shader =
            graphics && overlayShaders[i] ? graphics->Shaders().Find(overlayShaders[i]) : nullptr;
        overlays_[i] = object.AddComponent<SceneTransitionOverlay>(std::move(shader));
        // Overlays stay hidden until a start step shows them.
        object.SetActive(false);
    }
}

void SceneTransitions::SetScene(Scene2D* scene) {
    scene_ = scene;
}

// Falls back to the global scene when none was set or the set one is gone.
Scene2D* SceneTransitions::TargetScene() const {
    if (Scene2D* scene = scene_.Get()) return scene;
    return Scene2D::Instance();
}

// Needs Awake to have run and the overlay to still exist, as the handle's result is dereferenced
// without a check.
SceneTransitionOverlay& SceneTransitions::Overlay(Family family) const {
    return *overlays_[IndexOf(family)].Get();
}

// A failed lookup is cached as null too, so a missing name is searched for once and keeps leading
// to the blend fallback.
std::shared_ptr<Host::Shader> SceneTransitions::FindShader(const std::string& name) {
    if (const auto found = shaderCache_.find(name); found != shaderCache_.end()) return found->second;
    Host::Graphics* graphics = Host::Graphics::Current();
    std::shared_ptr<Host::Shader> shader = graphics ? graphics->Shaders().Find(name) : nullptr;
    shaderCache_.emplace(name, shader);
    return shader;
}

void SceneTransitions::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    for (const std::shared_ptr<Command>& command : commands) {
        // The name and empty options must match those in the Mask handler's Get, which asks for
        // this same texture.
        if (const auto* mask = CommandAs<Cmd::Mask>(*command, CommandMatch::Exact))
            registry.Add<TextureResource>(mask->maskTexture, {});
    }
}

// Returns false for a command that has no handler here and leaves the timeline untouched. The cast
// below relies on the table holding transition types alone.
bool SceneTransitions::Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                             IResourceGetter& resources) {
    const Handler* handler = Handlers().Find(*command);
    if (!handler) return false;
    (*handler)(*this, timeline, static_cast<const Cmd::TransitionCommand&>(*command), resources);
    return true;
}

// The seven transitions are leaf classes, each played as itself: exact entries.
const CommandTable<SceneTransitions::Handler>& SceneTransitions::Handlers() {
    static const CommandTable<Handler> table = [] {
        using Self = SceneTransitions&;
        using Transition = const Cmd::TransitionCommand&;
        constexpr CommandMatch exact = CommandMatch::Exact;
        CommandTable<Handler> handlers;
        handlers.On<Cmd::Fade>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            const auto& fade = static_cast<const Cmd::Fade&>(c);
            // Copied out of the command because the start step runs later, from the timeline.
            const Host::Vector4 colour{fade.r, fade.g, fade.b, 1};
            self.Schedule(timeline, fade, Family::Fade,
                          [colour](SceneTransitionOverlay& overlay) { overlay.SetParam("Color", colour); });
        });
        handlers.On<Cmd::Mask>(exact, [](Self self, Timeline& timeline, Transition c,
                                         IResourceGetter& resources) {
            const auto& mask = static_cast<const Cmd::Mask&>(c);
            TextureResource::Texture picture = resources.Get<TextureResource::Texture>(mask.maskTexture, {});
            // A mask whose picture is not available still plays, as a plain blend with the same
            // timing.
            if (!picture) {
                self.Schedule(timeline, mask, Family::Blend, nullptr);
                return;
            }
            const float soft = mask.soft;
            // Capturing the picture by value shares its ownership with the start step, so it lives
            // at least as long as that callback.
            self.Schedule(timeline, mask, Family::Mask, [picture, soft](SceneTransitionOverlay& overlay) {
                overlay.SetTexture("Mask", picture);
                overlay.SetParam("Soft", soft);
            });
        });
        handlers.On<Cmd::Blend>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            self.Schedule(timeline, c, Family::Blend, nullptr);
        });
        handlers.On<Cmd::Shader>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            self.ScheduleShader(timeline, c, static_cast<const Cmd::Shader&>(c).name);
        });
        handlers.On<Cmd::PageCurl>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            self.ScheduleShader(timeline, c, "GL-Transitions/InvertedPageCurl");
        });
        handlers.On<Cmd::WaterDrop>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            self.ScheduleShader(timeline, c, "GL-Transitions/WaterDrop");
        });
        handlers.On<Cmd::Zoom>(exact, [](Self self, Timeline& timeline, Transition c, IResourceGetter&) {
            self.ScheduleShader(timeline, c, "GL-Transitions/SimpleZoom");
        });
        return handlers;
    }();
    return table;
}

void SceneTransitions::ScheduleShader(Timeline& timeline, const Cmd::TransitionCommand& command,
                                      const std::string& shaderName) {
    std::shared_ptr<Host::Shader> shader = FindShader(shaderName);
    // An unknown shader becomes a blend, so the transition keeps its id, times and easing.
    if (!shader) {
        Schedule(timeline, command, Family::Blend, nullptr);
        return;
    }
    // The shader is set in the start step and not now, because shader transitions share one
    // overlay: scheduling a second one ahead would otherwise change the look of the first.
    Schedule(timeline, command, Family::Shader,
             [shader](SceneTransitionOverlay& overlay) { overlay.SetShader(shader, "progress"); });
}

// With startTime 2 and time 0.5, the capture happens at 2, progress runs from 2 to 2.5, and the
// overlay is hidden and the textures released at 2.5. start is run on the overlay once it is
// claimed, and may be null.
void SceneTransitions::Schedule(Timeline& timeline, const Cmd::TransitionCommand& command, Family family,
                                std::function<void(SceneTransitionOverlay&)> start) {
    // Shared by the three callbacks, which pass the token and textures on to one another through
    // it.
    const auto running = std::make_shared<Running>();
    // Handles, not plain pointers, let the callbacks notice that the module or overlay is gone
    // when the timeline fires them.
    const Host::Handle<SceneTransitions> self(this);
    const Host::Handle<SceneTransitionOverlay> overlay = overlays_[IndexOf(family)];
    const bool shaderFamily = family == Family::Shader;

    timeline.AddEvent("", command.startTime, [self, overlay, running, start](float) {
        SceneTransitions* module = self.Get();
        SceneTransitionOverlay* shown = overlay.Get();
        if (!module || !shown) return;
        // A start fired again (a jump back) gives back what the first one took.
        module->ReleaseRT(running->before);
        module->ReleaseRT(running->live);
        // Claiming comes before the other changes: from here an earlier transition on this overlay
        // fails its Owns test and can't disturb it.
        running->token = shown->Claim();
        if (start) start(*shown);
        running->before = module->RenderToTexture();
        shown->SetFromTexture(running->before);
        shown->SetVisible(true);
    });
    timeline.AddLerp(
        command.id, command.startTime, command.time, command.easing,
        [self, overlay, running, shaderFamily](float k) {
            SceneTransitions* module = self.Get();
            SceneTransitionOverlay* shown = overlay.Get();
            if (!module || !shown || !shown->Owns(running->token)) return;
            // Only a shader that declares "_ToTexture" needs the live scene, so other transitions
            // are spared a capture on each progress call.
            if (shaderFamily && shown->HasToTexture()) {
                // Giving back the previous picture first keeps at most one live texture per
                // transition.
                module->ReleaseRT(running->live);
                running->live = module->RenderToTexture();
                shown->SetToTexture(running->live);
            }
            shown->SetProgress(k);
        },
        0);
    timeline.AddEvent("", command.startTime + command.time, [self, overlay, running, shaderFamily](float) {
        SceneTransitions* module = self.Get();
        SceneTransitionOverlay* shown = overlay.Get();
        // If a later transition has claimed the overlay, hiding and clearing are left to it. The
        // releases below don't depend on ownership, since the textures belong to this transition
        // alone.
        if (shown && shown->Owns(running->token)) {
            shown->SetVisible(false);
            // Null puts black in the material, so it no longer refers to the captured texture when
            // that is released below.
            shown->SetFromTexture(nullptr);
            if (shaderFamily) shown->SetToTexture(nullptr);
        }
        if (!module) return;
        module->ReleaseRT(running->before);
        module->ReleaseRT(running->live);
    });
}

// Hides the overlays and gives back the textures still listed, so a transition cut off before its
// end step leaves nothing showing. Callbacks may still hold pointers to those textures; ReleaseRT
// allows for that.
void SceneTransitions::BeginCommands(Timeline&, const CommandList&, IResourceGetter&) {
    if (Host::GameObject* root = root_.Get())
        for (Host::GameObject* child : root->Children()) child->SetActive(false);
    for (const Texture& texture : liveTextures_) RenderTextureUtil::Release(texture);
    liveTextures_.clear();
}

// Gets a screen-sized temporary texture and hands it to the target scene. The result is null
// without graphics, a scene or a texture, and the overlay then shows black.
SceneTransitions::Texture SceneTransitions::RenderToTexture() {
    Host::Graphics* graphics = Host::Graphics::Current();
    Scene2D* scene = TargetScene();
    if (!graphics || !scene) return nullptr;
    Texture texture = RenderTextureUtil::GetTemporary(graphics->ScreenWidth(), graphics->ScreenHeight(), true,
                                                      false, false);
    if (!texture) return nullptr;
    // Listed before use; a texture missing from this list would not be released by ReleaseRT or
    // BeginCommands.
    liveTextures_.push_back(texture);
    scene->SetRenderTexture(texture.get());
    return texture;
}

// Takes the caller's pointer by reference and empties it, so calling it again on the same variable
// does nothing.
void SceneTransitions::ReleaseRT(Texture& texture) {
    if (!texture) return;
    const auto found = std::find(liveTextures_.begin(), liveTextures_.end(), texture);
    // A texture BeginCommands already gave back is not given back twice.
    if (found != liveTextures_.end()) {
        liveTextures_.erase(found);
        RenderTextureUtil::Release(texture);
    }
    // Reset even when the texture was not in the list, so the holder drops its stale pointer.
    texture.reset();
}

}  // namespace Quillane::Player
