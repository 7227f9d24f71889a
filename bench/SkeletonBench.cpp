/*
 * Measures the per-frame CPU time and allocations of a crowd of skeleton characters. The fixture
 * builds a whole scene over a null graphics device and in-memory files, taking the same steps as a
 * story: describe, prepare, load, begin, build. It then keeps pointers to the built nodes, and a
 * frame is one update of each. A few frames run during construction, so the benchmark loop sees
 * only the steady state.
 */
#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "resources/ResourceSet.h"
#include "resources/providers/ResProviders.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/Scene2D.h"
#include "scene/TransformNode.h"
#include "scene/dragonbones/DragonbonesNode.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/SkeletonFiles.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// A portrait story screen (720 × 1280) with 20 DragonBones characters of 60 bones and
// 40 slots, each playing an endless animation that turns every bone along bezier keys.
struct SkeletonBench {
    static constexpr int Characters = 20;

    // Members are built in this order and destroyed in reverse: the host is made from the context,
    // so the context has to come first and go last.
    Host::ScopedContext context;
    Host::Host host{context.Get()};
    std::shared_ptr<Testing::MemoryResProvider> files = std::make_shared<Testing::MemoryResProvider>();
    ResourceSet resources;
    Timeline timeline;
    Scene2D* scene = nullptr;
    // Plain pointers to nodes found in the scene, usable only while the scene's objects exist.
    std::vector<DragonbonesNodeInstance*> nodes;

    SkeletonBench() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 720, 1280);
        // The provider must be current before resources.Load, which is to find the three crowd
        // files in it.
        ResProviders::SetCurrent(files);
        const Testing::SkeletonFiles::Files crowd = Testing::SkeletonFiles::Crowd(60, 40);
        files->files["crowd_ske.json"] = {crowd.skeleton.begin(), crowd.skeleton.end()};
        files->files["crowd_tex.json"] = {crowd.atlas.begin(), crowd.atlas.end()};
        files->files["crowd_tex.png"] = crowd.picture;
        Host::GameObject& kinds = host.CreateObject("kinds");
        kinds.AddComponent<TransformNode>();
        kinds.AddComponent<DragonbonesNode>();
        scene = &host.CreateObject("scene").AddComponent<Scene2D>();

        Scene2D::SetCanvasSize(720, 1280);
        auto layer = std::make_shared<LayerDescription>();
        layer->name = "characters";
        auto character = std::make_shared<DragonbonesNode::Description>();
        // This id links the parts: the AddObject commands, FindDescription and FindNode below all
        // use the same text.
        character->id = "crowd";
        character->path = "crowd_ske.json";
        character->layer = "characters";
        character->animation = "sway";
        Scene2D::SetLayerDescriptions(Scene2D::LayerDescriptions{layer});
        Scene2D::SetDescriptions(Scene2D::NodeDescriptions{character}, nullptr);

        CommandList commands;
        for (int i = 0; i < Characters; ++i) {
            auto add = std::make_shared<Commands::Scene2D::AddObject>();
            add->objectID = "o" + std::to_string(i);
            add->descriptionID = "crowd";
            commands.push_back(add);
        }
        // The order matters: preparing is given the resource set to be loaded, and nodes are built
        // from that set only after loading has finished.
        scene->PrepareObjects(commands, &resources);
        bool loaded = false;
        resources.Load([&] { loaded = true; });
        // The callback must have run by the time Load returns, since nothing here waits; otherwise
        // building would start without the skeleton.
        if (!loaded) throw std::runtime_error("the benchmark's character did not load");
        scene->BeginCommands(timeline, commands, resources);
        for (int i = 0; i < Characters; ++i) {
            SceneObject* object = scene->FindObject("o" + std::to_string(i));
            object->description = scene->FindDescription("crowd");
            object->SetShown(true);
            scene->BuildNode(resources, object->description, object->Root(), object->variables);
            // Five columns 140 apart and four rows 260 apart. Character 7 is in column 2, row 1,
            // at (340, 460); the last is at (620, 980), still within 720 × 1280.
            object->Root().SetPosition(static_cast<float>(60 + (i % 5) * 140),
                                       static_cast<float>(200 + (i / 5) * 260));
            // The cast gives null both for a missing node and for one of another kind, and either
            // stops the benchmark rather than timing fewer characters.
            auto* node = dynamic_cast<DragonbonesNodeInstance*>(object->Root().FindNode("crowd"));
            if (!node) throw std::runtime_error("the benchmark's character was not built");
            nodes.push_back(node);
        }
        // The first frames size every list.
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Runs before any member is destroyed, so the resources are released while the host and the
    // context still exist.
    ~SkeletonBench() { resources.ReleaseAll(); }
    SkeletonBench(const SkeletonBench&) = delete;
    SkeletonBench& operator=(const SkeletonBench&) = delete;

    // Every character advanced one frame: pose, world transforms, draw list, meshes.
    void Frame() {
        // A fixed step of a thirtieth of a second makes the animation advance the same way however
        // fast the loop runs.
        for (DragonbonesNodeInstance* node : nodes) node->Update(1.0f / 30);
    }
};

// Counts only the time this thread spends on a processor, so waiting and other threads do not
// show. 2 s and 500,000 ns give 2000.5.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_SkeletonCrowdFrame(benchmark::State& state) {
    SkeletonBench bench;
    double cpu = 0;
    // Read after the fixture is complete, which keeps loading and the first frames out of the
    // count.
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        bench.Frame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / frames);
    state.counters["cpu_ms"] = cpu / frames;
}
BENCHMARK(BM_SkeletonCrowdFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Player
