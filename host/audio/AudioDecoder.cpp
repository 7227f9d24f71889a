#include "host/audio/AudioDecoder.h"

#include "host/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace Quillane::Host {

namespace {

constexpr std::int64_t kChunkFrames = 16384;
// An MP3 file's frame count is an estimate from its header; a few of its own frames
// (1152 samples each) short is still a whole file.
constexpr std::size_t kMp3LengthSlack = 4 * 1152;

bool IsFormat(int majorFormat, AudioFormat format) {
    switch (format) {
        case AudioFormat::Wav: return majorFormat == SF_FORMAT_WAV || majorFormat == SF_FORMAT_WAVEX;
        case AudioFormat::Aiff: return majorFormat == SF_FORMAT_AIFF;
        case AudioFormat::OggVorbis: return majorFormat == SF_FORMAT_OGG;
        case AudioFormat::Mp3: return majorFormat == SF_FORMAT_MPEG;
    }
    return false;
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at, bool bigEndian) {
    const std::uint8_t* p = bytes.data() + at;
    if (bigEndian) {
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    }
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

bool TagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// libsndfile plays a WAV or AIFF file cut short as a shorter sound, taking the frames
// that are there. A cut file is damaged, so we look for the sample chunk ourselves
// and refuse it when it declares more bytes than follow it. The sizes 0 and
// 0xFFFFFFFF are what streaming writers leave when they cannot know the length.
bool SampleChunkIsCut(std::span<const std::uint8_t> bytes) {
    bool bigEndian = false;
    std::string_view sampleChunk;
    if (TagAt(bytes, 0, "RIFF") && TagAt(bytes, 8, "WAVE")) {
        sampleChunk = "data";
    } else if (TagAt(bytes, 0, "FORM") && (TagAt(bytes, 8, "AIFF") || TagAt(bytes, 8, "AIFC"))) {
        bigEndian = true;
        sampleChunk = "SSND";
    } else {
        return false;
    }
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = ReadU32(bytes, at + 4, bigEndian);
        const std::uint64_t left = bytes.size() - (at + 8);
        if (TagAt(bytes, at, sampleChunk)) return size != 0 && size != 0xFFFFFFFFu && size > left;
        if (size > left) return false;
        at += 8 + static_cast<std::size_t>(size) + static_cast<std::size_t>(size & 1);
    }
    return false;
}

AudioDecodeResult Failure(AudioDecodeStatus status, const std::string& name, std::string reason) {
    Log::Warning("The sound \"" + name + "\" was not decoded: " + reason);
    return {status, nullptr, std::move(reason)};
}

}  // namespace

const char* AudioDecoder::FormatName(AudioFormat format) {
    switch (format) {
        case AudioFormat::Wav: return "WAV";
        case AudioFormat::Aiff: return "AIFF";
        case AudioFormat::OggVorbis: return "OGG Vorbis";
        case AudioFormat::Mp3: return "MP3";
    }
    return "unknown";
}

AudioDecodeResult AudioDecoder::Decode(std::vector<std::uint8_t> bytes, AudioFormat format, std::string name,
                                       bool streaming) const {
    if (SampleChunkIsCut(bytes)) {
        return Failure(AudioDecodeStatus::InvalidData, name, "the file is truncated");
    }
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    std::string error;
    bool invalidData = false;
    std::unique_ptr<SoundFile> file = SoundFile::Open(shared, error, invalidData);
    if (!file) {
        return Failure(invalidData ? AudioDecodeStatus::InvalidData : AudioDecodeStatus::Error, name, error);
    }
    if (!IsFormat(file->MajorFormat(), format)) {
        return Failure(AudioDecodeStatus::InvalidData, name,
                       std::string("the data is not ") + FormatName(format));
    }
    if (file->Channels() < 1 || file->Channels() > AudioClip::kMaxChannels || file->SampleRate() < 1 ||
        file->SampleRate() > AudioClip::kMaxSampleRate) {
        return Failure(AudioDecodeStatus::InvalidData, name,
                       std::to_string(file->Channels()) + " channels at " +
                           std::to_string(file->SampleRate()) + " Hz is not a sound we play");
    }
    if (file->Frames() < 1) return Failure(AudioDecodeStatus::InvalidData, name, "the file holds no sound");
    // libsndfile's mark for a length it could not find: an OGG stream without its last
    // page, for one. A whole file always tells.
    if (file->Frames() == SF_COUNT_MAX) {
        return Failure(AudioDecodeStatus::InvalidData, name,
                       "the file is truncated (its length cannot be read)");
    }
    // In double, since the declared count may be anything up to 2^63.
    const double seconds = static_cast<double>(file->Frames()) / file->SampleRate();
    if (seconds > limits_.maxSeconds) {
        return Failure(AudioDecodeStatus::Error, name,
                       "it lasts " + std::to_string(seconds) + " s, more than the limit of " +
                           std::to_string(limits_.maxSeconds) + " s");
    }
    if (!streaming) return DecodeWhole(*file, shared->size(), std::move(name));
    const std::int64_t frames = file->Frames();
    const int channels = file->Channels();
    const int sampleRate = file->SampleRate();
    file.reset();
    return {AudioDecodeStatus::Clip,
            AudioClip::Make(std::move(name), channels, sampleRate, frames, {}, shared),
            {}};
}

AudioDecodeResult AudioDecoder::DecodeWhole(SoundFile& file, std::size_t encodedBytes,
                                            std::string name) const {
    const auto channels = static_cast<std::size_t>(file.Channels());
    const std::size_t frameBytes = channels * sizeof(float);
    const std::size_t maxFrames = limits_.maxSampleBytes / frameBytes;
    if (static_cast<std::uint64_t>(file.Frames()) > maxFrames) {
        return Failure(
            AudioDecodeStatus::Error, name,
            "its samples would take more than " + std::to_string(limits_.maxSampleBytes) + " bytes");
    }
    const auto frames = static_cast<std::size_t>(file.Frames());
    // The frame count comes from the header (an OGG's last page, an MP3's Xing frame
    // count), which a few bytes can make claim minutes of sound. Memory follows what
    // really decodes; only a count the data could hold as plain samples is reserved up
    // front (PCM becomes float at most four times its size).
    std::vector<float> samples;
    if (frames * frameBytes <= encodedBytes * 4) samples.reserve(frames * channels);
    std::size_t done = 0;
    while (done < frames) {
        const auto wanted = static_cast<std::int64_t>(std::min<std::size_t>(kChunkFrames, frames - done));
        samples.resize((done + static_cast<std::size_t>(wanted)) * channels);
        const std::int64_t read = file.Read(samples.data() + done * channels, wanted);
        if (read <= 0) break;
        done += static_cast<std::size_t>(read);
    }
    const std::size_t slack = file.MajorFormat() == SF_FORMAT_MPEG ? kMp3LengthSlack : 0;
    if (done + slack < frames || done == 0) {
        return Failure(AudioDecodeStatus::InvalidData, name,
                       "the file is truncated or damaged (" + std::to_string(done) + " of " +
                           std::to_string(frames) + " frames decoded)");
    }
    samples.resize(done * channels);
    AudioClip::Sanitize(samples.data(), samples.size());
    return {AudioDecodeStatus::Clip,
            AudioClip::Make(std::move(name), file.Channels(), file.SampleRate(),
                            static_cast<std::int64_t>(done), std::move(samples), nullptr),
            {}};
}

}  // namespace Quillane::Host
