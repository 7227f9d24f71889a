#pragma once

#include <memory>

#include "host/Component.h"
#include "host/Step.h"
#include "host/StepHandle.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

namespace Quillane::Player {

// One looping sound of the story (music, ambience) on its own source: it starts, stops,
// fades in, fades out and cross-fades. The fade level moves linearly with time and the
// volume follows its cube, which sounds even to the ear. Fades run as steps of the owner,
// once a frame on the host's real frame time, so they go on while the story is paused
// and through the engine's still frames after a jump.
//
// The source holds the clip it plays, so the clip outlives the resource that loaded it
// while it still sounds (a fade-out across a change of state).
class LoopChannel {
public:
    using Clip = std::shared_ptr<const Host::AudioClip>;

    // Fades shorter than this switch at once.
    static constexpr float kShortestFade = 0.05f;

    LoopChannel(Host::Component& owner, std::shared_ptr<Host::AudioSource> source);
    LoopChannel(const LoopChannel&) = delete;
    LoopChannel& operator=(const LoopChannel&) = delete;

    // To clip, over f seconds: the same clip (by name) goes on and back to full level;
    // another cross-fades, f/2 out and f/2 in, or fades in over f/2 from silence. No clip
    // fades out over f/2.
    void Play(const Clip& clip, float f);
    // Silent over f seconds, then stopped with its clip taken out.
    void Stop(float f);
    // The start of a state: a playing channel is marked to stop at the next Tick unless the
    // state plays it again at once. A fade-in or cross-fade in progress is held where it
    // stands and keeps the channel; a fade-out is left to finish.
    void BeginCommands();
    // Stops a channel still marked, at once and keeping its clip.
    void Tick();

    bool IsPlaying() const { return playing; }
    float Level() const { return level; }
    // A fade step is running now; one that has finished does not count.
    bool IsFading() const { return !fade.IsDone(); }

private:
    void StopFade();
    void SetLevel(float value);
    // Stops the source and takes its clip out.
    void Silence();
    // Puts clip in and starts it.
    void Start(const Clip& clip, float startLevel);
    // One frame of a fade; true when it is over.
    bool FadeInFrame(float fadeTime);
    bool FadeOutFrame(float fadeTime);
    Host::Step FadeInStep(float fadeTime);
    Host::Step FadeOutStep(float fadeTime);
    Host::Step FadeStep(Clip clip, float fadeTime);
    float FrameTime() const;

    Host::Component& owner;
    std::shared_ptr<Host::AudioSource> source;
    Host::StepHandle fade;
    bool playing = false;
    bool stopPending = false;
    bool fadingOut = false;
    float level = 1.0f;
};

}  // namespace Quillane::Player
