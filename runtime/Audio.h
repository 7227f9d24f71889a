#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "host/Handle.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "runtime/CommandTable.h"
#include "runtime/LoopChannel.h"
#include "runtime/ModuleComponent.h"
#include "runtime/OneShotChannel.h"
#include "runtime/ResetListener.h"
#include "runtime/SettingsListener.h"

namespace Quillane::Player {

// The sound of a state: two loops (ambience and music) that fade and cross-fade, and two
// channels of one-shots (effects and voices) layered over one another. Each audio command
// becomes an event on the state's timeline. Music and ambience go on into the next state
// only when it names them again at its start (time 0); otherwise they stop in its first
// frame. One-shots and the stop-alls run once per prepared state, and a one-shot whose
// moment lies its whole length back is skipped. The reader's volume becomes the mixer's
// master level in dB and the video volume.
//
// The sources and the mixer are settings: any left empty when the component wakes come
// from the host's audio system (a source per mixer group, its master parameter).
class Audio final : public ModuleComponent, public SettingsListener, public ResetListener {
public:
    Audio() : ModuleComponent(0) {}

    std::shared_ptr<Host::AudioSource> _ambientAudioSource;
    std::shared_ptr<Host::AudioSource> _bgmAudioSource;
    std::shared_ptr<Host::AudioSource> _sfxAudioSource;
    std::shared_ptr<Host::AudioSource> _voiceAudioSource;
    std::shared_ptr<Host::AudioMixer> _mixer;
    // The mixer's exposed master volume, in dB.
    std::string _mixerMaster = "MasterVolume";

    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override;
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;
    void UpdateModule(Timeline& timeline, float dt) override;
    void ApplySettings(const PlayerSettings& settings) override;
    void ResetModule() override;

    // 20·log10 of the volume clamped to [smallest positive float, 1]: 1 is 0 dB, 0 about
    // -897 dB.
    static double MasterDecibels(float volume);

    // Built when the component wakes.
    const LoopChannel& Bgm() const { return *bgm; }
    const LoopChannel& Ambient() const { return *ambient; }

protected:
    void Awake() override;

private:
    using Handler = void (*)(const Host::Handle<Audio>& self, Timeline& timeline,
                             const std::shared_ptr<Command>& command,
                             const std::shared_ptr<const Host::AudioClip>& clip);
    static const CommandTable<Handler>& Handlers();

    // The one-shot and stop-all commands carried out since the state was prepared; an event
    // fired again by a jump finds its command here and does nothing.
    bool Once(const Command& command);
    void PlayAudio(const std::shared_ptr<const Host::AudioClip>& clip, OneShotChannel& controller,
                   float timeSinceEvent);

    std::optional<LoopChannel> bgm;
    std::optional<LoopChannel> ambient;
    std::optional<OneShotChannel> sfx;
    std::optional<OneShotChannel> voice;
    // By identity; the prepared state keeps its commands alive.
    std::unordered_set<const Command*> executed;
};

}  // namespace Quillane::Player
