/*
 * Ties a mixer, an output and the per-frame service to a component's life. Awake claims the
 * context's slot if it is free and starts the service; OnDestroy undoes both. Of creates the
 * component when the slot is empty.
 */
#include "host/audio/AudioSystem.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/audio/NullAudioOutput.h"

#include <utility>

namespace Quillane::Host {
namespace {

// Keeps output_ from being null, which Output and StartService rely on when they dereference it.
std::unique_ptr<AudioOutput> OrSilent(std::unique_ptr<AudioOutput> output) {
    return output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output, AudioMixerSettings settings)
    : mixer_(std::make_shared<AudioMixer>(std::move(settings))), output_(OrSilent(std::move(output))) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Host& host) {
    if (AudioSystem* found = host.GetContext().Find<AudioSystem>()) return *found;
    return host.CreateObject("Audio System").AddComponent<AudioSystem>();
}

AudioSystem* AudioSystem::Current() {
    return Context::Current().Find<AudioSystem>();
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // The service reads the output, so it goes first and comes back over the new one.
    const bool mixing = service_ != nullptr;
    service_.reset();
    output_ = OrSilent(std::move(output));
    // Before Awake there is no service to restart; Awake starts it over the new output.
    if (mixing) StartService();
}

void AudioSystem::Awake() {
    Context& context = GetHost().GetContext();
    if (!context.Find<AudioSystem>()) context.SetUnowned<AudioSystem>(this);
    StartService();
}

void AudioSystem::OnDestroy() {
    Context& context = GetHost().GetContext();
    // A second system never took the slot, so its end must not clear the first one's entry.
    if (context.Find<AudioSystem>() == this) context.Clear<AudioSystem>();
    service_.reset();
}

void AudioSystem::StartService() {
    service_ = std::make_unique<AudioService>(GetHost(), *mixer_, *output_);
}

}  // namespace Quillane::Host
