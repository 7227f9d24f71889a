#pragma once

#include "host/audio/AudioOutput.h"
#include "host/audio/AudioRing.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillane::Host {

// Plays the mix on an SDL2 audio device. The device's thread takes frames from a ring
// that the main thread fills once a frame; the ring is guarded by SDL's device lock,
// which SDL holds around every callback. This is the one threaded part of the audio:
// mixing, sources and decoding stay on the main thread.
class SdlAudioOutput : public AudioOutput {
    struct Key {};

public:
    struct Settings {
        // An SDL audio driver to ask for ("pulseaudio", "alsa", "disk"); empty for
        // SDL's own choice.
        std::string driver;
        int sampleRate = 48000;
        // The device's buffer, in frames.
        int deviceFrames = 1024;
        // How much mixed sound to keep queued ahead of the device: enough to ride out a
        // slow frame, little enough that a change is heard soon.
        double queueSeconds = 0.1;
    };

    // The open, playing device, or nullptr with the reason logged (no audio here);
    // the caller then plays into a NullAudioOutput.
    static std::unique_ptr<SdlAudioOutput> Open(const Settings& settings);
    SdlAudioOutput(std::uint32_t device, std::size_t queueFrames, Key);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // What tops the queue up to its target, whatever the clock's share.
    std::size_t FramesWanted(std::size_t clockShare) override;
    void Write(const float* frames, std::size_t count) override;

    std::size_t QueuedFrames() const;
    // Device callbacks that found the queue short and played silence for the rest.
    std::int64_t Underruns() const;

private:
    static void Callback(void* user, std::uint8_t* stream, int length);

    std::uint32_t device_;
    std::size_t queueFrames_;
    // Both guarded by the device lock.
    AudioRing ring_;
    std::int64_t underruns_ = 0;
};

}  // namespace Quillane::Host
