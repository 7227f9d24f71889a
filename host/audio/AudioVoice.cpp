#include "host/audio/AudioVoice.h"

#include <algorithm>
#include <utility>

namespace Quillane::Host {

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, float gainScale)
    : clip_(std::move(clip)), cursor_(*clip_), gainScale_(gainScale) {}

void AudioVoice::SetPosition(std::int64_t frame) {
    frame_ = std::clamp<std::int64_t>(frame, 0, clip_->SampleFrames() - 1);
    fraction_ = 0;
}

bool AudioVoice::Render(float* mix, std::size_t frames, int outputRate, float gain, bool loop) {
    gain *= gainScale_;
    const float startGain = rendered_ ? lastGain_ : gain;
    rendered_ = true;
    lastGain_ = gain;
    const std::int64_t clipFrames = clip_->SampleFrames();
    const std::int64_t clipRate = clip_->SampleRate();
    const bool stereo = clip_->Channels() > 1;
    const float rampStep = frames > 0 ? (gain - startGain) / static_cast<float>(frames) : 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const float* here = cursor_.Frame(frame_);
        float left = here[0];
        float right = stereo ? here[1] : left;
        if (fraction_ != 0) {
            const std::int64_t next = frame_ + 1 < clipFrames ? frame_ + 1 : (loop ? 0 : frame_);
            const float* there = cursor_.Frame(next);
            const float weight = static_cast<float>(fraction_) / static_cast<float>(outputRate);
            const float nextLeft = there[0];
            const float nextRight = stereo ? there[1] : nextLeft;
            left += (nextLeft - left) * weight;
            right += (nextRight - right) * weight;
        }
        const float g = rampStep == 0.0f ? gain : startGain + rampStep * static_cast<float>(i + 1);
        mix[2 * i] += left * g;
        mix[2 * i + 1] += right * g;

        fraction_ += clipRate;
        if (fraction_ >= outputRate) {
            frame_ += fraction_ / outputRate;
            fraction_ %= outputRate;
            if (frame_ >= clipFrames) {
                if (!loop) {
                    frame_ = 0;
                    fraction_ = 0;
                    return false;
                }
                frame_ %= clipFrames;
            }
        }
    }
    return true;
}

}  // namespace Quillane::Host
