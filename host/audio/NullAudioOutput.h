#pragma once

#include "host/audio/AudioOutput.h"

namespace Quillane::Host {

// Headless output: the sound goes nowhere, but sources still play through their clips
// at the clock's pace, so their times and ends are what they would be with a device.
class NullAudioOutput : public AudioOutput {
public:
    void Write(const float*, std::size_t count) override { CountWritten(count); }
};

}  // namespace Quillane::Host
