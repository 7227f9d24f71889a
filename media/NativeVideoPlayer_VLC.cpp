#include "media/NativeVideoPlayer_VLC.h"

#include "host/Log.h"
#include "media/MediaGlobals.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Quillane::Player {
namespace {

// --input-repeat=65545 is the repeat count the player has always asked for.
constexpr const char* kOptions[] = {"--no-xlib", "--no-video-title-show",
                                    "--video-filter=transform{type=vflip}", "--input-repeat=65545"};

VlcRuntime& Runtime() {
    return MediaGlobals::Current().vlc;
}

// The table of the context (loading the library on first use), or nullptr with the
// failure reported through the given log texts.
std::shared_ptr<const VlcApi> ApiOrLog(VlcRuntime& runtime, Host::LogLevel level, const char* libraryText,
                                       const char* functionText) {
    if (runtime.api) return runtime.api;
    VlcApi::Loaded loaded = VlcApi::Load(runtime.libraryName);
    if (loaded.failure == VlcApi::Failure::LibraryNotFound) {
        Host::Log::Write(level, libraryText + loaded.message);
    } else if (loaded.failure == VlcApi::Failure::FunctionNotFound) {
        Host::Log::Write(level, functionText + loaded.message);
    }
    runtime.api = loaded.api;
    return runtime.api;
}

}  // namespace

NativeVideoPlayer_VLC::NativeVideoPlayer_VLC() = default;

NativeVideoPlayer_VLC::~NativeVideoPlayer_VLC() {
    Release();
}

bool NativeVideoPlayer_VLC::IsAvailable() {
    VlcRuntime& runtime = Runtime();
    if (runtime.availability == -1) {
        const std::shared_ptr<const VlcApi> api =
            ApiOrLog(runtime, Host::LogLevel::Info, "NativeVideoPlayer_VLC: library not found: ",
                     "NativeVideoPlayer_VLC: required function not found in libVLC: ");
        runtime.availability = api && api->get_version() != nullptr ? 1 : 0;
    }
    return runtime.availability == 1;
}

bool NativeVideoPlayer_VLC::LoadLocal(const std::string& path, bool loop) {
    Release();
    api_ = ApiOrLog(Runtime(), Host::LogLevel::Warning, "NativeVideoPlayer_VLC Library not found: ",
                    "NativeVideoPlayer_VLC: required function not found in NativeVideoPlayer library: ");
    if (!api_) return false;
    instance_ = api_->new_instance(loop ? 4 : 3, kOptions);
    if (!instance_) return false;
    // libVLC's lines arrive on its own threads, where our log may not be written; what
    // matters to the player (a failed or empty file) shows in the player's state.
    api_->log_set(instance_, &DropLogLine, nullptr);
    libvlc_media_t* media = api_->media_new_path(instance_, path.c_str());
    if (!media) {
        api_->release(instance_);
        instance_ = nullptr;
        return false;
    }
    player_ = api_->media_player_new_from_media(media);
    api_->media_release(media);
    if (!player_) {
        api_->release(instance_);
        instance_ = nullptr;
        return false;
    }
    frameLock_.emplace();
    failed_ = false;
    api_->video_set_callbacks(player_, &Lock, &Unlock, &Display, this);
    api_->video_set_format_callbacks(player_, &FormatSetup, &FormatCleanup);
    SetVolume(volume_);
    // Playing decodes the first frame; Update pauses on it.
    api_->media_player_play(player_);
    return true;
}

unsigned NativeVideoPlayer_VLC::FormatSetup(void** opaque, char* chroma, unsigned* width, unsigned* height,
                                            unsigned* pitches, unsigned* lines) {
    auto& self = *static_cast<NativeVideoPlayer_VLC*>(*opaque);
    // The decoder's size includes its padding (64x66 for a 64x48 clip), and libVLC scales
    // the picture to whatever size we answer: ask for the visible size, so the texture has
    // the clip's own size and no stretched rows.
    unsigned visibleWidth = 0;
    unsigned visibleHeight = 0;
    if (self.api_->video_get_size(self.player_, 0, &visibleWidth, &visibleHeight) == 0 && visibleWidth > 0 &&
        visibleHeight > 0) {
        *width = visibleWidth;
        *height = visibleHeight;
    }
    std::lock_guard lock(*self.frameLock_);
    const bool usable = *width > 0 && *height > 0 &&
                        *width <= static_cast<unsigned>(Host::Texture::MaxSize) &&
                        *height <= static_cast<unsigned>(Host::Texture::MaxSize);
    if (!usable) {
        // No buffer for this size: refuse the format rather than hand libVLC a null plane.
        self.width_ = 0;
        self.height_ = 0;
        self.frameBuffer_.clear();
        return 0;
    }
    self.width_ = static_cast<int>(*width);
    self.height_ = static_cast<int>(*height);
    self.frameBuffer_.assign(static_cast<std::size_t>(*width) * *height * 3, 0);
    std::memcpy(chroma, "RV24", 4);
    pitches[0] = *width * 3;
    lines[0] = *height;
    return 1;
}

