/*
 * Turns each frame's clock time into a count of sample frames, lets the output adjust that count,
 * then mixes and writes that many. Step calls ClockShare even when the output ignores the share,
 * because the call also advances the carried remainder.
 */
#include "host/audio/AudioService.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Host {

AudioService::AudioService(Host& host, AudioMixer& mixer, AudioOutput& output)
    : host_(host), mixer_(mixer), output_(output), service_(host.AddFrameService([this] { Step(); })) {}

AudioService::~AudioService() {
    host_.RemoveFrameService(service_);
}

std::size_t AudioService::ClockShare() {
    const Clock& clock = host_.GetClock();
    const std::int64_t rate = mixer_.SampleRate();
    if (!clock.IsRealTime()) {
        // rate/fps with the remainder kept in whole units: exact over any run.
        const std::int64_t fps = clock.TargetFrameRate();
        // At 44100 Hz and 24 fps the first frame yields 1837 and carries 12; the next divides
        // 44112 and yields 1838 with nothing left.
        carriedFrames_ += rate;
        const std::int64_t share = carriedFrames_ / fps;
        carriedFrames_ %= fps;
        return static_cast<std::size_t>(share);
    }
    carriedFraction_ += static_cast<double>(clock.DeltaTime()) * static_cast<double>(rate);
    const double whole = std::floor(carriedFraction_);
    carriedFraction_ -= whole;
    // Negative values are raised to 0 before the cast, which is undefined for them. Frames beyond
    // the cap are dropped, not owed.
    return std::min(static_cast<std::size_t>(std::max(whole, 0.0)), MaxFramesPerStep());
}

void AudioService::Step() {
    const std::size_t share = ClockShare();
    const std::size_t frames = std::min(output_.FramesWanted(share), MaxFramesPerStep());
    if (frames == 0) return;
    if (buffer_.size() < frames * 2) buffer_.resize(frames * 2);
    mixer_.Mix(buffer_.data(), frames);
    output_.Write(buffer_.data(), frames);
    framesMixed_ += static_cast<std::int64_t>(frames);
}

}  // namespace Quillane::Host
