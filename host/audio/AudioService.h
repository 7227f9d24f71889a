#pragma once

#include "host/Host.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioOutput.h"

#include <cstdint>
#include <vector>

namespace Quillane::Host {

// Runs the mixer once a frame, as a frame service of the host, into an output. With
// the clock stepped by hand each frame mixes exactly its share of the rate (1600
// frames of 1/30 s at 48 kHz), the remainder carried to the next frame where the rate
// does not divide, so a headless run, and a capture of it, is the same every time and
// never drifts. In real time the share follows the frame's measured time, and a
// device output asks for what keeps its queue full instead.
//
// The host, the mixer and the output must outlive the service.
class AudioService {
public:
    AudioService(Host& host, AudioMixer& mixer, AudioOutput& output);
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // The frame's work; the host calls it.
    void Step();
    std::int64_t FramesMixed() const { return framesMixed_; }

private:
    // The clock's share of frames for the current frame, remainder carried.
    std::size_t ClockShare();
    // One second at most in one frame, however long the frame took.
    std::size_t MaxFramesPerStep() const { return static_cast<std::size_t>(mixer_.SampleRate()); }

    Host& host_;
    AudioMixer& mixer_;
    AudioOutput& output_;
    Host::ServiceId service_;
    // Fixed step: rate × frames so far, modulo the frame rate.
    std::int64_t carriedFrames_ = 0;
    // Real time: the fraction of a sample frame owed from earlier steps.
    double carriedFraction_ = 0.0;
    std::int64_t framesMixed_ = 0;
    std::vector<float> buffer_;
};

}  // namespace Quillane::Host
