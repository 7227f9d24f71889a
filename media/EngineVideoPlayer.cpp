/*
 * Plays a video on the main loop by comparing a running clock with the presentation times of
 * decoded pictures. Prepare only raises a flag; the next Update opens the decoder and shows the
 * first picture, and later Updates advance the clock while playing. A picture decoded ahead of the
 * clock waits in the decoder, marked pending, until its time comes. Decoder exceptions in Update
 * and SetTime go to Fail, which drops the decoder and reports the message.
 */
#include "media/EngineVideoPlayer.h"

#include "host/Host.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Quillane::Player {

void EngineVideoPlayer::Prepare() {
    decoder_.reset();
    prepared_ = false;
    pending_ = false;
    ended_ = false;
    preparing_ = true;
}

void EngineVideoPlayer::Play() {
    if (ended_) SetTime(0.0);
    playing_ = true;
}

void EngineVideoPlayer::Pause() {
    playing_ = false;
}

void EngineVideoPlayer::Stop() {
    playing_ = false;
    SetTime(0.0);
}

void EngineVideoPlayer::SetTime(double seconds) {
    time_ = std::max(0.0, seconds);
    if (!decoder_) return;
    try {
        decoder_->Rewind();
        pending_ = false;
        ended_ = false;
        bool kept = false;
        while (decoder_->Next()) {
            // The first picture is kept even when it is later than the wanted time, so there is
            // something to show. With pictures at 0, 0.04 and 0.08 and a wanted time of 0.05, the
            // one at 0.04 is shown and 0.08 stays pending for Advance.
            if (decoder_->Time() > time_ && kept) {
                pending_ = true;
                pendingTime_ = decoder_->Time();
                break;
            }
            decoder_->Keep();
            lastTime_ = decoder_->Time();
            kept = true;
        }
        if (kept) Show();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void EngineVideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track == 0) directAudioVolume_ = volume;
}

float EngineVideoPlayer::GetDirectAudioVolume(int track) const {
    return track == 0 ? directAudioVolume_ : 0.0f;
}

void EngineVideoPlayer::Update() {
    try {
        if (preparing_) {
            preparing_ = false;
            Open();
            return;
        }
        if (playing_ && decoder_) Advance();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void EngineVideoPlayer::OnDestroy() {
    playing_ = false;
    decoder_.reset();
}

void EngineVideoPlayer::Open() {
    decoder_ = std::make_unique<FfmpegVideoDecoder>(source_);
    if (!decoder_->Next()) throw std::runtime_error("no picture in " + source_);
    decoder_->Keep();
    lastTime_ = decoder_->Time();
    time_ = lastTime_;
    Show();
    prepared_ = true;
}

void EngineVideoPlayer::Advance() {
    time_ += GetHost().GetClock().DeltaTime();
    bool kept = false;
    for (int i = 0; i < kMaxFramesPerUpdate; ++i) {
        // A pending picture must be used before the next fetch, because Next would decode over it.
        if (!pending_ && !FetchPending()) break;
        if (pendingTime_ > time_) break;
        decoder_->Keep();
        kept = true;
        pending_ = false;
        lastTime_ = pendingTime_;
    }
    if (kept) Show();
}

bool EngineVideoPlayer::FetchPending() {
    if (!decoder_->Next()) {
        const double end = lastTime_ + decoder_->FrameDuration();
        if (!looping_) {
            playing_ = false;
            ended_ = true;
            return false;
        }
        decoder_->Rewind();
        // Carries the overshoot into the next round: with the end at 10.0, a clock at 10.01 goes
        // on at 0.01, and one still short of the end goes to 0.
        time_ = std::max(0.0, time_ - end);
        if (!decoder_->Next()) throw std::runtime_error("no picture after rewinding " + source_);
    }
    pending_ = true;
    pendingTime_ = decoder_->Time();
    return true;
}

void EngineVideoPlayer::Show() {
    const std::vector<std::uint8_t>& pixels = decoder_->ConvertKept();
    const int width = decoder_->PictureWidth();
    const int height = decoder_->PictureHeight();
    if (!texture_) {
        texture_ = Host::Texture2D::Create(width, height, pixels);
    } else if (texture_->Width() != width || texture_->Height() != height) {
        // The texture object stays the same across size changes, so holders of the shared pointer
        // keep the current picture.
        texture_->Resize(width, height, pixels);
    } else {
        texture_->SetPixels(pixels);
    }
    ++framesShown_;
}

void EngineVideoPlayer::Fail(const std::string& message) {
    playing_ = false;
    preparing_ = false;
    pending_ = false;
    decoder_.reset();
    // Copied first: the handler may unsubscribe.
    if (ErrorHandler handler = errorHandler_) handler(message);
}

}  // namespace Quillane::Player
