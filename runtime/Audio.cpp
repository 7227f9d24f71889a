/*
 * Turns audio commands into timeline events that drive two looping channels and two one-shot
 * channels. CollectResources registers the clips of a state; Apply then picks a handler from a
 * shared table, fetches the clip and adds an event, which reaches the module through a handle when
 * it fires. Awake has to run before events, BeginCommands, UpdateModule or ResetModule, since they
 * all dereference channels created there. One-shot and stop-all events share the executed set,
 * which lets a command act once between clearings.
 */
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
        // Null is an ordinary result here: PlayAudio skips it, while the loop handlers pass it to
        // LoopChannel::Play as it is.
        return nullptr;
    }
}

// An event at the command's time that runs act on the module (while it lives) with the
// command and the elapsed seconds. Nothing ends a segment.
template <class C, class Act>
void Schedule(Timeline& timeline, const std::shared_ptr<Command>& command, const Host::Handle<Audio>& self,
              Act act) {
    // The cast is unchecked; it holds because each handler is registered for the exact type it
    // names here. The event owns the typed pointer, so the command lives at least as long as the
    // event.
    auto typed = std::static_pointer_cast<C>(command);
    timeline.AddEvent(typed->id, typed->startTime, [self, typed, act = std::move(act)](float elapsed) {
        if (Audio* audio = self.Get()) act(*audio, *typed, elapsed);
    });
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
    // The channels come last because each takes its source, which must be filled in by now.
    bgm.emplace(*this, _bgmAudioSource);
    ambient.emplace(*this, _ambientAudioSource);
    sfx.emplace(_sfxAudioSource);
    voice.emplace(_voiceAudioSource);
}

void Audio::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    // The set holds bare addresses, so entries of an earlier state must go: a new command
    // allocated at a reused address would otherwise count as already executed.
    executed.clear();
    for (const auto& command : commands) {
        const PlayCommand* play = CommandAs<PlayCommand>(*command, CommandMatch::Derived);
        if (!play) continue;
        // The loops stream; the one-shots are decoded whole.
        if (CommandAs<PlayBGM>(*play, CommandMatch::Exact) ||
            CommandAs<PlayAmbient>(*play, CommandMatch::Exact)) {
            registry.Add<StreamingAudioResource>(play->name, {});
        } else {
            registry.Add<AudioResource>(play->name, {});
        }
    }
}

bool Audio::Apply(Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& resources) {
    const Handler* handler = Handlers().Find(*command);
    if (!handler) return false;
    // A command that is no PlayCommand gets a null clip. The lookup happens now, not when the
    // event fires, so the event carries the clip with it.
    const auto* play = CommandAs<PlayCommand>(*command, CommandMatch::Derived);
    (*handler)(Host::Handle<Audio>(this), timeline, command, play ? ClipOf(resources, play->name) : nullptr);
    return true;
}

const CommandTable<Audio::Handler>& Audio::Handlers() {
    // Built on the first call and shared by all modules. The lambdas capture nothing, as
    // conversion to the plain function pointer Handler requires, so the module comes in as an
    // argument.
    static const CommandTable<Handler> table = [] {
        using Self = const Host::Handle<Audio>&;
        using Held = const std::shared_ptr<Command>&;
        using Loaded = const std::shared_ptr<const Host::AudioClip>&;
        constexpr CommandMatch exact = CommandMatch::Exact;
        CommandTable<Handler> handlers;
        handlers.On<PlayAmbient>(exact, [](Self self, Timeline& timeline, Held command, Loaded clip) {
            Schedule<PlayAmbient>(timeline, command, self, [clip](Audio& a, const PlayAmbient& c, float) {
                a.ambient->Play(clip, c.fadeTime);
            });
        });
        handlers.On<StopAmbient>(exact, [](Self self, Timeline& timeline, Held command, Loaded) {
            Schedule<StopAmbient>(timeline, command, self,
                                  [](Audio& a, const StopAmbient& c, float) { a.ambient->Stop(c.fadeTime); });
        });
        handlers.On<PlayBGM>(exact, [](Self self, Timeline& timeline, Held command, Loaded clip) {
            // Loop events have no Once guard: each firing, even a repeated one after a jump,
            // reaches the channel.
            Schedule<PlayBGM>(timeline, command, self,
                              [clip](Audio& a, const PlayBGM& c, float) { a.bgm->Play(clip, c.fadeTime); });
        });
        handlers.On<StopBGM>(exact, [](Self self, Timeline& timeline, Held command, Loaded) {
            Schedule<StopBGM>(timeline, command, self,
                              [](Audio& a, const StopBGM& c, float) { a.bgm->Stop(c.fadeTime); });
        });
        handlers.On<PlaySFX>(exact, [](Self self, Timeline& timeline, Held command, Loaded clip) {
            Schedule<PlaySFX>(timeline, command, self, [clip](Audio& a, const PlaySFX& c, float e) {
                // Once marks the command even when PlayAudio then skips the clip, so a later
                // firing stays silent too.
                if (a.Once(c)) a.PlayAudio(clip, *a.sfx, e);
            });
        });
        handlers.On<StopAllSFX>(exact, [](Self self, Timeline& timeline, Held command, Loaded) {
            Schedule<StopAllSFX>(timeline, command, self, [](Audio& a, const StopAllSFX& c, float) {
                if (a.Once(c)) a.sfx->Stop();
            });
        });
        handlers.On<PlayVoice>(exact, [](Self self, Timeline& timeline, Held command, Loaded clip) {
            Schedule<PlayVoice>(timeline, command, self, [clip](Audio& a, const PlayVoice& c, float e) {
                if (a.Once(c)) a.PlayAudio(clip, *a.voice, e);
            });
        });
        handlers.On<StopAllVoices>(exact, [](Self self, Timeline& timeline, Held command, Loaded) {
            Schedule<StopAllVoices>(timeline, command, self, [](Audio& a, const StopAllVoices& c, float) {
                if (a.Once(c)) a.voice->Stop();
            });
        });
        return handlers;
    }();
    return table;
}

void Audio::BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/,
                          IResourceGetter& /*resources*/) {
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
    // Half volume gives 20 * log10(0.5), about -6 dB; 0.1 gives -20 dB.
    return 20.0 * std::log10(static_cast<double>(clamped));
}

void Audio::ApplySettings(const PlayerSettings& settings) {
    if (_mixer) _mixer->SetFloat(_mixerMaster, static_cast<float>(MasterDecibels(settings.volume)));
    // The video side gets the plain volume, neither clamped nor in decibels.
    if (IVideoVolume* video = GetHost().GetContext().Find<IVideoVolume>())
        video->SetGlobalVolume(settings.volume);
}

void Audio::ResetModule() {
    // With the set empty, one-shots that already ran can run again after the reset.
    executed.clear();
    ambient->Stop(0.0f);
    bgm->Stop(0.0f);
    sfx->Stop();
    voice->Stop();
}

bool Audio::Once(const Command& command) {
    // insert reports true only for an address not yet in the set, so test and mark are one step.
    return executed.insert(&command).second;
}

void Audio::PlayAudio(const std::shared_ptr<const Host::AudioClip>& clip, OneShotChannel& controller,
                      float timeSinceEvent) {
    // A 2 s clip whose event fires 1.5 s late still plays; at 2 s or later it is dropped. The
    // controller is not told the lateness.
    if (clip && clip->Length() > timeSinceEvent) controller.Play(clip);
}

}  // namespace Quillane::Player
