#include "runtime/Audio.h"

#include <cmath>
#include <limits>

#include "host/Context.h"
#include "host/Handle.h"
#include "host/Host.h"
#include "host/audio/AudioSystem.h"
#include "resources/AudioResource.h"
#include "resources/ResourceTypeError.h"
#include "resources/StreamingAudioResource.h"
#include "runtime/IVideoVolume.h"
#include "runtime/commands/AudioCommands.h"

namespace Quillane::Player {
namespace {

using namespace Commands::Audio;
using Clip = AudioResource::Clip;

// The loaded clip of a name, or none; a name another module registered as another kind of
// file counts as missing too.
Clip ClipOf(IResourceGetter& resources, const std::string& name) {
    try {
        return resources.Get<Clip>(name, {});
    } catch (const ResourceTypeError&) {
        return nullptr;
    }
}

// What the mixer calls the group of each source the system provides.
constexpr const char* kAmbientGroup = "Ambient";
constexpr const char* kMusicGroup = "Music";
constexpr const char* kSfxGroup = "SFX";
constexpr const char* kVoiceGroup = "Voice";

}  // namespace

void Audio::Awake() {
    Host::AudioSystem& system = Host::AudioSystem::Of(GetHost());
    const std::shared_ptr<Host::AudioMixer>& mixer = system.Mixer();
    if (!_ambientAudioSource) _ambientAudioSource = mixer->CreateSource(kAmbientGroup);
    if (!_bgmAudioSource) _bgmAudioSource = mixer->CreateSource(kMusicGroup);
    if (!_sfxAudioSource) _sfxAudioSource = mixer->CreateSource(kSfxGroup);
    if (!_voiceAudioSource) _voiceAudioSource = mixer->CreateSource(kVoiceGroup);
    if (!_mixer) _mixer = mixer;
    bgm.emplace(*this, _bgmAudioSource);
    ambient.emplace(*this, _ambientAudioSource);
    sfx.emplace(_sfxAudioSource);
    voice.emplace(_voiceAudioSource);
}

void Audio::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    executed.clear();
    for (const auto& command : commands) {
        const Command* raw = command.get();
        if (dynamic_cast<const PlayBGM*>(raw) || dynamic_cast<const PlayAmbient*>(raw)) {
            registry.Add<StreamingAudioResource>(static_cast<const PlayCommand*>(raw)->name, {});
        } else if (const auto* play = dynamic_cast<const PlayCommand*>(raw)) {
            registry.Add<AudioResource>(play->name, {});
        }
    }
}

bool Audio::Apply(Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& resources) {
    const Host::Handle<Audio> self(this);
    if (auto play = std::dynamic_pointer_cast<PlayAmbient>(command)) {
        timeline.AddEvent(play->id, play->startTime, [self, play, clip = ClipOf(resources, play->name)](float) {
            if (self) self->ambient->Play(clip, play->fadeTime);
        });
    } else if (auto stop = std::dynamic_pointer_cast<StopAmbient>(command)) {
        timeline.AddEvent(stop->id, stop->startTime, [self, stop](float) {
            if (self) self->ambient->Stop(stop->fadeTime);
        });
    } else if (auto play = std::dynamic_pointer_cast<PlayBGM>(command)) {
        timeline.AddEvent(play->id, play->startTime, [self, play, clip = ClipOf(resources, play->name)](float) {
            if (self) self->bgm->Play(clip, play->fadeTime);
        });
    } else if (auto stop = std::dynamic_pointer_cast<StopBGM>(command)) {
        timeline.AddEvent(stop->id, stop->startTime, [self, stop](float) {
            if (self) self->bgm->Stop(stop->fadeTime);
        });
    } else if (auto play = std::dynamic_pointer_cast<PlaySFX>(command)) {
        timeline.AddEvent(play->id, play->startTime, [self, play, clip = ClipOf(resources, play->name)](float e) {
            if (self && self->Once(*play)) self->PlayAudio(clip, *self->sfx, e);
        });
    } else if (auto stop = std::dynamic_pointer_cast<StopAllSFX>(command)) {
        timeline.AddEvent(stop->id, stop->startTime, [self, stop](float) {
            if (self && self->Once(*stop)) self->sfx->Stop();
        });
    } else if (auto play = std::dynamic_pointer_cast<PlayVoice>(command)) {
        timeline.AddEvent(play->id, play->startTime, [self, play, clip = ClipOf(resources, play->name)](float e) {
            if (self && self->Once(*play)) self->PlayAudio(clip, *self->voice, e);
        });
    } else if (auto stop = std::dynamic_pointer_cast<StopAllVoices>(command)) {
        timeline.AddEvent(stop->id, stop->startTime, [self, stop](float) {
            if (self && self->Once(*stop)) self->voice->Stop();
        });
    } else {
        return false;
    }
    return true;
}

void Audio::BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/, IResourceGetter& /*resources*/) {
    ambient->BeginCommands();
    bgm->BeginCommands();
}

void Audio::UpdateModule(Timeline& /*timeline*/, float /*dt*/) {
    ambient->Tick();
    bgm->Tick();
}

double Audio::MasterDecibels(float volume) {
    // Compared as the engine's float clamp does, so NaN stays NaN and the mixer refuses it.
    float clamped = volume;
    if (clamped < std::numeric_limits<float>::denorm_min()) {
        clamped = std::numeric_limits<float>::denorm_min();
    } else if (clamped > 1.0f) {
        clamped = 1.0f;
    }
    return 20.0 * std::log10(static_cast<double>(clamped));
}

void Audio::ApplySettings(const PlayerSettings& settings) {
    if (_mixer) _mixer->SetFloat(_mixerMaster, static_cast<float>(MasterDecibels(settings.volume)));
    if (IVideoVolume* video = GetHost().GetContext().Find<IVideoVolume>()) video->SetGlobalVolume(settings.volume);
}

void Audio::ResetModule() {
    executed.clear();
    ambient->Stop(0.0f);
    bgm->Stop(0.0f);
    sfx->Stop();
    voice->Stop();
}

bool Audio::Once(const Command& command) { return executed.insert(&command).second; }

void Audio::PlayAudio(const std::shared_ptr<const Host::AudioClip>& clip, OneShotChannel& controller,
                      float timeSinceEvent) {
    if (clip && clip->Length() > timeSinceEvent) controller.Play(clip);
}

}  // namespace Quillane::Player
