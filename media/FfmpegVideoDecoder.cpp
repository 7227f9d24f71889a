/*
 * Opens a local file with FFmpeg, picks its best video stream and hands out decoded frames one at
 * a time. Next fills frame_, Keep moves that frame to kept_, and ConvertKept turns the kept one
 * into RGBA bytes, so a frame that is decoded but not kept is overwritten by the following Next.
 * Rewind puts both the file position and the decoder back, since each holds its own state. Errors
 * are thrown, and the owning pointers free whatever was already built.
 */
#include "media/FfmpegVideoDecoder.h"

#include "host/graphics/Texture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <mutex>
#include <stdexcept>

namespace Quillane::Player {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

[[noreturn]] void Throw(const std::string& what, int code) {
    throw std::runtime_error(what + ": " + ErrorText(code));
}

bool UsableSize(int width, int height) {
    return width > 0 && height > 0 && width <= Host::Texture::MaxSize && height <= Host::Texture::MaxSize;
}

}  // namespace

// The FFmpeg free functions that take the address of a pointer clear it, which here touches only
// the parameter; the unique_ptr has already let go of its own copy.
void FfmpegVideoDecoder::Deleters::operator()(AVFormatContext* format) const {
    avformat_close_input(&format);
}
void FfmpegVideoDecoder::Deleters::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}
void FfmpegVideoDecoder::Deleters::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void FfmpegVideoDecoder::Deleters::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void FfmpegVideoDecoder::Deleters::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}

FfmpegVideoDecoder::FfmpegVideoDecoder(const std::string& path) {
    // FFmpeg writes its own lines to stderr from any thread; what matters comes back as
    // error codes, which we report.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    // Local files only: a source text never makes the player reach the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    const int opened = avformat_open_input(&format, path.c_str(), nullptr, &options);
    // The dictionary still belongs to us after the call, so it is freed before the result is
    // checked and both outcomes release it.
    av_dict_free(&options);
    if (opened < 0) Throw("cannot open " + path, opened);
    // Ownership starts only after success: avformat_open_input frees the context itself when it
    // fails.
    format_.reset(format);
    if (const int found = avformat_find_stream_info(format, nullptr); found < 0)
        Throw("no stream information", found);
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) throw std::runtime_error("no video stream in " + path);
    const AVStream* stream = format->streams[stream_];
    // Checked from the container's parameters before a decoder is opened, and again in Next for
    // each frame, because the size can change within a stream.
    if (!UsableSize(stream->codecpar->width, stream->codecpar->height)) {
        throw std::runtime_error("unusable video size " + std::to_string(stream->codecpar->width) + "x" +
                                 std::to_string(stream->codecpar->height));
    }
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) throw std::runtime_error("out of memory");
    if (const int copied = avcodec_parameters_to_context(codec_.get(), stream->codecpar); copied < 0) {
        Throw("bad codec parameters", copied);
    }
    if (const int ready = avcodec_open2(codec_.get(), decoder, nullptr); ready < 0)
        Throw("cannot open decoder", ready);
    // Stamps count in time base units from the stream's start. With a time base of 1/90000 and a
    // start of 9000, a stamp of 12600 gives 3600 / 90000 = 0.04 seconds.
    timeBase_ = av_q2d(stream->time_base);
    startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational rate = av_guess_frame_rate(format, const_cast<AVStream*>(stream), nullptr);
    // The duration is the inverse of the rate, so 25/1 gives 0.04; an unknown rate leaves the
    // default of 1/30.
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));
    frame_.reset(av_frame_alloc());
    kept_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!frame_ || !kept_ || !packet_) throw std::runtime_error("out of memory");
}

FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

// Asks the decoder for a frame first and reads another packet only when it answers EAGAIN, since
// one packet may give no frame or several. Packets of other streams are read and dropped on the
// way.
bool FfmpegVideoDecoder::Next() {
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            if (!UsableSize(frame_->width, frame_->height)) throw std::runtime_error("unusable frame size");
            const std::int64_t stamp = frame_->best_effort_timestamp;
            if (stamp != AV_NOPTS_VALUE) {
                time_ = static_cast<double>(stamp - startTime_) * timeBase_;
            } else {
                // A frame without a stamp follows the previous one by one frame duration, or
                // counts as 0 when it is the first since opening or rewinding.
                time_ = haveTime_ ? time_ + frameDuration_ : 0.0;
            }
            haveTime_ = true;
            return true;
        }
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) Throw("decoding failed", received);
        const int read = av_read_frame(format_.get(), packet_.get());
        if (read < 0) {
            // The end (or an unreadable rest) of the file: let the decoder give what it holds.
            if (draining_) return false;
            draining_ = true;
            // A null packet starts draining: the decoder gives out the frames it still holds for
            // reordering, then reports AVERROR_EOF, which ends the loop above.
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) {
            const int sent = avcodec_send_packet(codec_.get(), packet_.get());
            // A damaged packet is skipped, as players do; anything else ends decoding.
            if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR(EAGAIN))
                Throw("decoding failed", sent);
        }
        av_packet_unref(packet_.get());
    }
}

void FfmpegVideoDecoder::Keep() {
    // av_frame_move_ref overwrites its target without freeing it, so the old picture is released
    // first. The move copies no pixels and leaves frame_ blank for the next decode.
    av_frame_unref(kept_.get());
    av_frame_move_ref(kept_.get(), frame_.get());
}

const std::vector<std::uint8_t>& FfmpegVideoDecoder::ConvertKept() {
    const int width = kept_->width;
    const int height = kept_->height;
    if (!UsableSize(width, height)) throw std::runtime_error("no picture to convert");
    // sws_getCachedContext either returns the old scaler or frees it and makes a new one, so
    // scaler_ gives up ownership before the call and takes the result after it.
    SwsContext* scaler =
        sws_getCachedContext(scaler_.release(), width, height, static_cast<AVPixelFormat>(kept_->format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    scaler_.reset(scaler);
    if (!scaler) throw std::runtime_error("unsupported pixel format");
    pictureWidth_ = width;
    pictureHeight_ = height;
    const int stride = width * 4;
    pixels_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    // Written from the last row up with a negative stride, so row 0 is the bottom one.
    std::uint8_t* planes[4] = {
        pixels_.data() + static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1), nullptr,
        nullptr, nullptr};
    const int strides[4] = {-stride, 0, 0, 0};
    sws_scale(scaler, kept_->data, kept_->linesize, 0, height, planes, strides);
    return pixels_;
}

void FfmpegVideoDecoder::Rewind() {
    const int sought = av_seek_frame(format_.get(), stream_, startTime_, AVSEEK_FLAG_BACKWARD);
    if (sought < 0) Throw("cannot rewind", sought);
    // Drops frames and references from the old position and takes the decoder out of draining,
    // without which it would accept no more packets after the end.
    avcodec_flush_buffers(codec_.get());
    draining_ = false;
    haveTime_ = false;
}

}  // namespace Quillane::Player
