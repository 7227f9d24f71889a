#pragma once

#include "host/graphics/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Quillane::Player {

// One playback back end behind NativeVideoPlayer. Every call comes from the main
// thread; a back end that decodes elsewhere hands frames over by itself.
class INativeVideoPlayerImpl {
public:
    virtual ~INativeVideoPlayerImpl() = default;

    // The texture the video is drawn into, or nullptr.
    virtual std::shared_ptr<Host::Texture> GetTexture() = 0;
    virtual bool LoadLocal(const std::string& path, bool loop) = 0;
    virtual bool LoadUrl(const std::string& url, bool loop) = 0;
    virtual bool LoadData(std::span<const std::uint8_t> bytes, bool loop) = 0;
    // The first frame can be shown, or loading has ended without one.
    virtual bool IsReady() = 0;
    // 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Stops and rewinds.
    virtual void Stop() = 0;
    // Per-frame work.
    virtual void Update() = 0;
    // Frees everything; the back end is not used again.
    virtual void Release() = 0;
    // The class name shown in log lines.
    virtual const char* ClassName() const = 0;
};

}  // namespace Quillane::Player
