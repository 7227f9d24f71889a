#pragma once

#include "host/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host {

// The container a caller expects; the decoder refuses data of another kind.
enum class AudioFormat { Wav, Aiff, OggVorbis, Mp3 };

enum class AudioDecodeStatus {
    Clip,
    // Data it cannot decode: not a sound of the format, malformed or truncated.
    InvalidData,
    // Anything else: a sound beyond the limits, a failure of the library.
    Error,
};

struct AudioDecodeResult {
    AudioDecodeStatus status = AudioDecodeStatus::Error;
    // Set exactly when status is Clip.
    std::shared_ptr<AudioClip> clip;
    // Why there is no clip.
    std::string message;
};

// Bounds on what a file may make us hold, checked against the file's own header
// before anything is allocated and again while decoding.
struct AudioDecodeLimits {
    double maxSeconds = 600.0;
    std::size_t maxSampleBytes = std::size_t{512} * 1024 * 1024;
};

// Decodes WAV, AIFF, OGG Vorbis and MP3 bytes (libsndfile) into clips: whole, as float
// samples, or streamed, keeping the bytes and decoding while playing. A failure gives
// no clip and one warning in the log that names the sound and the reason.
class AudioDecoder {
public:
    explicit AudioDecoder(AudioDecodeLimits limits = {}) : limits_(limits) {}

    AudioDecodeResult Decode(std::vector<std::uint8_t> bytes, AudioFormat format, std::string name,
                             bool streaming) const;

    static const char* FormatName(AudioFormat format);

private:
    AudioDecodeResult DecodeWhole(SoundFile& file, std::size_t encodedBytes, std::string name) const;

    AudioDecodeLimits limits_;
};

}  // namespace Quillane::Host
