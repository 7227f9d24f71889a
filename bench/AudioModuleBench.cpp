#include "bench/AllocationCounter.h"
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixer.h"
#include "runtime/LoopChannel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Quillane::Player {
namespace {

class Owner final : public Host::Component {};

std::shared_ptr<const Host::AudioClip> Silence(const char* name) {
    return Host::AudioClip::FromSamples(name, 1, 8000, std::vector<float>(8000, 0.0f));
}

// Music and ambience cross-fading without pause (a 2 s cross-fade started every 2 s on
// each), ticked as the module does once a frame; the mixer is not run, so this is the
// channels' own cost: the fade steps and the level arithmetic.
void AudioLoopChannelsCrossFading(benchmark::State& state) {
    Host::ScopedContext context;
    Host::Host host;
    Owner& owner = host.CreateObject("Audio").AddComponent<Owner>();
    Host::AudioMixer mixer;
    LoopChannel music(owner, mixer.CreateSource("Music"));
    LoopChannel ambience(owner, mixer.CreateSource("Ambient"));
    const std::shared_ptr<const Host::AudioClip> clips[] = {Silence("a"), Silence("b")};
    int frame = 0;
    const auto step = [&] {
        if (frame % 60 == 0) {
            music.Play(clips[(frame / 60) % 2], 2.0f);
            ambience.Play(clips[(frame / 60 + 1) % 2], 2.0f);
        }
        music.Tick();
        ambience.Tick();
        host.RunFrame();
        ++frame;
    };
    for (int i = 0; i < 120; ++i) step();
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) step();
    benchmark::DoNotOptimize(music.Level());
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(AudioLoopChannelsCrossFading)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Quillane::Player
