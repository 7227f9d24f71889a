/*
 * Keeps one voice for the source's own clip and a list of voices for one-shots, and sums them all
 * into the mixer's block in Render. voice_ exists when clip_ is set, and playing_ becomes true
 * only with a voice, so Render can use voice_ unchecked. paused_ is a separate flag that holds
 * both kinds of voice without losing their positions.
 */
#include "host/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillane::Host {

AudioSource::AudioSource(std::string outputGroup) : outputGroup_(std::move(outputGroup)) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    // paused_ is left alone, so held one-shots stay held until UnPause or Play.
    playing_ = false;
    voice_.reset();
    if (clip_) voice_.emplace(clip_);
}

void AudioSource::Play() {
    if (!voice_) return;
    // Only a running clip is rewound; a paused one resumes where it was held.
    if (playing_ && !paused_) voice_->SetPosition(0);
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    if (voice_) voice_->SetPosition(0);
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source ignores Pause, so a one-shot started later is not held back.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::Time() const {
    if (!voice_) return 0.0f;
    return static_cast<float>(static_cast<double>(voice_->Position()) / clip_->SampleRate());
}

void AudioSource::SetTime(float seconds) {
    // Written as a negation so that NaN also lands on frame 0.
    if (!voice_ || !(seconds > 0.0f)) {
        SetTimeSamples(0);
        return;
    }
    // Clamped before the conversion, which would be undefined past the int64 range.
    const double frame = std::min(static_cast<double>(seconds) * clip_->SampleRate(),
                                  static_cast<double>(clip_->SampleFrames()));
    SetTimeSamples(static_cast<std::int64_t>(frame));
}

std::int64_t AudioSource::TimeSamples() const {
    return voice_ ? voice_->Position() : 0;
}

void AudioSource::SetTimeSamples(std::int64_t frame) {
    if (voice_) voice_->SetPosition(frame);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    oneShots_.emplace_back(std::move(clip), scale);
}

void AudioSource::Render(float* mix, std::size_t frames, int outputRate, float groupGain) {
    if (paused_) return;
    const float gain = volume_ * groupGain;
    // A voice that ends has already moved back to frame 0, so the next Play starts from the
    // beginning.
    if (playing_ && !voice_->Render(mix, frames, outputRate, gain, loop_)) playing_ = false;
    // Erasing a finished one-shot also releases its reference to the clip.
    std::erase_if(oneShots_,
                  [&](AudioVoice& shot) { return !shot.Render(mix, frames, outputRate, gain, false); });
}

}  // namespace Quillane::Host
