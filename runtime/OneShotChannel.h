#pragma once

#include <memory>
#include <utility>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

namespace Quillane::Player {

// Sounds played once each on one source (effects, voices), layered over one another.
class OneShotChannel {
public:
    explicit OneShotChannel(std::shared_ptr<Host::AudioSource> source) : source(std::move(source)) {}

    void Play(std::shared_ptr<const Host::AudioClip> clip) { source->PlayOneShot(std::move(clip)); }
    // Ends every sound of the channel.
    void Stop() { source->Stop(); }

private:
    std::shared_ptr<Host::AudioSource> source;
};

}  // namespace Quillane::Player
