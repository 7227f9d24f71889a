#pragma once

#include <string>
#include <vector>

namespace Quillane::Host {

// The shape of a mixer, chosen by whoever makes it: its output rate, its groups (each
// under a parent, the master group at the root) and the names under which the volume
// of a group is exposed, in dB.
struct AudioMixerSettings {
    struct Group {
        std::string name;
        // A group named before this one, or the master group.
        std::string parent;
    };
    struct Parameter {
        std::string name;
        std::string group;
    };

    static constexpr int kDefaultSampleRate = 48000;
    static constexpr const char* kMasterGroup = "Master";

    int sampleRate = kDefaultSampleRate;
    // Besides the master group, which is always there.
    std::vector<Group> groups;
    std::vector<Parameter> parameters;

    // Music, Ambient, SFX and Voice under Master, with "MasterVolume", "MusicVolume",
    // "AmbientVolume", "SFXVolume" and "VoiceVolume".
    static AudioMixerSettings Standard();
};

}  // namespace Quillane::Host
