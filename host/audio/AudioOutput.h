#pragma once

#include <cstddef>
#include <cstdint>

namespace Quillane::Host {

// Where the mixed sound goes: interleaved stereo float frames at the mixer's rate.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // How many frames to mix now, given the frame clock's share for this frame. An
    // output that keeps time by the clock takes the share; a device takes what keeps
    // its queue filled.
    virtual std::size_t FramesWanted(std::size_t clockShare) { return clockShare; }
    virtual void Write(const float* frames, std::size_t count) = 0;

    std::int64_t FramesWritten() const { return framesWritten_; }

protected:
    void CountWritten(std::size_t count) { framesWritten_ += static_cast<std::int64_t>(count); }

private:
    std::int64_t framesWritten_ = 0;
};

}  // namespace Quillane::Host
