#pragma once

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Texture.h"
#include "media/INativeVideoPlayerImpl.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Quillane::Player {

// Plays one video into a texture through the back end chosen once per context (Apple,
// Android, VLC, else the engine's own player). Everything runs on the main thread.
//
// onReady is called exactly once per Load: when the first frame is there (GetTexture()
// is then set), when loading fails or ends without a picture (GetTexture() stays null),
// or when the player is released first.
class NativeVideoPlayer {
public:
    using ReadyCallback = std::function<void()>;

    NativeVideoPlayer() = default;
    ~NativeVideoPlayer();
    NativeVideoPlayer(const NativeVideoPlayer&) = delete;
    NativeVideoPlayer& operator=(const NativeVideoPlayer&) = delete;

    bool Load(std::span<const std::uint8_t> bytes, bool loop, ReadyCallback onReady);
    // A local file, or an http or https address.
    bool Load(const std::string& pathOrUrl, bool loop, ReadyCallback onReady);
    void Play();
    void Pause();
    void Release();
    // The per-frame step, driven by the player's hidden "VideoPlayer" object.
    void Update();

    // The texture's size; 0 while there is none.
    int GetWidth() const { return texture_ ? texture_->Width() : 0; }
    int GetHeight() const { return texture_ ? texture_->Height() : 0; }
    const std::shared_ptr<Host::Texture>& GetTexture() const { return texture_; }
    float GetVolume() const { return volume_; }

    // Chooses the back end on the first call; true when one was found.
    static bool StaticInit();
    static void SetGlobalVolume(float volume);
    static float GetGlobalVolume();
    static void SetPreferEnginePlayer(bool prefer);
    // Where videos handed over as bytes (and files the engine player copies) are cached.
    static void SetTemporaryCacheFolder(std::filesystem::path folder);
    static std::filesystem::path TemporaryCacheFolder();
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);

private:
    std::unique_ptr<INativeVideoPlayerImpl> Create() const;
    void Register(std::unique_ptr<INativeVideoPlayerImpl> backend, ReadyCallback onReady);
    void ApplyVolume();
    static void CallOnce(ReadyCallback& callback);

    std::unique_ptr<INativeVideoPlayerImpl> backend_;
    Host::Handle<Host::GameObject> updaterObject_;
    std::shared_ptr<Host::Texture> texture_;
    bool playRequested_ = false;
    bool waitingForFrame_ = false;
    ReadyCallback onReady_;
    float volume_ = 1.0f;
};

}  // namespace Quillane::Player
