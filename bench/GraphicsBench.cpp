#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/graphics/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace Quillane::Host {
namespace {

// Moves its object on a small circle every frame.
class Drifter : public Component {
public:
    explicit Drifter(float phase) : phase_(phase) {}

protected:
    void Update() override {
        phase_ += 0.05f;
        Transform& transform = Object().GetTransform();
        const Vector3 p = transform.LocalPosition();
        transform.SetLocalPosition({p.x + std::cos(phase_), p.y + std::sin(phase_), p.z});
    }

private:
    float phase_;
};

// A portrait screen (720 × 1280) with 200 textured 64 × 64 quads in 4 layers, each
// layer seen by its own camera, drawn through the half-float screen picture.
struct Scene {
    ScopedContext context;
    Host host;
    Graphics* graphics = nullptr;

    explicit Scene(bool gpu) {
        std::shared_ptr<GraphicsDevice> device;
        if (gpu) {
            device = GlesDevice::CreateHeadless();
        } else {
            device = std::make_shared<NullDevice>();
        }
        graphics = &Graphics::Install(context.Get(), device, 720, 1280);
        std::vector<std::uint8_t> bytes(64 * 64 * 4);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
        auto texture = Texture2D::Create(64, 64, bytes);
        for (int layer = 0; layer < 4; ++layer) {
            GameObject& object = host.CreateObject("camera");
            object.GetTransform().SetLocalPosition({360, 640, -10});
            Camera& camera = object.AddComponent<Camera>();
            camera.SetOrthographicSize(640);
            camera.SetDepth(static_cast<float>(layer));
            camera.SetCullingMask(1u << layer);
            if (layer > 0) camera.SetClearFlags(CameraClearFlags::Nothing);
        }
        for (int i = 0; i < 200; ++i) {
            GameObject& object = host.CreateObject("quad");
            object.SetLayer(i % 4);
            object.GetTransform().SetLocalPosition({static_cast<float>((i * 37) % 656),
                                                    static_cast<float>((i * 91) % 1216),
                                                    static_cast<float>(i % 7)});
            object.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.SetSprite(Sprite::Whole(texture, {0, 0}, 1));
            renderer.SetMaterial(graphics->CreateMaterial("Image"));
            if (i % 3 == 0) renderer.GetMaterial()->EnableKeyword("SATURATION");
            object.AddComponent<Drifter>(static_cast<float>(i));
        }
        // The first frames compile the variants and size every list.
        for (int i = 0; i < 3; ++i) Frame();
        graphics->Device().Finish();
    }

    void Frame() {
        host.RunFrame();
        graphics->RenderFrame();
    }
};

void Report(benchmark::State& state, std::uint64_t allocationsBefore) {
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}

// Our CPU part alone: update, collection, sort and the draw calls' preparation, on the
// null device.
void BM_GraphicsFrameCpu(benchmark::State& state) {
    Scene scene(false);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) scene.Frame();
    Report(state, allocationsBefore);
}
BENCHMARK(BM_GraphicsFrameCpu)->Unit(benchmark::kMillisecond);

// The same frame handed to GL, without waiting at its end. On llvmpipe this includes
// drawing the scene picture, since the final copy samples it.
void BM_GraphicsFrameSubmit(benchmark::State& state) {
    Scene scene(true);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        scene.graphics->Device().Finish();
    }
    Report(state, allocationsBefore);
}
BENCHMARK(BM_GraphicsFrameSubmit)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole frame, until the pixels are done.
void BM_GraphicsFrameTotal(benchmark::State& state) {
    Scene scene(true);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        scene.Frame();
        scene.graphics->Device().Finish();
    }
    Report(state, allocationsBefore);
}
BENCHMARK(BM_GraphicsFrameTotal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Host
