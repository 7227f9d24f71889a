/*
 * Keeps the scene's objects, layers, cameras and descriptions and connects them to the engine.
 * Awake makes the cameras and installs the command handlers; the static setters then load layers
 * and descriptions, and Apply refuses commands until both are present. Each frame UpdateModule
 * refits the layers if the screen size changed and then updates the objects, while OnInput turns a
 * tap into a jump. The statics reach the scene, the canvas size and the node ids through the
 * shared globals.
 */
#include "scene/Scene2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/graphics/Graphics.h"
#include "runtime/Engine.h"
#include "scene/CameraCommands.h"
#include "scene/LiveUpdate.h"
#include "scene/ObjectCommands.h"
#include "scene/ObjectTransitions.h"
#include "scene/Scene2DState.h"
#include "scene/VideoCommand.h"
#include "scene/particles/ParticlesCommand.h"

namespace Quillane::Player {

namespace {

// The scene's camera sits on the view axis, far enough back that every layer (each one
// object count of spacings deep) lies in front of it.
constexpr float CameraDistance = 100.0f;
constexpr float CameraFar = 100000.0f;

}  // namespace

Scene2D::Scene2D() {
    Scene2DGlobals& globals = Scene2DGlobals::Current();
    // The first scene becomes the instance; another one made while it is there does not replace
    // it.
    if (!globals.instance) globals.instance = Host::Handle<Scene2D>(this);
    VideoCommand::Register(*this);
    ParticlesCommand::Register(*this);
}

Scene2D::~Scene2D() = default;

Scene2D* Scene2D::Instance() {
    return Scene2DGlobals::Current().instance.Get();
}

void Scene2D::Awake() {
    // What the editor would set up: the parent of the layer roots at the origin, and the
    // cameras looking along +z from the view axis.
    Host::GameObject& self = Object();
    Host::Host& host = self.GetHost();
    Host::GameObject& root = host.CreateObject("root", &self);
    root.SetLayer(self.Layer());
    root_ = root;

    const auto makeCamera = [&](const char* name, std::uint32_t mask, bool enabled) -> Host::Camera& {
        Host::GameObject& object = host.CreateObject(name, &self);
        object.GetTransform().SetLocalPosition({0, 0, -CameraDistance});
        Host::Camera& camera = object.AddComponent<Host::Camera>();
        camera.SetCullingMask(mask);
        camera.SetClipPlanes(0.01f, CameraFar);
        camera.SetEnabled(enabled);
        return camera;
    };
    // One bit for the scene's own layer: layer 5 gives the mask 32.
    const std::uint32_t sceneMask = 1u << static_cast<unsigned>(self.Layer());
    mainCamera_ = makeCamera("MainCamera", sceneMask, true);
    // Sees only the imposter layer, which keeps imposters and scene objects out of each other's
    // pictures unless the scene itself is on that layer. The clear background leaves uncovered
    // pixels transparent.
    Host::Camera& imposter = makeCamera("ImposterCamera", 1u << ImposterLayer, false);
    imposter.SetBackgroundColor(Host::Color::Clear());
    imposterCamera_ = imposter;
    // The same view as the main camera, but disabled: SetRenderTexture calls Render on it when a
    // picture is wanted.
    sceneRenderCamera_ = makeCamera("SceneRenderCamera", sceneMask, false);

    ObjectCommands::Install(*this);
    ObjectTransitions::Install(*this);
    LiveUpdate::Install(*this);
    CameraCommands::Install(*this, std::make_shared<MersenneRandom>());
}

// For the setters that cannot work without a scene. The coordinate and canvas statics do not use
// it and fall back to plain values instead.
Scene2D& Scene2D::RequireInstance(const char* what) {
    Scene2D* scene = Instance();
    if (!scene) throw std::logic_error(std::string(what) + " needs a Scene2D module");
    return *scene;
}

// --- Statics -------------------------------------------------------------------------

void Scene2D::SetCanvasSize(std::int32_t width, std::int32_t height) {
    Scene2DGlobals& globals = Scene2DGlobals::Current();
    globals.canvasWidth = width;
    globals.canvasHeight = height;
    // Without a scene the size is only stored; layers built later are fitted with it.
    if (Scene2D* scene = Instance()) scene->FitLayers();
}

void Scene2D::SetLayerDescriptions(std::optional<LayerDescriptions> layers) {
    RequireInstance("SetLayerDescriptions").BuildLayers(layers);
}

void Scene2D::SetDescriptions(const std::optional<NodeDescriptions>& descriptions, Callback onDone) {
    Scene2D& scene = RequireInstance("SetDescriptions");
    // No list and an empty list differ: without a list there is no table and Apply refuses
    // commands, while an empty list still gives a table.
    if (!descriptions) {
        scene.descriptions_.reset();
    } else {
        // A new table is filled instead of changing the old one, because a saved state may share
        // the old one. Null entries are skipped, and of two descriptions with the same id the
        // later wins.
        auto table = std::make_shared<DescriptionTable>();
        for (const auto& description : *descriptions)
            if (description) (*table)[description->id] = description;
        scene.descriptions_ = std::move(table);
    }
    if (scene.objects_ && !scene.objects_->empty()) {
        if (scene.liveUpdate_) {
            // The live update takes over the callback, hence the return: the call at the end must
            // not run for a callback already moved away.
            scene.liveUpdate_(std::move(onDone));
            return;
        }
        // Without a live update the shown trees stay as built (their descriptions are
        // held by the objects); the node ids they use stay valid.
    } else {
        // Cleared only when there are no objects. Nodes keep their index, and after a clear the
        // same number could be given to a different id.
        Scene2DGlobals::Current().ids.Clear();
    }
    if (onDone) onDone();
}

Host::Vector2 Scene2D::ScreenToWorld(Host::Vector2 screen) {
    const Scene2D* scene = Instance();
    const Host::Camera* camera = scene ? scene->MainCamera() : nullptr;
    if (!camera) return screen;
    const Host::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

std::int32_t Scene2D::InternId(std::string_view id, bool add) {
    return Scene2DGlobals::Current().ids.Intern(id, add);
}

std::int32_t Scene2D::CanvasWidth() {
    return Scene2DGlobals::Current().canvasWidth;
}

std::int32_t Scene2D::CanvasHeight() {
    return Scene2DGlobals::Current().canvasHeight;
}

// Blends each channel between its grey value and itself: 0 gives grey, 1 leaves the colour
// unchanged. Red (1, 0, 0) at 0.5 has grey 0.299 and becomes about (0.65, 0.15, 0.15). Alpha moves
// towards 1 as saturation falls, so 0 is opaque.
Host::Color Scene2D::Saturate(Host::Color colour, float saturation) {
    const float grey = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    return {grey + (colour.r - grey) * saturation, grey + (colour.g - grey) * saturation,
            grey + (colour.b - grey) * saturation, 1 + (colour.a - 1) * saturation};
}

// --- Layers --------------------------------------------------------------------------

void Scene2D::BuildLayers(const std::optional<LayerDescriptions>& layers) {
    // Takes the old scene down before building: objects first, then layers, then the camera node.
    // Each destroy has its own try, so one failure is logged and the rest still go.
    if (objects_) {
        for (auto& [id, object] : *objects_) {
            try {
                object->Destroy();
            } catch (const std::exception& error) {
                Host::Log::Error("scene object " + id + " failed to go: " + error.what());
            }
        }
        objects_->clear();
    }
    for (const auto& layer : layers_) {
        try {
            layer->Destroy();
        } catch (const std::exception& error) {
            Host::Log::Error("scene layer " + layer->Name() + " failed to go: " + error.what());
        }
    }
    layers_.clear();
    layerDescriptions_ = layers;
    if (cameraNode_) cameraNode_->Destroy();
    // A new node starts without the view and the layer influences of the previous scene.
    cameraNode_ = std::make_unique<CameraNode>(layers_);
    if (!layers) return;

    Host::GameObject* parent = root_.Get();
    for (const auto& description : *layers) {
        if (!description || description->name.empty() || !parent) continue;
        layers_.push_back(std::make_unique<SceneLayer>(description->name, mainCamera_.Get(), *parent));
        // An influence within 0.01 of 1, such as 1.005, counts as 1 and is not entered.
        if (std::fabs(description->influence - 1.0f) > 0.01f)
            cameraNode_->SetInfluence(description->name, description->influence);
    }
    FitLayers();
}

void Scene2D::FitLayers() {
    if (CanvasHeight() == 0) return;
    for (const auto& layer : layers_) layer->Fit();
}

// With duplicate names the first layer wins; an unknown name gives null.
SceneLayer* Scene2D::FindLayer(std::string_view name) const {
    for (const auto& layer : layers_)
        if (layer->Name() == name) return layer.get();
    return nullptr;
}

Host::Vector2 Scene2D::ScreenToCanvas(Host::Vector2 screen) const {
    const std::int32_t height = CanvasHeight();
    for (const auto& layer : layers_) {
        const Host::Camera* camera = layer->GetCamera();
        if (!camera) continue;
        // Without a canvas the layers are not fitted either: nothing to invert.
        if (height == 0) return screen;
        const Host::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        // World units per canvas unit. With a canvas of 1280 × 720 and an orthographic size of 3.6
        // it is 0.01, so world (0, 0) is canvas (640, 360) and world x = 1 is canvas x = 740.
        const float s = 2 * camera->OrthographicSize() / static_cast<float>(height);
        return {world.x / s + static_cast<float>(CanvasWidth()) / 2,
                world.y / s + static_cast<float>(height) / 2};
    }
    return screen;
}

void Scene2D::SetCamera(Host::Vector2 offset, float zoom) {
    // Written as a negation so that a NaN zoom is rejected along with zero and negative ones.
    if (!(zoom > 0) || !cameraNode_) return;
    const auto w = static_cast<float>(CanvasWidth());
    const auto h = static_cast<float>(CanvasHeight());
    // Zooms about the canvas centre: at width 1280, zoom 2 and no offset, x is -640, and the
    // centre 640 lands on 640 × 2 - 640 = 640. An offset of 100 moves x to -840.
    cameraNode_->SetPosition((1 - zoom) / 2 * w - offset.x * zoom, (1 - zoom) / 2 * h - offset.y * zoom);
    cameraNode_->SetScale(zoom);
}

// Records the size the layers are fitted for; UpdateModule compares against it to decide whether
// to fit again.
void Scene2D::Refit(int width, int height) {
    fittedWidth_ = width;
    fittedHeight_ = height;
    FitLayers();
}

// --- Module --------------------------------------------------------------------------

void Scene2D::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    // Objects are prepared before the added collectors run, so a collector can rely on that having
    // happened.
    PrepareObjects(commands, &registry);
    for (const ResourceCollector& collector : collectors_) collector(commands, registry);
}

bool Scene2D::Apply(Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& resources) {
    // Noted before the checks, so it is up to date even when the command is refused.
    lastResources_ = &resources;
    if (!layerDescriptions_ || !descriptions_ || !command) return false;
    const CommandHandler* handler = handlers_.Find(*command);
    return handler && (*handler)(timeline, command, resources);
}

IResourceGetter* Scene2D::LastResources() const {
    const Engine* engine = Engine::Instance();
    if (!engine || !lastResources_) return nullptr;
    // The engine frees a state's set once the next one is on screen: only the set it
    // still shows is safe to use.
    const IResourceGetter* current = engine->Resources().get();
    return current == lastResources_ ? lastResources_ : nullptr;
}

void Scene2D::SetCommandHandler(const TypeInfo& commandClass, CommandMatch match, CommandHandler handler) {
    handlers_.On(commandClass, match, std::move(handler));
}

void Scene2D::AddResourceCollector(ResourceCollector collector) {
    collectors_.push_back(std::move(collector));
}

void Scene2D::UpdateModule(Timeline&, float dt) {
    int width = 0;
    int height = 0;
    // The screen size comes from the graphics, or from the host's input when there are none; with
    // neither it is 0 × 0.
    if (const Host::Graphics* graphics = Host::Graphics::Current()) {
        width = graphics->ScreenWidth();
        height = graphics->ScreenHeight();
    } else if (const Host::Host* host = Host::Host::Current()) {
        width = host->GetInput().ScreenWidth();
        height = host->GetInput().ScreenHeight();
    }
    // Done before the objects update, so that they work with layers fitted to the current size.
    if (width != fittedWidth_ || height != fittedHeight_) Refit(width, height);

    if (!objects_) return;
    // By index: an update may add or remove objects.
    for (std::size_t i = 0; i < objects_->size(); ++i) {
        // Looked up again on each turn, and the size is read again too; an iterator kept across an
        // update could be invalid after an insertion or removal.
        SceneObject& object = *(objects_->begin() + static_cast<std::ptrdiff_t>(i))->second;
        try {
            object.Update(dt);
        } catch (const std::exception& error) {
            // One object's failure must not stop the others; it is reported once.
            if (!object.updateFailureLogged) {
                object.updateFailureLogged = true;
                Host::Log::Error("scene object " + object.Id() + " failed to update: " + error.what());
            }
        }
    }
}

int Scene2D::RenderOrder() {
    const Host::Camera* camera = MainCamera();
    // The conversion drops the fraction: a depth of 1.9 gives 1.
    return camera ? static_cast<int>(camera->Depth()) : 0;
}

void Scene2D::SetRenderTexture(Host::RenderTexture* texture) {
    Host::Camera* camera = SceneRenderCamera();
    if (!texture || !camera) return;
    const bool resize = texture->Width() != fittedWidth_ || texture->Height() != fittedHeight_;
    // Saved before Refit overwrites them, so the layers can be fitted back to the screen after the
    // render.
    const int screenWidth = fittedWidth_;
    const int screenHeight = fittedHeight_;
    if (resize) Refit(texture->Width(), texture->Height());
    // The caller owns the texture; the camera holds it only for this one render.
    camera->SetTargetTexture(
        std::shared_ptr<Host::RenderTexture>(std::shared_ptr<Host::RenderTexture>(), texture));
    camera->Render();
    // Detached at once, because the pointer above does not keep the texture alive.
    camera->SetTargetTexture(nullptr);
    if (resize) Refit(screenWidth, screenHeight);
}

std::unique_ptr<ModuleState> Scene2D::SaveState() {
    // The state shares the description table and does not copy it; objects and layers are not
    // handed to it.
    return std::make_unique<Scene2DState>(descriptions_);
}

void Scene2D::RestoreState(const ModuleState& state) {
    // A state of another class is ignored and leaves the descriptions as they are.
    if (const auto* saved = dynamic_cast<const Scene2DState*>(&state)) descriptions_ = saved->descriptions;
}

bool Scene2D::OnInput(float x, float y, int, int) {
    if (!objects_) return false;
    const Host::Camera* camera = MainCamera();
    if (!camera) return false;
    const Host::Vector3 world = camera->ScreenToWorldPoint({x, y, 0});
    // Front-most first, so the object the reader sees on top takes the tap.
    std::vector<SceneObject*> candidates;
    // Objects without a nextId are left out, so they do not block a tap meant for one behind them.
    for (auto& [id, object] : *objects_)
        if (object->IsShown() && !object->nextId.empty()) candidates.push_back(object.get());
    // Higher draw order comes first; the stable sort keeps the table's order among equals.
    std::stable_sort(candidates.begin(), candidates.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->drawOrder_ > b->drawOrder_;
    });
    for (SceneObject* object : candidates) {
        bool hit = false;
        try {
            hit = object->Root().HitTest({world.x, world.y});
        } catch (const std::exception& error) {
            // A failed test counts as a miss, and the next object still gets its chance.
            Host::Log::Warning("hit test of scene object " + object->Id() + " failed: " + error.what());
        }
        if (!hit) continue;
        // Taken out before the jump, so one arming gives one jump and the object is not needed
        // once Jump runs. The clear is required because a moved-from string has no guaranteed
        // content.
        const std::string next = std::move(object->nextId);
        object->nextId.clear();
        Engine::Jump(next, true, nullptr);
        return true;
    }
    return false;
}

}  // namespace Quillane::Player
