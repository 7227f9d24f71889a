#pragma once

#include "media/INativeVideoPlayerImpl.h"

namespace Quillane::Player {

// The back end of Apple devices, which this program does not build for: never
// available, and every load fails.
class NativeVideoPlayer_Apple final : public INativeVideoPlayerImpl {
public:
    static bool IsAvailable() { return false; }

    std::shared_ptr<Host::Texture> GetTexture() override { return texture_; }
    bool LoadLocal(const std::string&, bool) override { return id_ >= 0; }
    bool LoadUrl(const std::string&, bool) override { return id_ >= 0; }
    bool LoadData(std::span<const std::uint8_t>, bool) override { return id_ >= 0; }
    bool IsReady() override { return texture_ != nullptr; }
    void SetVolume(float) override {}
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void Update() override {}
    void Release() override { texture_.reset(); }
    const char* ClassName() const override { return "NativeVideoPlayer_Apple"; }

private:
    int id_ = -1;
    std::shared_ptr<Host::Texture> texture_;
};

}  // namespace Quillane::Player
