#pragma once

// The 2D scene of a chapter: layers fitted to the camera, the camera node that moves
// them, the node descriptions of the scene data, and the scene objects by object id.
//
// Entry points for the parts built on it:
// - Object commands: register a handler per command class with SetCommandHandler (exact
//   class, or derived ones too); Apply calls it with the state's timeline and resources. Awake installs those
//   of ObjectCommands and CameraCommands. Steps find their object with FindObject, drive its fields
//   (moveOrigin, variables, description, nextId) and its root (SetPosition and SetScale in canvas units,
//   SetZ, SetFlip, ResetTransform, Show, SetVariables, Animate), and change the rest through the
//   operations: BuildObject and RebuildObject (the tree, its depths and colours), BringToFront,
//   TintObject and TintObjectStep. AddObject makes an object outside the prepared set (particles,
//   videos); FindDescription gives a description or none (a MissingDescription stands in).
// - Camera: GetCameraNode (SetInfluence, Shake, placement), SetCamera, cameraTarget,
//   Layers() with TintLayer and TintLayerStep, and CanvasWidth/Height.
// - Transitions: MainCamera, ImposterRenderCamera (it sees only ImposterLayer),
//   SceneRenderCamera, SceneObject::imposter, ObjectZSpacing.
// - Node kinds: a factory component (NodeFactoryComponent) per description class; the
//   factory's Preload registers files, Create attaches a node to the parent group and
//   asks it for its layer transform (GetOrAdd). CollectResources also runs the
//   collectors added with AddResourceCollector.
// - Live update: SetLiveUpdateHandler takes over SetDescriptions while objects exist.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/Color.h"
#include "host/Handle.h"
#include "host/Vector.h"
#include "host/graphics/Camera.h"
#include "resources/binary/OrderedMap.h"
#include "runtime/CommandTable.h"
#include "runtime/InputHandler.h"
#include "runtime/ModuleComponent.h"
#include "runtime/RenderTargetModule.h"
#include "runtime/StatefulModule.h"
#include "scene/CameraNode.h"
#include "scene/DescriptionTable.h"
#include "scene/LayerDescription.h"
#include "scene/Placement.h"
#include "scene/PreparedObject.h"
#include "scene/Scene2DGlobals.h"
#include "scene/SceneLayer.h"
#include "scene/SceneObject.h"

