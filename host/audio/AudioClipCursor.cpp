/*
 * Gives a voice frame pointers into a clip, decoding streamed clips through a window. The
 * constructor picks the path: samples in memory need no decoder, while a streamed clip opens its
 * own. Frame calls Refill only for a frame outside the window, and a failure latches failed_,
 * after which Refill returns silence without touching the decoder.
 */
#include "host/audio/AudioClipCursor.h"

#include "host/Log.h"

#include <algorithm>

namespace Quillane::Host {

namespace {
// About 85 ms at 48 kHz: few decoder calls per frame, little memory per voice.
constexpr std::int64_t kWindowFrames = 4096;
}  // namespace

AudioClipCursor::AudioClipCursor(const AudioClip& clip)
    : clip_(&clip), memory_(clip.IsStreamed() ? nullptr : clip.Samples().data()), channels_(clip.Channels()) {
    if (memory_) return;
    std::string error;
    bool invalidData = false;
    file_ = SoundFile::Open(clip.Encoded(), error, invalidData);
    if (!file_ || file_->Channels() != clip.Channels()) {
        Log::Warning("The streamed sound \"" + clip.Name() + "\" could not be reopened: " + error);
        failed_ = true;
        return;
    }
    window_.resize(static_cast<std::size_t>(kWindowFrames * channels_));
}

AudioClipCursor::~AudioClipCursor() = default;
AudioClipCursor::AudioClipCursor(AudioClipCursor&&) noexcept = default;
AudioClipCursor& AudioClipCursor::operator=(AudioClipCursor&&) noexcept = default;

const float* AudioClipCursor::Refill(std::int64_t frame) {
    if (failed_) return silence_.data();
    if (frame != decoderFrame_) {
        if (!file_->Seek(frame)) {
            Log::Warning("The streamed sound \"" + clip_->Name() +
                         "\" could not seek: " + file_->LastError());
            failed_ = true;
            return silence_.data();
        }
        decoderFrame_ = frame;
    }
    // The last window is shorter: at frame 8192 of a 10000-frame clip, 1808 frames are wanted.
    const std::int64_t wanted = std::min(kWindowFrames, clip_->SampleFrames() - frame);
    const std::int64_t read = file_->Read(window_.data(), wanted);
    if (read <= 0) {
        Log::Warning("The streamed sound \"" + clip_->Name() + "\" ended early: the rest plays as silence");
        failed_ = true;
        return silence_.data();
    }
    AudioClip::Sanitize(window_.data(), static_cast<std::size_t>(read * channels_));
    windowStart_ = frame;
    windowFrames_ = read;
    // The decoder now stands just past the window. After 4096 frames read from 0, a request for
    // frame 4096 matches and skips the seek.
    decoderFrame_ = frame + read;
    return window_.data();
}

}  // namespace Quillane::Host
