/*
 * A fixed-size queue of stereo frames. Push writes behind the stored frames and Pop reads from
 * head_, both copying in runs that wrap at the end.
 */
#include "host/audio/AudioRing.h"

#include <algorithm>
#include <cstring>

namespace Quillane::Host {

// At least one frame, so the modulo by capacity_ never divides by zero.
AudioRing::AudioRing(std::size_t capacityFrames)
    : samples_(std::max<std::size_t>(capacityFrames, 1) * 2),
      capacity_(std::max<std::size_t>(capacityFrames, 1)) {}

std::size_t AudioRing::Push(const float* frames, std::size_t count) {
    // Frames that do not fit are refused, not written over queued ones.
    const std::size_t taken = std::min(count, capacity_ - size_);
    std::size_t tail = (head_ + size_) % capacity_;
    std::size_t done = 0;
    while (done < taken) {
        // With capacity 8, tail 6 and 4 frames, the runs are 2 and 2.
        const std::size_t run = std::min(taken - done, capacity_ - tail);
        std::memcpy(samples_.data() + tail * 2, frames + done * 2, run * 2 * sizeof(float));
        done += run;
        tail = (tail + run) % capacity_;
    }
    size_ += taken;
    return taken;
}

std::size_t AudioRing::Pop(float* frames, std::size_t count) {
    const std::size_t taken = std::min(count, size_);
    std::size_t done = 0;
    while (done < taken) {
        const std::size_t run = std::min(taken - done, capacity_ - head_);
        std::memcpy(frames + done * 2, samples_.data() + head_ * 2, run * 2 * sizeof(float));
        done += run;
        head_ = (head_ + run) % capacity_;
    }
    size_ -= taken;
    return taken;
}

}  // namespace Quillane::Host
