// Sound bytes through libsndfile, whole and streamed, in the format their first byte
// picks.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioClipCursor.h"
#include "host/audio/AudioDecoder.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    if (size < 1) return 0;
    const auto format = static_cast<Host::AudioFormat>(data[0] % 4);
    const bool streaming = (data[0] & 4) != 0;
    const Host::AudioDecoder decoder;
    const Host::AudioDecodeResult result =
        decoder.Decode(Fuzz::Copy(data + 1, size - 1), format, "fuzz", streaming);
    if (result.clip && result.clip->IsStreamed()) {
        // A streamed clip decodes while it plays: read its frames the way a voice does,
        // a bounded stretch so a long clip does not starve the run.
        Host::AudioClipCursor cursor(*result.clip);
        const std::int64_t frames = std::min<std::int64_t>(result.clip->SampleFrames(), 1 << 16);
        for (std::int64_t frame = 0; frame < frames; ++frame) cursor.Frame(frame);
    }
    return 0;
}
