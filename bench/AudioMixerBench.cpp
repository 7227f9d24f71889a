#include "bench/AllocationCounter.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/WavCaptureOutput.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace Quillane::Host {
namespace {

std::shared_ptr<AudioClip> Tone(int channels, int rate, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(
            0.3 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate));
    }
    return AudioClip::FromSamples("tone", channels, rate, std::move(samples));
}

// One host frame of sound (1600 frames at 48 kHz) of a busy story scene: stereo music
// at 44.1 kHz (resampled), mono ambience at 48 kHz, and a number of layered one-shots.
void BM_AudioMixFrame(benchmark::State& state) {
    AudioMixer mixer;
    const auto music = mixer.CreateSource("Music");
    music->SetClip(Tone(2, 44100, 10.0));
    music->SetLoop(true);
    music->Play();
    const auto ambient = mixer.CreateSource("Ambient");
    ambient->SetClip(Tone(1, 48000, 10.0));
    ambient->SetLoop(true);
    ambient->Play();
    const auto sfx = mixer.CreateSource("SFX");
    // Long enough to sound through every iteration.
    const auto shot = Tone(1, 22050, 40.0);
    for (int i = 0; i < state.range(0); ++i) sfx->PlayOneShot(shot, 0.5f);
    std::vector<float> block(1600 * 2);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        mixer.Mix(block.data(), 1600);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AudioMixFrame)->Arg(0)->Arg(8)->Iterations(1000);

// Writing one host frame of sound to a 16-bit capture.
void BM_AudioCaptureFrame(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "quillane-bench-capture.wav";
    std::vector<float> block(1600 * 2, 0.25f);
    {
        WavCaptureOutput capture(path, 48000);
        for (auto _ : state) capture.Write(block.data(), 1600);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_AudioCaptureFrame);

}  // namespace
}  // namespace Quillane::Host
