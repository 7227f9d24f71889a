/*
 * Drives one looping source with at most one fade step at a time: Play and Stop end the running
 * step before choosing what follows. At a change of state the order is BeginCommands, the state's
 * Play, then Tick. Play clears the stop mark, so a sound the state asks for again is not cut.
 */
#include "runtime/LoopChannel.h"

#include <utility>

#include "host/Host.h"

namespace Quillane::Player {

LoopChannel::LoopChannel(Host::Component& owner, std::shared_ptr<Host::AudioSource> source)
    : owner(owner), source(std::move(source)) {
    this->source->SetLoop(true);
}

void LoopChannel::Play(const Clip& clip, float f) {
    stopPending = false;
    fadingOut = false;
    StopFade();
    if (!clip) {
        // Half of a short f can fall below kShortestFade: 0.08 gives 0.04, which silences at once.
        Stop(f * 0.5f);
        return;
    }
    const Clip& current = source->Clip();
    if (current && current->Name() == clip->Name()) {
        // Tick stops the source but leaves its clip in, so the same clip can arrive here stopped
        // and needs restarting.
        if (!playing) {
            source->Play();
            playing = true;
        }
        if (level >= 1.0f) return;
        if (f < kShortestFade) {
            SetLevel(1.0f);
            return;
        }
        // The level rises by 1/f a second from where it stands: with f = 2 and level 0.5, full
        // level is back after one second.
        fade = owner.StartStep(FadeInStep(f));
        return;
    }
    if (f < kShortestFade) {
        source->Stop();
        Start(clip, 1.0f);
        return;
    }
    if (playing) {
        fade = owner.StartStep(FadeStep(clip, f));
        return;
    }
    Start(clip, 0.0f);
    fade = owner.StartStep(FadeInStep(f * 0.5f));
}

void LoopChannel::Stop(float f) {
    stopPending = false;
    fadingOut = false;
    StopFade();
    if (f < kShortestFade) {
        Silence();
        return;
    }
    fadingOut = true;
    fade = owner.StartStep(FadeOutStep(f));
}

void LoopChannel::BeginCommands() {
    // fadingOut stays true after a fade-out has run to its end, hence the second test; playing is
    // false by then, so nothing gets marked.
    if (fadingOut) {
        if (IsFading()) return;
    } else if (IsFading()) {
        StopFade();
        return;
    }
    if (playing) stopPending = true;
}

void LoopChannel::Tick() {
    if (!stopPending) return;
    source->Stop();
    playing = false;
    stopPending = false;
}

void LoopChannel::StopFade() {
    fade.Stop();
    fade = {};
}

void LoopChannel::SetLevel(float value) {
    level = value;
    source->SetVolume(level * level * level);
}

void LoopChannel::Silence() {
    source->Stop();
    source->SetClip(nullptr);
    playing = false;
}

void LoopChannel::Start(const Clip& clip, float startLevel) {
    source->SetClip(clip);
    SetLevel(startLevel);
    source->Play();
    playing = true;
}

bool LoopChannel::FadeInFrame(float fadeTime) {
    if (level >= 1.0f) {
        SetLevel(1.0f);
        return true;
    }
    SetLevel(level + FrameTime() / fadeTime);
    return false;
}

bool LoopChannel::FadeOutFrame(float fadeTime) {
    if (level > 0.0f) {
        SetLevel(level - FrameTime() / fadeTime);
        return false;
    }
    SetLevel(0.0f);
    Silence();
    return true;
}

Host::Step LoopChannel::FadeInStep(float fadeTime) {
    while (!FadeInFrame(fadeTime)) co_await Host::NextFrame();
}

Host::Step LoopChannel::FadeOutStep(float fadeTime) {
    while (!FadeOutFrame(fadeTime)) co_await Host::NextFrame();
}

// clip is taken by value so that the coroutine keeps it while the old sound fades; a reference
// could dangle after the first co_await.
Host::Step LoopChannel::FadeStep(Clip clip, float fadeTime) {
    const float half = fadeTime * 0.5f;
    while (!FadeOutFrame(half)) co_await Host::NextFrame();
    Start(clip, 0.0f);
    while (!FadeInFrame(half)) co_await Host::NextFrame();
}

float LoopChannel::FrameTime() const {
    return owner.GetHost().GetClock().DeltaTime();
}

}  // namespace Quillane::Player
