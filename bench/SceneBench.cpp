/*
 * Measures four costs of a scene with many grouped objects on a null graphics device: a plain
 * update, the start of a state, a change of draw order, and a frame of running movement and camera
 * commands. Each benchmark builds its own fixture, whose constructor describes the layers and one
 * character, adds the objects through commands and builds their nodes. The last benchmark ticks
 * the timeline alone, so its figure leaves out the scene update that the first one measures.
 */
#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "resources/ResourceSet.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/AnchorNode.h"
#include "scene/Scene2D.h"
#include "scene/TransformNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// A scene of 4 layers and 50 objects, each a group of two groups with an anchor on each
// of two layers: the shape of a stage of characters.
struct SceneBench {
    static constexpr int Objects = 50;

    Host::ScopedContext context;
    Host::Host host{context.Get()};
    ResourceSet resources;
    Timeline timeline;
    Scene2D* scene = nullptr;
    // Kept after construction because BM_SceneBeginState passes the same list again.
    CommandList commands;

    SceneBench() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 720, 1280);
        Host::GameObject& kinds = host.CreateObject("kinds");
        kinds.AddComponent<TransformNode>();
        kinds.AddComponent<AnchorNode>();
        scene = &host.CreateObject("scene").AddComponent<Scene2D>();
        Scene2D::SetCanvasSize(720, 1280);
        Scene2D::LayerDescriptions layers;
        for (const char* name : {"bg", "chars", "fx", "front"}) {
            auto layer = std::make_shared<LayerDescription>();
            layer->name = name;
            layers.push_back(layer);
        }
        Scene2D::SetLayerDescriptions(layers);
        // One tree of seven descriptions that all 50 objects share: the character, its two groups
        // and four anchors.
        auto character = std::make_shared<TransformNode::Description>();
        character->id = "character";
        for (const char* part : {"body", "head"}) {
            auto group = std::make_shared<TransformNode::Description>();
            group->id = part;
            for (const char* layer : {"chars", "fx"}) {
                auto anchor = std::make_shared<AnchorNode::Description>();
                // Gives body-chars, body-fx, head-chars and head-fx. BM_SceneCommandsFrame refers
                // to two of these by name, so a change here must be made there too.
                anchor->id = std::string(part) + "-" + layer;
                anchor->layer = layer;
                group->children.push_back(anchor);
            }
            character->children.push_back(group);
        }
        Scene2D::SetDescriptions(Scene2D::NodeDescriptions{character}, nullptr);
        for (int i = 0; i < Objects; ++i) {
            auto add = std::make_shared<Commands::Scene2D::AddObject>();
            add->objectID = "o" + std::to_string(i);
            add->descriptionID = "character";
            commands.push_back(add);
        }
        scene->BeginCommands(timeline, commands, resources);
        // The objects added by the commands get their description here, before BuildNode is passed
        // it.
        for (auto& [id, object] : *scene->Objects()) {
            object->description = scene->FindDescription("character");
            object->SetShown(true);
            scene->BuildNode(resources, object->description, object->Root(), object->variables);
        }
    }
};

void BM_SceneFrame(benchmark::State& state) {
    SceneBench bench;
    const std::uint64_t before = Bench::AllocationCount();
    // The step is fixed, so the scene time covered depends on the number of iterations and not on
    // their speed.
    for (auto _ : state) bench.scene->UpdateModule(bench.timeline, 1.0f / 30);
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SceneFrame);

// A state that keeps all 50 objects: prepare, prune, hide and reorder.
void BM_SceneBeginState(benchmark::State& state) {
    SceneBench bench;
    // The constructor has already run this list once, so even the first timed call finds all the
    // objects in place.
    for (auto _ : state) bench.scene->BeginCommands(bench.timeline, bench.commands, bench.resources);
    state.counters["objects"] = SceneBench::Objects;
}
BENCHMARK(BM_SceneBeginState)->Unit(benchmark::kMicrosecond);

void BM_SceneBringToFront(benchmark::State& state) {
    SceneBench bench;
    int i = 0;
    for (auto _ : state) {
        // Walks o0 to o49 and starts over. By the time an object comes round again the 49 others
        // have been brought forward, so the call does not keep hitting the front object. Building
        // the name and finding the object are part of the measured time.
        SceneObject* object = bench.scene->FindObject("o" + std::to_string(i++ % SceneBench::Objects));
        bench.scene->BringToFront(*object);
    }
}
BENCHMARK(BM_SceneBringToFront)->Unit(benchmark::kMicrosecond);

// One frame of a state in which every object moves to the next one's anchor (the
// targets taken anew each step), the camera follows the first object and shakes.
void BM_SceneCommandsFrame(benchmark::State& state) {
    namespace Cmd = Commands::Scene2D;
    SceneBench bench;
    for (int i = 0; i < SceneBench::Objects; ++i) {
        auto move = std::make_shared<Cmd::MoveObjectID>();
        move->objectID = "o" + std::to_string(i);
        // Closes a ring: o0 heads for o1, and o49 for (49 + 1) % 50 = o0. Each target is thus
        // itself an object under a move command.
        move->targetID = "o" + std::to_string((i + 1) % SceneBench::Objects);
        move->anchor = "head-chars";
        // At 1/30 per tick this lasts about 30 million ticks, so the move is still running when
        // the benchmark ends. The camera commands below use the same length.
        move->time = 1e6f;
        move->easing = Easing::QuadInOut;
        bench.scene->Apply(bench.timeline, move, bench.resources);
    }
    auto follow = std::make_shared<Cmd::CameraFollow>();
    // The followed object has a move command of its own, so the camera's target is not at rest.
    follow->targetID = "o0";
    follow->anchor = "body-fx";
    follow->time = 1e6f;
    bench.scene->Apply(bench.timeline, follow, bench.resources);
    auto shake = std::make_shared<Cmd::ShakeCamera>();
    // Names two of the four layers, the same two that carry the anchors.
    shake->layers = {"chars", "fx"};
    shake->amountX = 4;
    shake->amountY = 2;
    shake->time = 1e6f;
    bench.scene->Apply(bench.timeline, shake, bench.resources);
    // One tick ahead of the counter keeps what only the first step allocates out of the per-frame
    // figure.
    bench.timeline.Tick(1.0f / 30);
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) bench.timeline.Tick(1.0f / 30);
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SceneCommandsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player
