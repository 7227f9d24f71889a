#pragma once

#include <cstddef>
#include <vector>

namespace Quillane::Host {

// A fixed queue of stereo float frames between the main thread, which mixes, and an
// audio device's thread, which plays. It takes no lock itself: its owner guards it.
class AudioRing {
public:
    explicit AudioRing(std::size_t capacityFrames);

    std::size_t Capacity() const { return capacity_; }
    std::size_t Size() const { return size_; }

    // Appends what fits of count frames; returns how many did.
    std::size_t Push(const float* frames, std::size_t count);
    // Takes up to count frames from the front; returns how many there were.
    std::size_t Pop(float* frames, std::size_t count);

private:
    std::vector<float> samples_;
    std::size_t capacity_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Quillane::Host
