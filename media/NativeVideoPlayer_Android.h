#pragma once

#include "media/AndroidVideoPlatform.h"
#include "media/INativeVideoPlayerImpl.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace Quillane::Player {

// Android devices rendering with GL ES: the Java player decodes into a texture of its
// own, and on the render thread the blit library copies each new frame into the texture
// the scene draws. Render events find their back end by an id in a registry shared by
// all back ends under one lock; what they touch lives in a shared render state, so an
// event that runs after the back end is gone still finds it intact.
class NativeVideoPlayer_Android final : public INativeVideoPlayerImpl {
public:
    NativeVideoPlayer_Android();
    ~NativeVideoPlayer_Android() override;

    // Computed once per context: GL ES graphics and the Java class says yes.
    static bool IsAvailable();
    // Back ends in the registry (tests).
    static std::size_t RegisteredCount();

    std::shared_ptr<Host::Texture> GetTexture() override { return texture_; }
    bool LoadLocal(const std::string& path, bool loop) override;
    bool LoadUrl(const std::string&, bool) override { return false; }
    bool LoadData(std::span<const std::uint8_t> bytes, bool loop) override;
    bool IsReady() override { return texture_ != nullptr || failed_; }
    void SetVolume(float) override {}
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Update() override;
    void Release() override;
    const char* ClassName() const override { return "NativeVideoPlayer_Android"; }

    int EventId() const { return state_->eventId; }

    // Render-thread callbacks.
    static void CreateBlitEvent(int eventId);
    static void UpdateBlitEvent(int eventId);
    static void DestroyBlitEvent(int eventId);

private:
    struct RenderState {
        std::shared_ptr<IAndroidVideoJava> java;
        std::shared_ptr<IVideoBlitLibrary> library;
        int eventId = -1;
        std::mutex playerLock;
        std::shared_ptr<IAndroidVideoJavaPlayer> javaPlayer;
        std::shared_ptr<IAndroidVideoJavaPlayer> releasingPlayer;
        std::atomic<void*> blit{nullptr};
        std::atomic<int> destTexture{-1};
        std::atomic<bool> blitFailed{false};
        std::atomic<int> width{-1};
        std::atomic<int> height{-1};

        std::shared_ptr<IAndroidVideoJavaPlayer> Player();
    };

    struct Registry;
    static Registry& TheRegistry();
    static std::shared_ptr<RenderState> Find(int eventId);
    static void Unregister(int eventId);
    static void CreateBlit(RenderState& state);
    static void UpdateBlit(RenderState& state);
    static void DestroyBlit(RenderState& state);

    std::shared_ptr<IAndroidVideoJavaPlayer> CreateJavaPlayer();
    template <class Open>
    bool Load(Open&& open);
    void Register();
    void ReleaseVideo(const std::shared_ptr<IAndroidVideoJavaPlayer>& player);

    std::shared_ptr<RenderState> state_;
    std::shared_ptr<IAndroidRenderThread> renderThread_;
    std::shared_ptr<Host::Texture> texture_;
    bool ready_ = true;
    bool failed_ = false;
    bool registered_ = false;
};

}  // namespace Quillane::Player
