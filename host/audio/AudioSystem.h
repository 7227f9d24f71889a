#pragma once

#include "host/Component.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioMixerSettings.h"
#include "host/audio/AudioOutput.h"
#include "host/audio/AudioService.h"

#include <memory>

namespace Quillane::Host {

class Host;

// The sound of a host: one mixer, the output it plays into and the frame service that
// mixes into it. It lives on an object of its host, so its service goes before the host
// does, and it fills the context's slot while it is awake: whoever plays sound (the story's
// audio module) finds the mixer there, and the player program swaps the output (a WAV
// capture, a device) without touching them.
//
// Sources made from the mixer stay valid when the output changes, and after the system is
// gone (they are then simply no longer mixed).
class AudioSystem final : public Component {
public:
    explicit AudioSystem(std::unique_ptr<AudioOutput> output = nullptr,
                         AudioMixerSettings settings = AudioMixerSettings::Standard());
    ~AudioSystem() override;

    // The system of host's context: the one there, or else a new one with a silent output
    // on an object of host.
    static AudioSystem& Of(Host& host);
    // The context's system, or nullptr.
    static AudioSystem* Current();

    const std::shared_ptr<AudioMixer>& Mixer() const { return mixer_; }
    AudioOutput& Output() const { return *output_; }
    // Mixing goes on into output from the next frame; null means a silent output.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // Null before the system is awake and after it is destroyed.
    const AudioService* Service() const { return service_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartService();

    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioOutput> output_;
    // Reads mixer_ and output_, so it is declared after them.
    std::unique_ptr<AudioService> service_;
};

}  // namespace Quillane::Host
