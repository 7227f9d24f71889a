/*
 * Passes mixed sound from the main thread to SDL's audio thread through a ring. The main thread
 * asks FramesWanted how much is missing and hands that to Write; SDL's thread drains the ring in
 * Callback. Main-thread access to the ring and the underrun count goes through DeviceLock, while
 * Callback takes no lock because SDL already holds it there. Open sets everything up before it
 * starts the device, and the destructor closes the device before the ring goes.
 */
#include "host/audio/SdlAudioOutput.h"

#include "host/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Quillane::Host {

namespace {

// Holds the device lock for a scope: the callback cannot run meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(const Settings& settings) {
    // The hint has to precede the subsystem's start, which is when SDL picks its driver.
    if (!settings.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, settings.driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError());
        return nullptr;
    }
    const int rate = std::clamp(settings.sampleRate, 8000, 384000);
    const double queueSeconds = std::clamp(settings.queueSeconds, 0.01, 2.0);
    // The defaults give 0.1 s at 48000 Hz, a target of 4800 frames.
    const auto queueFrames = static_cast<std::size_t>(std::lround(queueSeconds * rate));
    // The upper bound also keeps the value within the Uint16 field below.
    const int deviceFrames = std::clamp(settings.deviceFrames, 64, 16384);

    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(deviceFrames);
    wanted.callback = &SdlAudioOutput::Callback;
    // SDL opens the device paused, so no callback runs before the output is complete.
    auto output = std::make_unique<SdlAudioOutput>(0, queueFrames, Key{});
    // SDL keeps this raw address for the callback. Moving the unique_ptr out to the caller leaves
    // the object where it is.
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No change allowed: SDL converts our format to the device's.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Warning(std::string("The audio device could not be opened: ") + SDL_GetError());
        // device_ is still 0 here, so the output's destructor returns early and does not quit the
        // subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    output->device_ = device;
    Log::Info(std::string("Audio plays through SDL's \"") + SDL_GetCurrentAudioDriver() + "\" driver at " +
              std::to_string(rate) + " Hz");
    // Callbacks may run on SDL's thread from here on, so this comes after device_ is set.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

// The ring holds twice the target, while a write sized by FramesWanted fills it only up to the
// target.
SdlAudioOutput::SdlAudioOutput(std::uint32_t device, std::size_t queueFrames, Key)
    : device_(device), queueFrames_(queueFrames), ring_(queueFrames * 2) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // Closing ends the callbacks, so it must come before ring_ is destroyed. Quitting the
    // subsystem then balances the start in Open.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* user, std::uint8_t* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(user);
    // length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t taken = output.ring_.Pop(out, frames);
    if (taken < frames) {
        // SDL2 does not clear the buffer beforehand. With 600 of 1024 frames taken, the other 424
        // are zeroed here.
        std::memset(out + taken * 2, 0, (frames - taken) * 2 * sizeof(float));
        ++output.underruns_;
    }
}

std::size_t SdlAudioOutput::FramesWanted(std::size_t) {
    const std::size_t queued = QueuedFrames();
    // With a target of 4800 and 3776 queued, 1024 are wanted. A callback before the Write can only
    // shorten the queue, so that amount still fits.
    return queued < queueFrames_ ? queueFrames_ - queued : 0;
}

void SdlAudioOutput::Write(const float* frames, std::size_t count) {
    CountWritten(count);
    DeviceLock lock(device_);
    ring_.Push(frames, count);
}

std::size_t SdlAudioOutput::QueuedFrames() const {
    DeviceLock lock(device_);
    return ring_.Size();
}

std::int64_t SdlAudioOutput::Underruns() const {
    DeviceLock lock(device_);
    return underruns_;
}

}  // namespace Quillane::Host
