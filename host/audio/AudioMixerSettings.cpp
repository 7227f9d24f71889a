/*
 * Builds the default mixer shape, adding each group together with the volume parameter that
 * targets it, so the two lists stay in step.
 */
#include "host/audio/AudioMixerSettings.h"

namespace Quillane::Host {

AudioMixerSettings AudioMixerSettings::Standard() {
    AudioMixerSettings settings;
    settings.parameters.push_back({"MasterVolume", kMasterGroup});
    for (const char* name : {"Music", "Ambient", "SFX", "Voice"}) {
        settings.groups.push_back({name, kMasterGroup});
        settings.parameters.push_back({std::string(name) + "Volume", name});
    }
    return settings;
}

}  // namespace Quillane::Host
