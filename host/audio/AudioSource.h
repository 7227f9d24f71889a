#pragma once

#include "host/audio/AudioClip.h"
#include "host/audio/AudioVoice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Host {

// A player of one clip, with one-shots layered over it, routed to a group of the
// mixer that made it. Everything here runs on the main thread; the mixer reads the
// source when it renders a frame's share of sound, and moves its time on.
//
// A source keeps its clip and the clips of its one-shots alive while it holds them,
// so a caller may drop its own reference to a clip that is playing.
class AudioSource {
public:
    explicit AudioSource(std::string outputGroup);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Putting a clip in stops the source's own clip (not its one-shots) and goes back
    // to the beginning.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Plays the clip from the current time; when it is playing already, from the
    // beginning. Without a clip, nothing happens.
    void Play();
    // Stops the clip and every one-shot, and goes back to the beginning.
    void Stop();
    // Holds the clip and the one-shots where they are until UnPause or Play.
    void Pause();
    void UnPause();
    // Something of this source is sounding: its clip or a one-shot (not while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Linear, 0..1; outside values are clamped, NaN counts as 0.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // The clip's play position, in seconds and in frames of the clip; setting it moves
    // the position within the clip (clamped), playing or not.
    float Time() const;
    void SetTime(float seconds);
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t frame);

    // Plays clip once from its beginning over whatever the source already plays, at
    // volumeScale times the source's volume; any number may sound at once. Stop ends
    // them; the loop setting does not apply to them.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    std::size_t OneShotCount() const { return oneShots_.size(); }

    // The mixer group this source plays into; a name the mixer does not know plays
    // into its master group.
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }
    const std::string& OutputGroup() const { return outputGroup_; }

    // Adds frames of this source's sound, at groupGain, into the stereo mix, and moves
    // its time on. Called by the mixer.
    void Render(float* mix, std::size_t frames, int outputRate, float groupGain);

private:
    std::shared_ptr<const AudioClip> clip_;
    // The clip's voice; it also holds the position while stopped.
    std::optional<AudioVoice> voice_;
    std::vector<AudioVoice> oneShots_;
    std::string outputGroup_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Quillane::Host
