#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Quillane::Player {

// The video stream of one local file, decoded frame by frame with FFmpeg. Audio is not
// decoded. Frames are turned into RGBA8 bottom row first, the texture layout, only when
// asked, so frames skipped to catch up cost no conversion.
//
// Failures (a missing or broken file, no video stream, a size beyond what a texture
// takes) throw std::runtime_error with FFmpeg's message.
class FfmpegVideoDecoder {
public:
    explicit FfmpegVideoDecoder(const std::string& path);
    ~FfmpegVideoDecoder();
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    // Decodes the next frame; false at the end of the stream.
    bool Next();
    // Seconds from the start of the stream of the frame Next decoded.
    double Time() const { return time_; }
    // How long a frame lasts when the stream does not say (from its frame rate).
    double FrameDuration() const { return frameDuration_; }
    // Keeps the frame Next decoded as the picture to show.
    void Keep();
    // The kept picture as RGBA8, bottom row first, PictureWidth × PictureHeight.
    const std::vector<std::uint8_t>& ConvertKept();
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    // Back to the first frame.
    void Rewind();

private:
    struct Deleters {
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* scaler) const;
    };

    std::unique_ptr<AVFormatContext, Deleters> format_;
    std::unique_ptr<AVCodecContext, Deleters> codec_;
    std::unique_ptr<AVFrame, Deleters> frame_;
    std::unique_ptr<AVFrame, Deleters> kept_;
    std::unique_ptr<AVPacket, Deleters> packet_;
    std::unique_ptr<SwsContext, Deleters> scaler_;
    int stream_ = -1;
    bool draining_ = false;
    double timeBase_ = 0.0;
    std::int64_t startTime_ = 0;
    double frameDuration_ = 1.0 / 30.0;
    double time_ = 0.0;
    bool haveTime_ = false;
    std::vector<std::uint8_t> pixels_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
};

}  // namespace Quillane::Player