void NativeVideoPlayer_VLC::FormatCleanup(void*) {}

void* NativeVideoPlayer_VLC::Lock(void* opaque, void** planes) {
    auto& self = *static_cast<NativeVideoPlayer_VLC*>(opaque);
    // Held until Unlock: libVLC writes the frame in between.
    self.frameLock_->lock();
    planes[0] = self.frameBuffer_.data();
    return nullptr;
}

void NativeVideoPlayer_VLC::Unlock(void* opaque, void*, void* const*) {
    auto& self = *static_cast<NativeVideoPlayer_VLC*>(opaque);
    self.newFrame_ = true;
    self.frameLock_->unlock();
}

void NativeVideoPlayer_VLC::Display(void*, void*) {}

void NativeVideoPlayer_VLC::DropLogLine(void*, int, const libvlc_log_t*, const char*, va_list) {}

void NativeVideoPlayer_VLC::ConvertFrame() {
    pixelsWidth_ = width_;
    pixelsHeight_ = height_;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    pixels_.resize(count * 4);
    const std::uint8_t* from = frameBuffer_.data();
    std::uint8_t* to = pixels_.data();
    for (std::size_t i = 0; i < count; ++i, from += 3, to += 4) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = 255;
    }
}

void NativeVideoPlayer_VLC::Upload() {
    if (!texture_) {
        texture_ = Host::Texture2D::Create(pixelsWidth_, pixelsHeight_, pixels_);
    } else if (texture_->Width() != pixelsWidth_ || texture_->Height() != pixelsHeight_) {
        // libVLC may settle on another size after the first frame.
        texture_->Resize(pixelsWidth_, pixelsHeight_, pixels_);
    } else {
        texture_->SetPixels(pixels_);
    }
}

void NativeVideoPlayer_VLC::Update() {
    if (!player_) return;
    bool copied = false;
    {
        std::lock_guard lock(*frameLock_);
        if (newFrame_) {
            newFrame_ = false;
            if (width_ > 0 && height_ > 0 &&
                frameBuffer_.size() == static_cast<std::size_t>(width_) * height_ * 3) {
                ConvertFrame();
                copied = true;
            }
        }
    }
    if (copied) {
        const bool first = texture_ == nullptr;
        Upload();
        // The first frame stays on screen until the player asks for playback.
        if (first) api_->media_player_set_pause(player_, 1);
        return;
    }
    if (!texture_ && !failed_) {
        const libvlc_state_t state = api_->media_player_get_state(player_);
        if (state == libvlc_Error || state == libvlc_Ended) {
            Host::Log::Warning("NativeVideoPlayer_VLC: the video ended before its first frame");
            failed_ = true;
        }
    }
}

void NativeVideoPlayer_VLC::SetVolume(float volume) {
    volume_ = volume;
    // 0 to 1 as a percentage, truncated; out-of-range values (and NaN) are held to the range.
    const float held = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    if (player_) api_->audio_set_volume(player_, static_cast<int>(held * 100));
}

void NativeVideoPlayer_VLC::Play() {
    if (player_ && texture_) api_->media_player_play(player_);
}

void NativeVideoPlayer_VLC::Pause() {
    if (player_ && texture_) api_->media_player_set_pause(player_, 1);
}

void NativeVideoPlayer_VLC::Stop() {
    if (player_ && texture_) api_->media_player_stop(player_);
}

void NativeVideoPlayer_VLC::Release() {
    // The player first: releasing it ends libVLC's decoding thread, so nothing writes the
    // buffer after this.
    if (player_) {
        api_->media_player_release(player_);
        player_ = nullptr;
    }
    if (frameLock_) {
        {
            std::lock_guard lock(*frameLock_);
            newFrame_ = false;
            width_ = 0;
            height_ = 0;
            frameBuffer_ = {};
        }
        frameLock_.reset();
    }
    if (instance_) {
        api_->release(instance_);
        instance_ = nullptr;
    }
    texture_.reset();
    pixels_ = {};
}

}  // namespace Quillane::Player
