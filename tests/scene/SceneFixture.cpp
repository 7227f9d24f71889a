/*
 * Builds the small engine that the scene tests run in and gives them short helpers to drive it.
 * The constructor installs graphics, registers the node kinds and creates the Scene2D component. A
 * test then calls Start for the canvas, layers and descriptions, Begin for a state's objects, and
 * Build or SetVars to act out single steps, or Schedule and PlayTo to run commands on the
 * timeline. The static helpers make descriptions and commands as plain data.
 */
#include "tests/scene/SceneFixture.h"

#include "host/graphics/GlesDevice.h"
#include "host/graphics/NullDevice.h"
#include "scene/AnchorNode.h"
#include "scene/AnimationNode.h"
#include "scene/VariantsNode.h"

namespace Quillane::Testing {

using namespace Player;
using namespace Player::Scene2DNodes;

SceneFixture::SceneFixture(bool gpu, int screenWidth, int screenHeight) {
    // Input gets the same screen size as Graphics below, so that tap positions and the camera's
    // view agree from the start.
    host.GetInput().SetScreenSize(screenWidth, screenHeight);
    std::shared_ptr<Host::GraphicsDevice> device;
    if (gpu)
        device = Host::GlesDevice::CreateHeadless();
    else
        device = std::make_shared<Host::NullDevice>();
    graphics = &Host::Graphics::Install(context.Get(), device, screenWidth, screenHeight);

    Host::GameObject& kinds = host.CreateObject("NodeKinds");
    kinds.AddComponent<TransformNode>();
    kinds.AddComponent<AnchorNode>();
    kinds.AddComponent<VariantsNode>();
    kinds.AddComponent<AnimationNode>();
    // The test kinds take the fixture's log, so tests can read afterwards what was created and
    // destroyed.
    kinds.AddComponent<ProbeNode>(log);
    kinds.AddComponent<FakeSkeletonNode>(log);
    scene = &host.CreateObject("Scene2D").AddComponent<Scene2D>();
}

void SceneFixture::Start(int canvasWidth, int canvasHeight, const std::vector<std::string>& layers,
                         std::vector<Description> descriptions) {
    Scene2D::SetCanvasSize(canvasWidth, canvasHeight);
    Scene2D::LayerDescriptions layerDescriptions;
    for (const std::string& name : layers) {
        auto layer = std::make_shared<LayerDescription>();
        layer->name = name;
        layerDescriptions.push_back(std::move(layer));
    }
    Scene2D::SetLayerDescriptions(std::move(layerDescriptions));
    // The list goes in even when empty, so after Start a description table exists. Tests that need
    // none pass nullopt themselves.
    Scene2D::SetDescriptions(std::move(descriptions), nullptr);
}

void SceneFixture::Begin(const CommandList& commands) {
    scene->BeginCommands(timeline, commands, resources);
}

SceneObject* SceneFixture::Build(const std::string& objectId, const std::string& descriptionId) {
    SceneObject* object = scene->FindObject(objectId);
    // Objects come into being in Begin, so an id that no add of the state named ends here.
    if (!object) return nullptr;
    object->description = scene->FindDescription(descriptionId);
    object->SetShown(true);
    // The add step starts from no variables, so values kept from the last state are dropped.
    // SetVars therefore has to follow Build, not precede it.
    object->variables.clear();
    scene->BuildObject(resources, *object, object->description, object->variables);
    return object;
}

// Names not given keep their values. A failed assertion returns from this helper only, not from
// the calling test.
void SceneFixture::SetVars(const std::string& objectId, const VariableTable& variables) {
    SceneObject* object = scene->FindObject(objectId);
    ASSERT_NE(object, nullptr);
    for (const auto& [name, value] : variables) object->variables[name] = value;
    // The nodes already there see the new values before the rebuild, which adds whatever variant
    // these now choose.
    object->Root().SetVariables(object->variables);
    scene->BuildObject(resources, *object, object->description, object->variables);
}

void SceneFixture::Schedule(const CommandList& commands) {
    // Begin has to come first: Apply works on objects that must already exist, if hidden.
    Begin(commands);
    for (const auto& command : commands) scene->Apply(timeline, command, resources);
}

// The target counts from the state's start, not from the last call. Going from 500 to 1000 ticks
// by 500.5 ms, or 0.5005 s, which truncates to 1000. PlayTo(0) at the start still ticks by half a
// millisecond, enough to run the steps due at 0.
void SceneFixture::PlayTo(int milliseconds) {
    // Half a millisecond over, so the timeline's truncation lands on the very millisecond.
    timeline.Tick((static_cast<float>(milliseconds - timeline.Position()) + 0.5f) * 0.001f);
}

SceneFixture::Description SceneFixture::Group(std::string id, float x, float y, float scale,
                                              std::vector<Description> children) {
    auto group = std::make_shared<TransformNode::Description>();
    group->id = std::move(id);
    group->x = x;
    group->y = y;
    group->scale = scale;
    // The order of the children matters: later leaves are drawn in front.
    group->children = std::move(children);
    return group;
}

SceneFixture::Description SceneFixture::Probe(std::string id, std::string layer, float x, float y, float w,
                                              float h) {
    auto probe = std::make_shared<ProbeNode::Description>();
    probe->id = std::move(id);
    probe->layer = std::move(layer);
    probe->x = x;
    probe->y = y;
    probe->w = w;
    probe->h = h;
    return probe;
}

SceneFixture::Description SceneFixture::Anchor(std::string id, std::string layer, float x, float y,
                                               float scale) {
    auto anchor = std::make_shared<AnchorNode::Description>();
    anchor->id = std::move(id);
    anchor->layer = std::move(layer);
    anchor->x = x;
    anchor->y = y;
    anchor->scale = scale;
    return anchor;
}

std::shared_ptr<Commands::Scene2D::AddObject> SceneFixture::Add(std::string objectId,
                                                                std::string descriptionId) {
    auto add = std::make_shared<Commands::Scene2D::AddObject>();
    add->objectID = std::move(objectId);
    add->descriptionID = std::move(descriptionId);
    return add;
}

std::shared_ptr<Commands::Scene2D::SetObjectVars> SceneFixture::Vars(
    std::string objectId, std::initializer_list<std::pair<const std::string, std::string>> variables) {
    auto vars = std::make_shared<Commands::Scene2D::SetObjectVars>();
    vars->objectID = std::move(objectId);
    // Elements of an initializer_list are const, so names and values cannot be moved out of it.
    for (const auto& [name, value] : variables) vars->variables.Set(name, value);
    return vars;
}

}  // namespace Quillane::Testing
