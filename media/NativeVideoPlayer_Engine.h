#pragma once

#include "host/GameObject.h"
#include "host/Handle.h"
#include "media/EngineVideoPlayer.h"
#include "media/INativeVideoPlayerImpl.h"

namespace Quillane::Player {

// Plays a file with the host's own video player on a hidden "VideoPlayer" object. Always
// available; the last choice.
class NativeVideoPlayer_Engine final : public INativeVideoPlayerImpl {
public:
    static constexpr const char* kLogName = "NativeVideoPlayer_Engine";

    ~NativeVideoPlayer_Engine() override;

    static bool IsAvailable() { return true; }

    std::shared_ptr<Host::Texture> GetTexture() override { return texture_; }
    bool LoadLocal(const std::string& path, bool loop) override;
    // The same as a file: only an address ending in ".mp4" gets as far as the player,
    // which opens local files only.
    bool LoadUrl(const std::string& url, bool loop) override { return LoadLocal(url, loop); }
    bool LoadData(std::span<const std::uint8_t>, bool) override { return false; }
    bool IsReady() override { return ready_; }
    void SetVolume(float volume) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Update() override {}
    void Release() override;
    const char* ClassName() const override { return kLogName; }

    // The engine player while loaded.
    EngineVideoPlayer* Player() const { return enginePlayer_.Get(); }

private:
    bool ready_ = true;
    Host::Handle<Host::GameObject> playerObject_;
    Host::Handle<EngineVideoPlayer> enginePlayer_;
    std::shared_ptr<Host::Texture> texture_;
};

}  // namespace Quillane::Player
