#pragma once

#include "host/audio/AudioClip.h"
#include "host/audio/SoundFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillane::Host {

// One voice's access to the frames of a clip. For a clip in memory it points into the
// samples; for a streamed clip it decodes a window of frames at a time, moving the
// window (and seeking the decoder) only when asked for a frame outside it, so a voice
// playing forward decodes each frame once. A streamed clip that fails to decode
// further (damaged past its header) reads as silence from there on, logged once.
class AudioClipCursor {
public:
    // clip must outlive the cursor (the voice owning both keeps it).
    explicit AudioClipCursor(const AudioClip& clip);
    ~AudioClipCursor();
    // Movable, so voices can live in a vector: nothing points into the cursor itself
    // between calls.
    AudioClipCursor(AudioClipCursor&&) noexcept;
    AudioClipCursor& operator=(AudioClipCursor&&) noexcept;

    // The interleaved samples of frame, which lies in 0..SampleFrames()-1. The pointer
    // stays valid until the next call.
    const float* Frame(std::int64_t frame) {
        if (memory_) return memory_ + frame * channels_;
        if (frame >= windowStart_ && frame < windowStart_ + windowFrames_) {
            return window_.data() + (frame - windowStart_) * channels_;
        }
        return Refill(frame);
    }

private:
    const float* Refill(std::int64_t frame);

    const AudioClip* clip_;
    const float* memory_;
    std::int64_t channels_;
    std::unique_ptr<SoundFile> file_;
    std::vector<float> window_;
    std::int64_t windowStart_ = 0;
    std::int64_t windowFrames_ = 0;
    // Where the decoder stands, so that reading on needs no seek.
    std::int64_t decoderFrame_ = 0;
    bool failed_ = false;
    std::array<float, AudioClip::kMaxChannels> silence_{};
};

}  // namespace Quillane::Host
