#pragma once

#include "host/audio/AudioClip.h"
#include "host/audio/AudioClipCursor.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Quillane::Host {

// One clip sounding: the source's own clip or one of its one-shots. It reads the clip
// at the clip's rate and writes at the mixer's, interpolating linearly between
// neighbouring frames. The read position is kept exactly, as a frame and a fraction
// counted in 1/outputRate, so loops and long runs never drift.
class AudioVoice {
public:
    // gainScale multiplies whatever gain the voice is rendered with (a one-shot's own
    // volume).
    AudioVoice(std::shared_ptr<const AudioClip> clip, float gainScale = 1.0f);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    std::int64_t Position() const { return frame_; }
    // Moves to frame (clamped into the clip), dropping any fraction.
    void SetPosition(std::int64_t frame);

    // Adds frames stereo frames of the voice into mix. The gain moves linearly over the
    // block from the one of the previous block to gain (from the first block on it
    // starts at gain), so a volume that changes once a frame does not click. Returns
    // false once a clip that does not loop has played to its end.
    bool Render(float* mix, std::size_t frames, int outputRate, float gain, bool loop);

private:
    std::shared_ptr<const AudioClip> clip_;
    AudioClipCursor cursor_;
    float gainScale_;
    float lastGain_ = 0.0f;
    bool rendered_ = false;
    std::int64_t frame_ = 0;
    std::int64_t fraction_ = 0;
};

}  // namespace Quillane::Host
