/*
 * Builds a group tree from the settings and mixes live sources through it into stereo. The
 * constructor resolves names to indices, so parameters and parents refer to positions in groups_,
 * which does not change afterwards. SetFloat stores a group's gain, and the next Mix folds it into
 * the chain gains before rendering the sources. Sources are held weakly, so dropping the last
 * outside reference removes a sound from the mix.
 */
#include "host/audio/AudioMixer.h"

#include "host/Log.h"
#include "host/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillane::Host {

AudioMixer::AudioMixer(AudioMixerSettings settings) {
    sampleRate_ = settings.sampleRate >= 8000 && settings.sampleRate <= AudioClip::kMaxSampleRate
                      ? settings.sampleRate
                      : AudioMixerSettings::kDefaultSampleRate;
    // The master takes index 0, which later serves as the fallback for unknown names; parent -1
    // marks the root.
    groups_.push_back({AudioMixerSettings::kMasterGroup, -1});
    for (AudioMixerSettings::Group& group : settings.groups) {
        if (FindGroup(group.name) >= 0) {
            Log::Warning("The mixer group \"" + group.name + "\" is defined twice; the first one counts");
            continue;
        }
        // Only groups already added can be found, so a parent's index is always lower than its
        // child's. A group naming itself or a later group falls back to the master.
        int parent = FindGroup(group.parent);
        if (parent < 0) {
            Log::Warning("The mixer group \"" + group.name + "\" has the unknown parent \"" + group.parent +
                         "\"; it plays into the master group");
            parent = 0;
        }
        groups_.push_back({std::move(group.name), parent});
    }
    for (AudioMixerSettings::Parameter& parameter : settings.parameters) {
        const int group = FindGroup(parameter.group);
        if (group < 0) {
            Log::Warning("The mixer parameter \"" + parameter.name + "\" names the unknown group \"" +
                         parameter.group + "\"; it is left out");
            continue;
        }
        parameters_.push_back({std::move(parameter.name), group});
    }
    chainGains_.assign(groups_.size(), 1.0f);
}

std::shared_ptr<AudioSource> AudioMixer::CreateSource(std::string outputGroup) {
    auto source = std::make_shared<AudioSource>(std::move(outputGroup));
    // Expired entries are dropped here, before adding another; Mix merely skips them.
    std::erase_if(sources_, [](const std::weak_ptr<AudioSource>& held) { return held.expired(); });
    sources_.push_back(source);
    return source;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    const Parameter* parameter = FindParameter(name);
    if (!parameter || std::isnan(dB)) {
        Log::Warning("The mixer has no parameter \"" + std::string(name) + "\" to set" +
                     (parameter ? " to NaN" : ""));
        return false;
    }
    Group& group = groups_[static_cast<std::size_t>(parameter->group)];
    // The value is kept as given, while the gain is capped: after setting 30 dB, GetFloat reports
    // 30 but the gain is 10.
    group.decibels = dB;
    group.gain = GainOf(dB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    dB = groups_[static_cast<std::size_t>(parameter->group)].decibels;
    return true;
}

float AudioMixer::GainOf(float dB) {
    // Written as a negation so that NaN, which fails every comparison, also gives silence.
    if (!(dB > kSilentDecibels)) return 0.0f;
    // For example, -20 dB gives 0.1, 0 dB gives 1, and 40 dB is capped to 20 and gives 10.
    return static_cast<float>(std::pow(10.0, std::min(dB, kMaxDecibels) / 20.0));
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    // Parents come before their children, so one pass multiplies the whole chain.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const int parent = groups_[i].parent;
        // With the master at 0.5 and a child at 0.5, the child's chain gain is 0.25.
        chainGains_[i] =
            groups_[i].gain * (parent < 0 ? 1.0f : chainGains_[static_cast<std::size_t>(parent)]);
    }
    for (const std::weak_ptr<AudioSource>& held : sources_) {
        // The locked pointer keeps the source alive until its Render returns.
        const std::shared_ptr<AudioSource> source = held.lock();
        if (!source) continue;
        // An unknown output group gives -1, which max turns into 0, the master.
        const int group = std::max(FindGroup(source->OutputGroup()), 0);
        source->Render(out, frames, sampleRate_, chainGains_[static_cast<std::size_t>(group)]);
    }
    // Applied once to the finished sum, over samples rather than frames, hence the factor 2.
    SoftLimiter::Apply(out, frames * 2);
}

}  // namespace Quillane::Host
