#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "media/PngEncoder.h"
#include "resources/ResourceSet.h"
#include "resources/providers/ResProviders.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/ImageNode.h"
#include "scene/Scene2D.h"
#include "scene/TransformNode.h"
#include "tests/support/MemoryResProvider.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;
using Clock = std::chrono::steady_clock;

// A portrait story screen (720 × 1280 canvas and screen): 200 scene objects, each one
// 96 × 96 picture, spread over 4 layers, every object moved each frame.
struct SceneImageBench {
    static constexpr int Objects = 200;
    static constexpr int Layers = 4;
    static constexpr int Side = 96;

    Host::ScopedContext context;
    Host::Host host{context.Get()};
    Host::Graphics* graphics = nullptr;
    std::shared_ptr<Testing::MemoryResProvider> files = std::make_shared<Testing::MemoryResProvider>();
    ResourceSet resources;
    Timeline timeline;
    Scene2D* scene = nullptr;
    std::vector<SceneObject*> objects;
    float phase = 0;

    explicit SceneImageBench(bool gpu) {
        std::shared_ptr<Host::GraphicsDevice> device;
        if (gpu)
            device = Host::GlesDevice::CreateHeadless();
        else
            device = std::make_shared<Host::NullDevice>();
        graphics = &Host::Graphics::Install(context.Get(), device, 720, 1280);
        host.GetInput().SetScreenSize(720, 1280);
        ResProviders::SetCurrent(files);
        Host::GameObject& kinds = host.CreateObject("kinds");
        kinds.AddComponent<TransformNode>();
        kinds.AddComponent<ImageNode>();
        scene = &host.CreateObject("scene").AddComponent<Scene2D>();

        Scene2D::SetCanvasSize(720, 1280);
        Scene2D::LayerDescriptions layers;
        Scene2D::NodeDescriptions descriptions;
        for (int i = 0; i < Layers; ++i) {
            auto layer = std::make_shared<LayerDescription>();
            layer->name = "layer" + std::to_string(i);
            layers.push_back(layer);
            // A round sprite with a soft edge, a colour per layer.
            std::vector<std::uint8_t> rgba;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    const float d =
                        std::hypot(static_cast<float>(x - Side / 2), static_cast<float>(y - Side / 2));
                    const float alpha = std::fmax(0.0f, std::fmin(1.0f, (Side / 2.0f - d) / 4.0f));
                    rgba.insert(rgba.end(),
                                {static_cast<std::uint8_t>(60 * i + 40), static_cast<std::uint8_t>(x * 2),
                                 static_cast<std::uint8_t>(y * 2), static_cast<std::uint8_t>(alpha * 255)});
                }
            const std::string path = "sprite" + std::to_string(i) + ".png";
            files->files[path] = PngEncoder::Encode(Side, Side, rgba);
            auto image = std::make_shared<ImageNode::Description>();
            image->id = "sprite" + std::to_string(i);
            image->path = path;
            image->layer = layer->name;
            image->w = Side;
            image->h = Side;
            descriptions.push_back(image);
        }
        Scene2D::SetLayerDescriptions(layers);
        Scene2D::SetDescriptions(descriptions, nullptr);

        CommandList commands;
        for (int i = 0; i < Objects; ++i) {
            auto add = std::make_shared<Commands::Scene2D::AddObject>();
            add->objectID = "o" + std::to_string(i);
            add->descriptionID = "sprite" + std::to_string(i % Layers);
            commands.push_back(add);
        }
        scene->PrepareObjects(commands, &resources);
        bool loaded = false;
        resources.Load([&] { loaded = true; });
        if (!loaded) throw std::runtime_error("the benchmark's pictures did not load");
        scene->BeginCommands(timeline, commands, resources);
        for (int i = 0; i < Objects; ++i) {
            SceneObject* object = scene->FindObject("o" + std::to_string(i));
            object->description = scene->FindDescription("sprite" + std::to_string(i % Layers));
            object->SetShown(true);
            scene->BuildObject(resources, *object, object->description, object->variables);
            objects.push_back(object);
        }
        scene->UpdateDrawOrder();
        // The first frames compile the shader variants and size every list.
        for (int i = 0; i < 3; ++i) Frame();
        graphics->Device().Finish();
    }
    ~SceneImageBench() { resources.ReleaseAll(); }
    SceneImageBench(const SceneImageBench&) = delete;
    SceneImageBench& operator=(const SceneImageBench&) = delete;

    // Engine and scene update, every object moved on its own circle, then the frame
    // handed to the device.
    void Frame() {
        host.RunFrame();
        phase += 0.05f;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const float a = phase + static_cast<float>(i);
            objects[i]->Root().SetPosition(static_cast<float>((i * 37) % 624) + 20 * std::cos(a),
                                           static_cast<float>((i * 91) % 1184) + 20 * std::sin(a));
        }
        scene->UpdateModule(timeline, 1.0f / 30);
        graphics->RenderFrame();
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of this thread: llvmpipe's drawing threads and any waiting stay out of it.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// On the headless GL device, per frame: the CPU part (update, sort, draw submission,
// not waiting for the pixels) as this thread's CPU time, the same part's wall time, and
// the total until glFinish returns. On llvmpipe the submission already waits for part
// of the drawing, since the final copy samples the scene picture.
void BM_SceneImageFrame(benchmark::State& state) {
    SceneImageBench bench(true);
    double cpu = 0;
    Clock::duration submit{};
    Clock::duration total{};
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMilliseconds();
        const auto start = Clock::now();
        bench.Frame();
        const auto submitted = Clock::now();
        cpu += ThreadCpuMilliseconds() - cpuStart;
        bench.graphics->Device().Finish();
        const auto finished = Clock::now();
        submit += submitted - start;
        total += finished - start;
    }
    ReportAllocations(state, before);
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["submit_wall_ms"] = Milliseconds(submit) / frames;
    state.counters["total_ms"] = Milliseconds(total) / frames;
}
BENCHMARK(BM_SceneImageFrame)->Unit(benchmark::kMillisecond);

// The same frame on the null device: our CPU cost alone.
void BM_SceneImageFrameNullDevice(benchmark::State& state) {
    SceneImageBench bench(false);
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) bench.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_SceneImageFrameNullDevice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Player
