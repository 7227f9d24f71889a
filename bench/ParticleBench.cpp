/*
 * Measures the time and heap allocations of updating four particle effects at a steady load on a
 * null graphics device. The fixture describes one emitter in code, creates the effects from it and
 * runs them until births and deaths balance. The benchmark then counts allocations twice: over a
 * fixed run of frames outside the timed loop, and over the timed loop itself. All steps use the
 * same Dt, so the load does not depend on the speed of the machine.
 */
#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/graphics/Texture2D.h"
#include "scene/UniformRandom.h"
#include "scene/particles/ParticleEffect.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Quillane::Player::Particles {
namespace {

// Four effects on a 720 × 1280 screen, each bursting 42 particles a frame that live one
// second with every track on: about 5,000 live particles, all drawn in batches.
struct ParticleBench {
    static constexpr int Effects = 4;
    static constexpr float Dt = 1.0f / 30;

    Host::ScopedContext context;
    Host::Host host{context.Get()};
    // The fixed seed repeats the same random sequence in each run. All effects are given this one
    // generator, so the order in which they are updated is part of the sequence.
    MersenneRandom random{7};
    std::shared_ptr<BundleData> bundle = std::make_shared<BundleData>();
    std::shared_ptr<AtlasData> atlas = std::make_shared<AtlasData>();
    // Declared last and so destroyed first, while the host, the generator and the shared data
    // still exist.
    std::vector<std::unique_ptr<ParticleEffect>> effects;

    ParticleBench() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 720, 1280);
        AtlasData::Frame frame;
        frame.frame = {0, 0, 16, 16};
        frame.spriteSourceSize = {0, 0, 16, 16};
        frame.pivot = {0.5f, 0.5f};
        // The key is the name that componentID refers to below.
        atlas->frames["spark"] = frame;
        BundleData::Emitter& emitter = bundle->emitters.emplace_back();
        emitter.id = 1;
        emitter.name = "sparks";
        emitter.core.type = "circle";
        emitter.core.params.radius = 40;
        emitter.core.params.radial = true;
        emitter.infinite = true;
        // One burst per Dt, the step of Frame(). Equal minimum and maximum leave no spread, which
        // keeps the live count level.
        emitter.spawnFrequencyMin = emitter.spawnFrequencyMax = Dt;
        emitter.spawnCountMin = emitter.spawnCountMax = 42;
        BundleData::Settings& s = emitter.particleSettings;
        s.componentID = "spark";
        s.componentParams.anchorX = s.componentParams.anchorY = 0.5f;
        // A life of 1 second spans 30 frames, so an effect holds about 42 * 30 = 1260 particles,
        // and four hold about 5040.
        s.durationMin = s.durationMax = 1;
        s.useMotion = true;
        s.distanceMin = 100;
        s.distanceMax = 300;
        s.distanceEase = "easeOutQuad";
        s.useAlpha = s.fadeIn = true;
        s.fadeInDurationFac = 0.2f;
        s.alphaStartMin = s.alphaStartMax = 1;
        s.useScale = s.uniformScale = true;
        s.scaleStartMin = 0.5f;
        s.scaleStartMax = 1;
        s.scaleEndMin = s.scaleEndMax = 2;
        s.scaleEase = "easeInOutSine";
        s.useRotation = s.randomStartRotation = true;
        s.rotationSpeedMax = 0.2f;
        s.useTint = true;
        s.tintStart = 0xFFD166;
        s.tintEnd = 0xFF0000;
        s.tintEase = "linear";
        Host::GameObject& layer = host.CreateObject("layer");
        // The pixel data is 32 * 32 * 4 = 4096 bytes, four per pixel; a change of size has to be
        // made in both places.
        const auto texture = Host::Texture2D::Create(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255));
        for (int i = 0; i < Effects; ++i) {
            effects.push_back(
                std::make_unique<ParticleEffect>(1, bundle, atlas, texture, layer.GetTransform(), random));
            // Gives x = 90, 270, 450 and 630, the centres of four equal columns across the 720
            // wide screen.
            effects.back()->SetX(180.0f * static_cast<float>(i) + 90);
            effects.back()->SetY(640);
        }
        // Four seconds: every list and buffer reaches its steady size.
        for (int i = 0; i < 120; ++i) Frame();
    }

    void Frame() {
        for (const auto& effect : effects) effect->Update(Dt);
    }
    // Sums the particle lists of all effects. The benchmark reports it so that a change in load
    // shows up beside a change in time.
    std::size_t Live() const {
        std::size_t live = 0;
        for (const auto& effect : effects) live += effect->Particles().size();
        return live;
    }
};

void BM_ParticleUpdateAndBatches(benchmark::State& state) {
    ParticleBench bench;
    // Ten seconds of frames on their own, apart from the framework's own allocations.
    const std::uint64_t quietStart = Bench::AllocationCount();
    for (int i = 0; i < 300; ++i) bench.Frame();
    state.counters["allocations/300frames"] = static_cast<double>(Bench::AllocationCount() - quietStart);
    // A fresh start value, so the 300 frames above do not enter the per-frame figure.
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) bench.Frame();
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["live_particles"] = static_cast<double>(bench.Live());
}
BENCHMARK(BM_ParticleUpdateAndBatches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player::Particles