namespace Quillane::Player {

class Scene2D final : public ModuleComponent,
                      public InputHandler,
                      public RenderTargetModule,
                      public StatefulModule {
public:
    using Callback = std::function<void()>;
    using LayerDescriptions = std::vector<std::shared_ptr<LayerDescription>>;
    using NodeDescriptions = std::vector<std::shared_ptr<Scene2DNodes::NodeDescription>>;
    using ObjectMap = OrderedMap<std::string, std::unique_ptr<SceneObject>>;
    using PreparedMap = OrderedMap<std::string, PreparedObject>;
    using CommandHandler = std::function<bool(Timeline& timeline, const std::shared_ptr<Command>& command,
                                              IResourceGetter& resources)>;
    using ResourceCollector = std::function<void(const CommandList& commands, IResourceRegistry& registry)>;
    using LiveUpdateHandler = std::function<void(Callback onDone)>;

    // The engine layer that only the imposter camera renders.
    static constexpr int ImposterLayer = 30;

    // The first scene made while there is none becomes the instance.
    Scene2D();
    ~Scene2D() override;

    static Scene2D* Instance();

    // --- Starting a story, in this order ----------------------------------------------
    // Canvas size in canvas units; refits the layers.
    static void SetCanvasSize(std::int32_t width, std::int32_t height);
    // Rebuilds the layers and the camera node; every object goes.
    static void SetLayerDescriptions(std::optional<LayerDescriptions> layers);
    // The new description table (none: no table); with objects shown the live update
    // brings them to it, otherwise the node id table starts afresh. onDone runs after.
    static void SetDescriptions(const std::optional<NodeDescriptions>& descriptions, Callback onDone);

    // Screen pixels (origin bottom left) to world through the main camera.
    static Host::Vector2 ScreenToWorld(Host::Vector2 screen);
    static std::int32_t InternId(std::string_view id, bool add);
    static std::int32_t CanvasWidth();
    static std::int32_t CanvasHeight();
    // The unclamped blend from the colour's grey (0.299 r + 0.587 g + 0.114 b, alpha 1)
    // to the colour by saturation.
    static Host::Color Saturate(Host::Color colour, float saturation);
    template <class D>
    static void RegisterFactory(Scene2DNodes::INodeFactory& factory) {
        Scene2DGlobals::Current().factories.Register(typeid(D), factory);
    }
    template <class D>
    static void UnregisterFactory(const Scene2DNodes::INodeFactory& factory) {
        Scene2DGlobals::Current().factories.Unregister(typeid(D), factory);
    }

    // --- Module ---------------------------------------------------------------------
    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override;
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;
    void UpdateModule(Timeline& timeline, float dt) override;

    int RenderOrder() override;
    // Renders the scene once into texture, fitted to its size, then back to the screen.
    void SetRenderTexture(Host::RenderTexture* texture) override;
    void SetRenderVisible(bool visible) override { SetActive(visible); }

    std::unique_ptr<ModuleState> SaveState() override;
    void RestoreState(const ModuleState& state) override;

    bool IsBlockingInput() override { return false; }
    // A tap on a shown clickable object, front-most first, jumps to its next id (once).
    bool OnInput(float x, float y, int screenWidth, int screenHeight) override;

    // --- Building blocks --------------------------------------------------------------
    SceneObject* FindObject(std::string_view objectId, std::string_view unused = {}) const;
    std::shared_ptr<Scene2DNodes::NodeDescription> FindDescription(const std::string& id) const;
    // Registers the files of the description's tree for these variables (with a
    // registry) and notes its node ids (with usedIds).
    void Preload(IResourceRegistry* registry, std::set<std::int32_t>* usedIds,
                 const std::shared_ptr<Scene2DNodes::NodeDescription>& description,
                 const VariableTable& variables);
    // Builds the description's node under parent, reusing a child of the same id, and the
    // children chosen for the variables; groups hide the children no longer chosen.
    void BuildNode(IResourceGetter& resources,
                   const std::shared_ptr<Scene2DNodes::NodeDescription>& description,
                   Scene2DNodes::TransformNodeInstance& parent, const VariableTable& variables);
    // The objects a state's commands add; none without layer descriptions or a table.
    std::optional<PreparedMap> PrepareObjects(const CommandList& commands, IResourceRegistry* registry);
    // Layer depths, then object depths by draw order (the rank is written back).
    void UpdateDrawOrder();
    // Spreads the object's drawing leaves over one spacing, later ones in front.
    static void UpdateZORder(Scene2DNodes::TransformNodeInstance& root, float spacing);
    void ApplyColor(const SceneLayer& layer, SceneObject& object);
    void ApplyColor(const SceneLayer& layer);
    void ApplyColor(SceneObject& object);
    void BuildLayers(const std::optional<LayerDescriptions>& layers);
    void FitLayers();
    // Screen pixels to canvas units (the inverse of the fit; camera moves play no part).
    Host::Vector2 ScreenToCanvas(Host::Vector2 screen) const;
    // The view offset from the canvas centre and the zoom; nothing for a zoom not above 0.
    void SetCamera(Host::Vector2 offset, float zoom);

    // --- Operations on objects and layers ---------------------------------------------
    // Draws the object in front of every other: draw order := the object count, then
    // UpdateDrawOrder (the ranks are written back, so the count is above every other's).
    void BringToFront(SceneObject& object);
    // BuildNode of the description under the object's root for these variables, then
    // UpdateZORder of the root with the object spacing.
    void BuildObject(IResourceGetter& resources, SceneObject& object,
                     const std::shared_ptr<Scene2DNodes::NodeDescription>& description,
                     const VariableTable& variables);
    // BuildObject of the object's own description and variables, then its colour in every layer.
    void RebuildObject(IResourceGetter& resources, SceneObject& object);
    // The colour and saturation with their bases at once, shown in every layer.
    void TintObject(SceneObject& object, Host::Color colour, float saturation);
    // One step of a timed change from the bases towards the targets, shown in every layer.
    void TintObjectStep(SceneObject& object, Host::Color colour, float saturation, float t);
    // The same for a layer, shown on every object.
    void TintLayer(SceneLayer& layer, Host::Color colour, float saturation);
    void TintLayerStep(SceneLayer& layer, Host::Color colour, float saturation, float t);

    // --- For the parts built on the scene ----------------------------------------------
    void SetCommandHandler(const TypeInfo& commandClass, CommandMatch match, CommandHandler handler);
    void AddResourceCollector(ResourceCollector collector);
    void SetLiveUpdateHandler(LiveUpdateHandler handler) { liveUpdate_ = std::move(handler); }

    // None while there is no objects map (before the first state).
    ObjectMap* Objects() { return objects_ ? &*objects_ : nullptr; }
    std::int32_t ObjectCount() const { return objects_ ? static_cast<std::int32_t>(objects_->size()) : 0; }
    // A new shown object outside the prepared set (nullptr while there is no map, or
    // the object that already has the id).
    SceneObject* AddObject(const std::string& objectId);
    CameraNode* GetCameraNode() const { return cameraNode_.get(); }
    const std::vector<std::unique_ptr<SceneLayer>>& Layers() const { return layers_; }
    SceneLayer* FindLayer(std::string_view name) const;
    const std::shared_ptr<DescriptionTable>& Descriptions() const { return descriptions_; }
    // The resources of the last Apply while they are still the engine's (else none).
    IResourceGetter* LastResources() const;
    float ObjectZSpacing() const { return objectZSpacing_; }
    void SetObjectZSpacing(float spacing) { objectZSpacing_ = spacing; }
    Host::Camera* MainCamera() const { return mainCamera_.Get(); }
    Host::Camera* ImposterRenderCamera() const { return imposterCamera_.Get(); }
    Host::Camera* SceneRenderCamera() const { return sceneRenderCamera_.Get(); }
    Host::GameObject* LayerParent() const { return root_.Get(); }

    // The camera offset and zoom last reached.
    Placement cameraTarget;

protected:
    void Awake() override;

private:
    void DestroyObject(SceneObject& object);
    void RemoveFromMap(const std::string& objectId);
    void Refit(int width, int height);
    static Scene2D& RequireInstance(const char* what);

    Host::Handle<Host::GameObject> root_;
    float objectZSpacing_ = 1.0f;
    Host::Handle<Host::Camera> mainCamera_;
    Host::Handle<Host::Camera> imposterCamera_;
    Host::Handle<Host::Camera> sceneRenderCamera_;
    std::optional<ObjectMap> objects_;
    std::shared_ptr<DescriptionTable> descriptions_;
    std::vector<std::unique_ptr<SceneLayer>> layers_;
    std::optional<LayerDescriptions> layerDescriptions_;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    std::unique_ptr<CameraNode> cameraNode_;
    IResourceGetter* lastResources_ = nullptr;
    CommandTable<CommandHandler> handlers_;
    std::vector<ResourceCollector> collectors_;
    LiveUpdateHandler liveUpdate_;
    // Scratch of UpdateDrawOrder, kept so a reorder allocates nothing once warm.
    std::vector<SceneObject*> order_;
};

}  // namespace Quillane::Player
