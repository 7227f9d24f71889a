#pragma once

#include "host/graphics/Texture2D.h"
#include "media/INativeVideoPlayerImpl.h"
#include "media/VlcApi.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Quillane::Player {

// Local files through libVLC, opened at run time. libVLC's decoding thread writes each
// frame (RGB, bottom row first through libVLC's vertical flip) into one buffer under
// frameLock; Update copies the newest one into the texture on the main thread.
class NativeVideoPlayer_VLC final : public INativeVideoPlayerImpl {
public:
    NativeVideoPlayer_VLC();
    ~NativeVideoPlayer_VLC() override;

    // The availability probe, run once per context: libVLC loads and reports a version.
    static bool IsAvailable();

    std::shared_ptr<Host::Texture> GetTexture() override { return texture_; }
    bool LoadLocal(const std::string& path, bool loop) override;
    bool LoadUrl(const std::string&, bool) override { return false; }
    bool LoadData(std::span<const std::uint8_t>, bool) override { return false; }
    bool IsReady() override { return texture_ != nullptr || failed_; }
    void SetVolume(float volume) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Update() override;
    void Release() override;
    const char* ClassName() const override { return "NativeVideoPlayer_VLC"; }

    float Volume() const { return volume_; }

private:
    static unsigned FormatSetup(void** opaque, char* chroma, unsigned* width, unsigned* height,
                                unsigned* pitches, unsigned* lines);
    static void FormatCleanup(void* opaque);
    static void* Lock(void* opaque, void** planes);
    static void Unlock(void* opaque, void* picture, void* const* planes);
    static void Display(void* opaque, void* picture);
    static void DropLogLine(void* data, int level, const libvlc_log_t* context, const char* format,
                            va_list args);

    // Under frameLock: the buffer as RGBA8 in pixels_.
    void ConvertFrame();
    void Upload();

    std::shared_ptr<const VlcApi> api_;
    std::shared_ptr<Host::Texture2D> texture_;
    libvlc_instance_t* instance_ = nullptr;
    libvlc_media_player_t* player_ = nullptr;
    std::optional<std::mutex> frameLock_;
    int width_ = 0;
    int height_ = 0;
    bool newFrame_ = false;
    std::vector<std::uint8_t> frameBuffer_;
    // Main thread only: the RGBA8 copy handed to the texture.
    std::vector<std::uint8_t> pixels_;
    int pixelsWidth_ = 0;
    int pixelsHeight_ = 0;
    float volume_ = 1.0f;
    bool failed_ = false;
};

}  // namespace Quillane::Player
