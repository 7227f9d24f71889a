#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sf_private_tag;

namespace Quillane::Host {

// One libsndfile reader over encoded bytes held in memory (virtual I/O, no temporary
// file). Whole decodes and streamed clips both read through it; a streamed clip opens
// one per playing voice, since each keeps its own read position.
class SoundFile {
    struct Key {};

public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // The reader, or nullptr with libsndfile's reason in error and whether the reason
    // was the data itself (true) or something else (false).
    static std::unique_ptr<SoundFile> Open(Bytes bytes, std::string& error, bool& invalidData);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // The frame count the file declares.
    std::int64_t Frames() const { return frames_; }
    // libsndfile's major format code (SF_FORMAT_WAV, ...).
    int MajorFormat() const { return majorFormat_; }

    // Reads up to count interleaved frames; fewer at the end or on damaged data.
    std::int64_t Read(float* frames, std::int64_t count);
    bool Seek(std::int64_t frame);
    // libsndfile's text for the reader's last failure.
    std::string LastError() const;

    // Made only by Open.
    SoundFile(Bytes bytes, Key) : bytes_(std::move(bytes)) {}

private:
    friend struct SoundFileIo;

    // Virtual I/O state: libsndfile reads through these.
    Bytes bytes_;
    std::int64_t position_ = 0;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
    int majorFormat_ = 0;
};

}  // namespace Quillane::Host
