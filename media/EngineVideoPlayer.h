#pragma once

#include "host/Component.h"
#include "host/graphics/Texture2D.h"
#include "media/FfmpegVideoDecoder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quillane::Player {

// The host's own video player: a component that decodes a local file on the main loop
// and shows, each frame, the newest picture whose presentation time the host clock has
// reached. Prepare opens the file in the next Update and shows the first picture; then it
// reports prepared, or an error through the error handler. Sound is not decoded: the
// direct-audio volume is kept as state for when an audio path exists.
class EngineVideoPlayer final : public Host::Component {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    void SetSource(std::string path) { source_ = std::move(path); }
    const std::string& Source() const { return source_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool IsLooping() const { return looping_; }

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // One handler; an empty one unsubscribes.
    void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    void Play();
    void Pause();
    // Pauses and goes back to the first picture.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the video.
    double GetTime() const { return time_; }
    // Shows the picture at that time (the first one for 0).
    void SetTime(double seconds);

    // The output texture, made with the first picture.
    const std::shared_ptr<Host::Texture2D>& GetTexture() const { return texture_; }
    // Pictures uploaded so far.
    std::int64_t FramesShown() const { return framesShown_; }

    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Longest run of pictures decoded in one frame while catching up.
    static constexpr int kMaxFramesPerUpdate = 240;

    void Open();
    // Decodes up to time_, looping or stopping at the end, and uploads the newest picture.
    void Advance();
    // The next picture into pending_; false at the end of a video that does not loop.
    bool FetchPending();
    void Show();
    void Fail(const std::string& message);

    std::string source_;
    bool looping_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    std::unique_ptr<FfmpegVideoDecoder> decoder_;
    bool pending_ = false;
    double pendingTime_ = 0.0;
    double lastTime_ = 0.0;
    bool ended_ = false;
    std::shared_ptr<Host::Texture2D> texture_;
    std::int64_t framesShown_ = 0;
    ErrorHandler errorHandler_;
    float directAudioVolume_ = 1.0f;
};

}  // namespace Quillane::Player
