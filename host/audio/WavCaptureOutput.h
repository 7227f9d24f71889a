#pragma once

#include "host/audio/AudioOutput.h"

#include <filesystem>
#include <string>

struct sf_private_tag;

namespace Quillane::Host {

// Writes what the mixer produced to a stereo WAV file, in 16-bit PCM or 32-bit float.
// The header gets its sizes when the capture is closed (Close, or the destructor).
// Nothing in the file depends on when it was written, so the same run gives the same
// bytes.
class WavCaptureOutput : public AudioOutput {
public:
    enum class SampleFormat { Pcm16, Float32 };

    WavCaptureOutput(const std::filesystem::path& path, int sampleRate,
                     SampleFormat format = SampleFormat::Pcm16);
    ~WavCaptureOutput() override;
    WavCaptureOutput(const WavCaptureOutput&) = delete;
    WavCaptureOutput& operator=(const WavCaptureOutput&) = delete;

    // False when the file could not be created (logged); writes then go nowhere.
    bool IsOpen() const { return file_ != nullptr; }
    void Write(const float* frames, std::size_t count) override;
    void Close();

private:
    sf_private_tag* file_ = nullptr;
    std::string path_;
};

}  // namespace Quillane::Host
