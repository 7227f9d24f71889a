/*
 * Makes test sounds, encodes them to bytes in memory and measures or reads back what was produced.
 * Encoding runs libsndfile on a set of callbacks over a growable byte buffer, so no temporary file
 * is needed. Multi-channel samples are interleaved frame by frame throughout, and lengths called
 * frames count one sample per channel. The measuring functions take plain spans and accept empty
 * ones.
 */
#include "tests/support/SoundFixtures.h"

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace Quillane::Testing {

namespace {

struct Sink {
    std::vector<std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t SinkLength(void* user) {
    return static_cast<sf_count_t>(static_cast<Sink*>(user)->bytes.size());
}

sf_count_t SinkSeek(sf_count_t offset, int whence, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    // For SEEK_END the base is the current size, so the usual offset is zero or negative. A target
    // before the start returns -1 and leaves the position alone.
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? sink.position
                                                 : static_cast<sf_count_t>(sink.bytes.size());
    if (base + offset < 0) return -1;
    sink.position = base + offset;
    return sink.position;
}

sf_count_t SinkRead(void* out, sf_count_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const sf_count_t left = static_cast<sf_count_t>(sink.bytes.size()) - sink.position;
    // After a seek past the end, left is negative; the clamp turns that into a read of 0 bytes.
    const sf_count_t taken = std::max<sf_count_t>(0, std::min(count, left));
    if (taken > 0) std::memcpy(out, sink.bytes.data() + sink.position, static_cast<std::size_t>(taken));
    sink.position += taken;
    return taken;
}

sf_count_t SinkWrite(const void* data, sf_count_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const auto end = static_cast<std::size_t>(sink.position + count);
    // Grows the buffer just when writing past its end. A write after seeking back replaces bytes
    // in place, as when a header is updated with final sizes; a gap left by a forward seek is
    // filled with zeros.
    if (end > sink.bytes.size()) sink.bytes.resize(end);
    std::memcpy(sink.bytes.data() + sink.position, data, static_cast<std::size_t>(count));
    sink.position += count;
    return count;
}

sf_count_t SinkTell(void* user) {
    return static_cast<Sink*>(user)->position;
}

}  // namespace

std::vector<float> Sine(double hertz, double amplitude, int channels, int sampleRate, std::int64_t frames) {
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (std::int64_t i = 0; i < frames; ++i) {
        // Starts at phase 0 and gives every channel the same value. With 1000 Hz at a rate of 8000
        // and amplitude 0.5, frame 2 is a quarter period in and holds the peak, 0.5.
        const auto value = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / sampleRate));
        for (int c = 0; c < channels; ++c) samples.push_back(value);
    }
    return samples;
}

std::vector<std::uint8_t> Encode(int format, int channels, int sampleRate,
                                 const std::vector<float>& samples) {
    SF_VIRTUAL_IO io{SinkLength, SinkSeek, SinkRead, SinkWrite, SinkTell};
    Sink sink;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!file) return {};
    // The PEAK chunk carries a time stamp; without it, equal samples do not give different bytes
    // from one run to the next. It has to be switched off before the first samples are written.
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // Counts frames, not samples: 8 samples in 2 channels are 4 frames. channels must not be 0.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    // Closing completes the header through the callbacks, so the bytes are taken afterwards.
    sf_close(file);
    return sink.bytes;
}

std::shared_ptr<Host::AudioClip> ConstantClip(float value, int channels, int sampleRate,
                                              std::int64_t frames) {
    return Host::AudioClip::FromSamples(
        "constant", channels, sampleRate,
        std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

std::shared_ptr<Host::AudioClip> SineClip(double hertz, double amplitude, int sampleRate, double seconds) {
    // Rounds instead of truncating: 0.29 s at a rate of 100 comes out just below 29 in floating
    // point and would otherwise lose a frame.
    const auto frames = static_cast<std::int64_t>(std::llround(seconds * sampleRate));
    return Host::AudioClip::FromSamples("sine", 1, sampleRate, Sine(hertz, amplitude, 1, sampleRate, frames));
}

std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> samples;
    // Takes every second sample, so the input must be stereo and channel 0 or 1: from {1, 2, 3,
    // 4}, channel 1 gives {2, 4}.
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2)
        samples.push_back(stereo[i]);
    return samples;
}

double Rms(std::span<const float> samples) {
    // Avoids dividing 0 by 0, which would give NaN.
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so touching it is no crossing by itself: {1, 0, -1, 0, 1} gives
        // 2. A sine gives about two per period.
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    }
    return crossings;
}

WavContents ReadWav(const std::filesystem::path& path) {
    WavContents contents;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    // A file that cannot be opened yields a default WavContents instead of an error.
    if (!file) return contents;
    contents.channels = info.channels;
    contents.sampleRate = info.samplerate;
    contents.frames = info.frames;
    contents.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, contents.samples.data(), info.frames);
    sf_close(file);
    return contents;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators read raw bytes without skipping white space. A file that does not
    // open gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Quillane::Testing
