#pragma once

#include "host/audio/AudioMixerSettings.h"
#include "host/audio/AudioSource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// Mixes its sources, in float, into interleaved stereo at a fixed rate. Each source
// plays into a group; a group's gain is its own volume times its parent's, down to
// the master group. Volumes are set in dB through the named parameters of the
// settings: -80 dB and below is silence, +20 dB the most a group may add. A mono clip
// plays at its own level on both sides; the final mix goes through the soft limiter, so
// it stays below full scale.
//
// The mixer does not own its sources: it renders the ones still alive.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    explicit AudioMixer(AudioMixerSettings settings = AudioMixerSettings::Standard());
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return sampleRate_; }

    std::shared_ptr<AudioSource> CreateSource(std::string outputGroup = AudioMixerSettings::kMasterGroup);

    // Sets a parameter to dB. False, with a warning, for a name the settings do not
    // expose or for NaN.
    bool SetFloat(std::string_view name, float dB);
    // The value last set (0 dB at first); false for an unknown name.
    bool GetFloat(std::string_view name, float& dB) const;
    bool HasGroup(std::string_view name) const { return FindGroup(name) >= 0; }

    // Writes frames stereo frames of the mix into out and moves every source on.
    void Mix(float* out, std::size_t frames);

    // 10^(dB/20), with -80 dB and below as 0 and +20 dB the most.
    static float GainOf(float dB);

private:
    struct Group {
        std::string name;
        int parent;
        float decibels = 0.0f;
        float gain = 1.0f;
    };
    struct Parameter {
        std::string name;
        int group;
    };

    int FindGroup(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

    int sampleRate_;
    // Parents before children, the master group first.
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
    // Each group's gain times its parents', worked out once per Mix.
    std::vector<float> chainGains_;
    std::vector<std::weak_ptr<AudioSource>> sources_;
};

}  // namespace Quillane::Host
