/*
 * Builds clips and brings sample values into the range the mixer expects. FromSamples checks the
 * shape first, then sanitizes the samples it was handed and derives the frame count before Make
 * constructs the clip. Sanitize works in place and is shared with the decoding code.
 */
#include "host/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace Quillane::Host {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames,
                     std::vector<float> samples, SoundFile::Bytes encoded, Key)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      samples_(std::move(samples)),
      encoded_(std::move(encoded)) {}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, int channels, int sampleRate,
                                           std::int64_t frames, std::vector<float> samples,
                                           SoundFile::Bytes encoded) {
    // Key is private to AudioClip, so outside code cannot name it, while make_shared can still
    // reach the public constructor.
    return std::make_shared<AudioClip>(std::move(name), channels, sampleRate, frames, std::move(samples),
                                       std::move(encoded), Key{});
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples) {
    if (channels < 1 || channels > kMaxChannels || sampleRate < 1 || sampleRate > kMaxSampleRate)
        return nullptr;
    // The division is safe only because channels was checked above. Five samples in 2 channels are
    // refused; six give 3 frames.
    if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) return nullptr;
    Sanitize(samples.data(), samples.size());
    const auto frames = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
    return Make(std::move(name), channels, sampleRate, frames, std::move(samples), nullptr);
}

void AudioClip::Sanitize(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const float value = samples[i];
        if (value > 1.0f) {
            samples[i] = 1.0f;
        } else if (value < -1.0f) {
            // Infinities are clamped by these two comparisons; NaN fails both and so reaches the
            // isnan test.
            samples[i] = -1.0f;
        } else if (std::isnan(value)) {
            samples[i] = 0.0f;
        }
    }
}

}  // namespace Quillane::Host
