/*
 * Resamples a clip to the output rate and adds it to the mix under a gain ramp. The read position
 * and the last gain carry over from one Render to the next, so consecutive blocks join up. The
 * fraction counts in units of 1/outputRate, so outputRate must stay the same while one is carried.
 */
#include "host/audio/AudioVoice.h"

#include <algorithm>
#include <utility>

namespace Quillane::Host {

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, float gainScale)
    : clip_(std::move(clip)), cursor_(*clip_), gainScale_(gainScale) {}

void AudioVoice::SetPosition(std::int64_t frame) {
    // Needs a clip of at least one frame, since the upper bound is the last frame's index.
    frame_ = std::clamp<std::int64_t>(frame, 0, clip_->SampleFrames() - 1);
    fraction_ = 0;
}

bool AudioVoice::Render(float* mix, std::size_t frames, int outputRate, float gain, bool loop) {
    gain *= gainScale_;
    // The first block has no earlier gain; ramping from the initial 0 would fade the clip's start
    // in.
    const float startGain = rendered_ ? lastGain_ : gain;
    rendered_ = true;
    lastGain_ = gain;
    const std::int64_t clipFrames = clip_->SampleFrames();
    const std::int64_t clipRate = clip_->SampleRate();
    const std::int64_t rate = outputRate;
    const bool stereo = clip_->Channels() > 1;
    const float rampStep = frames > 0 ? (gain - startGain) / static_cast<float>(frames) : 0.0f;
    const float perUnit = 1.0f / static_cast<float>(outputRate);
    // Locals, so the loop keeps them in registers.
    std::int64_t frame = frame_;
    std::int64_t fraction = fraction_;
    bool sounding = true;
    for (std::size_t i = 0; i < frames; ++i) {
        const float* here = cursor_.Frame(frame);
        float left = here[0];
        float right = stereo ? here[1] : left;
        if (fraction != 0) {
            // The last frame blends into frame 0 when looping, otherwise into itself, so no read
            // goes past the clip.
            const std::int64_t next = frame + 1 < clipFrames ? frame + 1 : (loop ? 0 : frame);
            const float* there = cursor_.Frame(next);
            const float weight = static_cast<float>(fraction) * perUnit;
            const float nextLeft = there[0];
            const float nextRight = stereo ? there[1] : nextLeft;
            left += (nextLeft - left) * weight;
            right += (nextRight - right) * weight;
        }
        // Using i + 1 makes the block's last frame land on gain: from 0.2 to 1.0 over 4 frames
        // gives 0.4, 0.6, 0.8, 1.0.
        const float g = rampStep == 0.0f ? gain : startGain + rampStep * static_cast<float>(i + 1);
        mix[2 * i] += left * g;
        mix[2 * i + 1] += right * g;

        // A 44100 Hz clip at 48000 Hz goes from fraction 0 to 44100, still on frame 0, then to
        // 88200, which becomes frame 1 and fraction 40200.
        fraction += clipRate;
        if (fraction >= rate) {
            // A clip at or below the output rate moves one frame at most: no division.
            if (fraction < 2 * rate) {
                fraction -= rate;
                ++frame;
            } else {
                // A 96000 Hz clip at 44100 Hz moves 2 frames and keeps 7800.
                frame += fraction / rate;
                fraction %= rate;
            }
            if (frame >= clipFrames) {
                if (!loop) {
                    // Position reads 0 after the end, and the rest of the block gets nothing from
                    // this voice.
                    frame = 0;
                    fraction = 0;
                    sounding = false;
                    break;
                }
                // A modulo, because one step can be longer than a very short clip.
                frame %= clipFrames;
            }
        }
    }
    frame_ = frame;
    fraction_ = fraction;
    return sounding;
}

}  // namespace Quillane::Host
