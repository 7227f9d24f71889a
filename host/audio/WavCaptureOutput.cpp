/*
 * Writes the mix to a stereo WAV file as it arrives. A null file_ means the capture failed to open
 * or has been closed; Write then still counts frames but stores nothing. The first failed write
 * ends the capture for good.
 */
#include "host/audio/WavCaptureOutput.h"

#include "host/Log.h"

#include <sndfile.h>

namespace Quillane::Host {

WavCaptureOutput::WavCaptureOutput(const std::filesystem::path& path, int sampleRate, SampleFormat format)
    : path_(path.string()) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | (format == SampleFormat::Float32 ? SF_FORMAT_FLOAT : SF_FORMAT_PCM_16);
    file_ = sf_open(path_.c_str(), SFM_WRITE, &info);
    if (!file_) {
        Log::Error("The sound capture \"" + path_ + "\" could not be created: " + sf_strerror(nullptr));
        return;
    }
    // The peak chunk carries the time of writing, which would make every capture differ.
    sf_command(file_, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // Makes samples beyond full scale saturate in 16-bit output instead of wrapping round.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavCaptureOutput::~WavCaptureOutput() {
    Close();
}

void WavCaptureOutput::Write(const float* frames, std::size_t count) {
    CountWritten(count);
    if (!file_) return;
    const auto written = sf_writef_float(file_, frames, static_cast<sf_count_t>(count));
    if (written != static_cast<sf_count_t>(count)) {
        // The error text is read from the handle, so this must precede Close.
        Log::Error("The sound capture \"" + path_ + "\" failed: " + sf_strerror(file_));
        Close();
    }
}

void WavCaptureOutput::Close() {
    if (!file_) return;
    sf_close(file_);
    // Lets Close run again harmlessly, as when the destructor follows a failed write.
    file_ = nullptr;
}

}  // namespace Quillane::Host
