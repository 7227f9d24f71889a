#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "resources/ResourceSet.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/SceneTransitionCommands.h"
#include "scene/ImageNode.h"
#include "scene/Scene2D.h"
#include "scene/SceneTransitions.h"
#include "scene/TransformNode.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;
namespace Cmd = Commands::SceneTransition;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A portrait screen (720 × 1280) with one full-screen picture, and a transition of
// the given kind running over it for far longer than the benchmark; on llvmpipe, or on
// the null device for our own part of the frame alone.
template <class C>
struct TransitionBench {
    Host::ScopedContext context;
    Host::Host host{context.Get()};
    Host::Graphics* graphics = nullptr;
    ResourceSet resources;
    Timeline timeline;
    Scene2D* scene = nullptr;
    SceneTransitions* transitions = nullptr;

    explicit TransitionBench(bool gpu) {
        std::shared_ptr<Host::GraphicsDevice> device;
        if (gpu) {
            device = Host::GlesDevice::CreateHeadless();
        } else {
            device = std::make_shared<Host::NullDevice>();
        }
        graphics = &Host::Graphics::Install(context.Get(), device, 720, 1280);
        host.GetInput().SetScreenSize(720, 1280);
        Host::GameObject& kinds = host.CreateObject("kinds");
        kinds.AddComponent<TransformNode>();
        kinds.AddComponent<ImageNode>();
        scene = &host.CreateObject("scene").AddComponent<Scene2D>();
        transitions = &host.CreateObject("transitions").AddComponent<SceneTransitions>();
        Scene2D::SetCanvasSize(720, 1280);
        auto layer = std::make_shared<LayerDescription>();
        layer->name = "bg";
        Scene2D::SetLayerDescriptions(Scene2D::LayerDescriptions{layer});
        auto image = std::make_shared<ImageNode::Description>();
        image->id = "sky";
        image->layer = "bg";
        image->w = 720;
        image->h = 1280;
        image->g = 0.5f;
        Scene2D::SetDescriptions(Scene2D::NodeDescriptions{image}, nullptr);
        auto add = std::make_shared<Commands::Scene2D::AddObject>();
        add->objectID = "sky";
        add->descriptionID = "sky";
        const CommandList commands{add};
        scene->PrepareObjects(commands, &resources);
        resources.Load([] {});
        scene->BeginCommands(timeline, commands, resources);
        SceneObject* object = scene->FindObject("sky");
        object->description = image;
        object->SetShown(true);
        scene->BuildNode(resources, object->description, object->Root(), object->variables);

        auto transition = std::make_shared<C>();
        transition->id = "t";
        transition->time = 1000;
        transitions->Apply(timeline, transition, resources);
        for (int i = 0; i < 3; ++i) Frame();
        graphics->Device().Finish();
    }

    void Frame() {
        host.RunFrame();
        timeline.Tick(1.0f / 30);
        scene->UpdateModule(timeline, 1.0f / 30);
        graphics->RenderFrame();
    }
};

template <class C>
void TransitionFrame(benchmark::State& state, bool gpu, SceneTransitions::Family family) {
    TransitionBench<C> bench(gpu);
    if (!bench.transitions->Overlay(family).Object().ActiveInHierarchy()) {
        state.SkipWithError("the transition's overlay is not shown");
        return;
    }
    double cpu = 0;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        bench.Frame();
        cpu += ThreadCpuMilliseconds() - start;
        bench.graphics->Device().Finish();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / frames);
}

// The fade's frame: the progress written, the scene and its overlay drawn. On llvmpipe
// the allocations counted are the driver's own (its command bins, in swrast_dri.so).
void BM_FadeTransitionFrame(benchmark::State& state) {
    TransitionFrame<Cmd::Fade>(state, true, SceneTransitions::Family::Fade);
}
// A shader transition that sees the live scene: it captures the scene again every frame.
void BM_ZoomTransitionFrame(benchmark::State& state) {
    TransitionFrame<Cmd::Zoom>(state, true, SceneTransitions::Family::Shader);
}
// The same frames on the null device: our part of the frame alone, which allocates nothing.
void BM_FadeTransitionFrameOurs(benchmark::State& state) {
    TransitionFrame<Cmd::Fade>(state, false, SceneTransitions::Family::Fade);
}
void BM_ZoomTransitionFrameOurs(benchmark::State& state) {
    TransitionFrame<Cmd::Zoom>(state, false, SceneTransitions::Family::Shader);
}
BENCHMARK(BM_FadeTransitionFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomTransitionFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeTransitionFrameOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomTransitionFrameOurs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player
