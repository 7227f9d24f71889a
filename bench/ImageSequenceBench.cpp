/*
 * Measures the time and heap allocations per frame of a crowd of animated scene objects on a null
 * graphics device. The fixture's constructor builds the whole scene, from the layer and frame
 * descriptions to the shown node trees. Each benchmark makes its own fixture before it reads the
 * allocation counter, so the setup stays out of its figures. One benchmark steps the scene by a
 * fixed time; the other only tints the objects and never updates the scene.
 */
#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "resources/ResourceSet.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/ImageNode.h"
#include "scene/Scene2D.h"
#include "scene/SequenceNode.h"
#include "scene/TransformNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// 20 objects, each a looping sequence of 12 plain images (a crowd of blinking sprites).
struct ImageSequenceBench {
    static constexpr int Objects = 20;
    static constexpr int Frames = 12;

    // Declaration order matters: the context is built before the host that takes it and destroyed
    // after it.
    Host::ScopedContext context;
    Host::Host host{context.Get()};
    ResourceSet resources;
    Timeline timeline;
    Scene2D* scene = nullptr;

    ImageSequenceBench() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 720, 1280);
        Host::GameObject& kinds = host.CreateObject("kinds");
        kinds.AddComponent<TransformNode>();
        kinds.AddComponent<ImageNode>();
        kinds.AddComponent<SequenceNode>();
        scene = &host.CreateObject("scene").AddComponent<Scene2D>();
        Scene2D::SetCanvasSize(720, 1280);
        auto layer = std::make_shared<LayerDescription>();
        layer->name = "chars";
        Scene2D::SetLayerDescriptions(Scene2D::LayerDescriptions{layer});
        auto sequence = std::make_shared<SequenceNode::Description>();
        sequence->id = "blink";
        for (int i = 0; i < Frames; ++i) {
            auto image = std::make_shared<ImageNode::Description>();
            image->id = "frame" + std::to_string(i);
            // Has to be the name of the layer described above, the only one this scene has.
            image->layer = "chars";
            image->w = 100;
            image->h = 100;
            // Twelve times 1/12 adds up to 1 for the whole sequence; the 1/30 step of
            // BM_SequenceFrame is two fifths of one frame's share.
            sequence->AddFrame(image, 1.0f / 12);
        }
        Scene2D::SetDescriptions(Scene2D::NodeDescriptions{sequence}, nullptr);
        CommandList commands;
        for (int i = 0; i < Objects; ++i) {
            auto add = std::make_shared<Commands::Scene2D::AddObject>();
            add->objectID = "o" + std::to_string(i);
            add->descriptionID = "blink";
            commands.push_back(add);
        }
        scene->BeginCommands(timeline, commands, resources);
        // Building is done by hand here, and BuildNode is passed object->description, so the
        // description must be set first.
        for (auto& [id, object] : *scene->Objects()) {
            object->description = scene->FindDescription("blink");
            object->SetShown(true);
            scene->BuildNode(resources, object->description, object->Root(), object->variables);
        }
    }
};

void BM_SequenceFrame(benchmark::State& state) {
    ImageSequenceBench bench;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) bench.scene->UpdateModule(bench.timeline, 1.0f / 30);
    // Read after the loop, when the iteration count is final. A value below 1 means that only some
    // frames allocated.
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SequenceFrame);

// A colour lerp step: every object's colour and saturation reach all its images.
void BM_ImageColourFrame(benchmark::State& state) {
    ImageSequenceBench bench;
    float t = 0;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        // Climbs by 0.01 and falls back to 0 once past 1, so two frames in a row never pass the
        // same colour.
        t = t > 1 ? 0 : t + 0.01f;
        for (auto& [id, object] : *bench.scene->Objects()) {
            bench.scene->TintObject(*object, {1, t, t, 1}, t);
        }
    }
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ImageColourFrame);

}  // namespace
}  // namespace Quillane::Player
