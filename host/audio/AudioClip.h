#pragma once

#include "host/audio/SoundFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host {

// A sound: its name, channel count, sample rate and frames. A clip holds either its
// samples as float, interleaved, or (streamed) the encoded bytes, which every voice
// playing it decodes on demand. Clips never change once made, so any number of
// sources may share one; a source keeps the clips it plays alive.
class AudioClip {
    struct Key {};

public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxSampleRate = 384000;

    // A clip of the interleaved samples; nullptr when the shape is impossible (no
    // frames, channels outside 1..8, a rate outside 1..384000 Hz, or a sample count
    // that is not a whole number of frames). Samples are brought into -1..1 and
    // NaN becomes 0, so no clip can poison the mix.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples);

    // Made by FromSamples and by the decoder.
    AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames, std::vector<float> samples,
              SoundFile::Bytes encoded, Key);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t SampleFrames() const { return frames_; }
    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    bool IsStreamed() const { return encoded_ != nullptr; }
    // Interleaved samples; empty for a streamed clip.
    const std::vector<float>& Samples() const { return samples_; }
    // The encoded bytes of a streamed clip; nullptr otherwise.
    const SoundFile::Bytes& Encoded() const { return encoded_; }

    // Full scale for every sample, 0 for what is not a number.
    static void Sanitize(float* samples, std::size_t count);

private:
    friend class AudioDecoder;
    static std::shared_ptr<AudioClip> Make(std::string name, int channels, int sampleRate,
                                           std::int64_t frames, std::vector<float> samples,
                                           SoundFile::Bytes encoded);

    std::string name_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_;
    std::vector<float> samples_;
    SoundFile::Bytes encoded_;
};

}  // namespace Quillane::Host
