#pragma once

#include "host/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillane::Testing {

// Interleaved samples of a sine on every channel.
std::vector<float> Sine(double hertz, double amplitude, int channels, int sampleRate, std::int64_t frames);

// samples encoded by libsndfile in the given format (SF_FORMAT_WAV | SF_FORMAT_PCM_16,
// ...), in memory.
std::vector<std::uint8_t> Encode(int format, int channels, int sampleRate, const std::vector<float>& samples);

std::shared_ptr<Host::AudioClip> ConstantClip(float value, int channels, int sampleRate, std::int64_t frames);
std::shared_ptr<Host::AudioClip> SineClip(double hertz, double amplitude, int sampleRate, double seconds);

// Samples of one channel of an interleaved stereo block.
std::vector<float> Channel(std::span<const float> stereo, int channel);
double Rms(std::span<const float> samples);
float Peak(std::span<const float> samples);
// Sign changes, a measure of pitch.
int ZeroCrossings(std::span<const float> samples);

// A WAV file read back as float: its channel count, rate and samples.
struct WavContents {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<float> samples;
};
WavContents ReadWav(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace Quillane::Testing
