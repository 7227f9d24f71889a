/*
 * Loads a file by building a host object that carries an engine player and a waiter, then takes
 * over the texture once preparation ends. LoadLocal settles a playable source first, releases the
 * old object and builds the new one; the waiter's callback fills texture_ and sets ready_. The
 * controls do nothing while enginePlayer_ holds no player.
 */
#include "media/NativeVideoPlayer_Engine.h"

#include "host/Log.h"
#include "media/NativeVideoPlayer.h"
#include "media/VideoCacheFile.h"
#include "media/VideoPrepareWaiter.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace Quillane::Player {

NativeVideoPlayer_Engine::~NativeVideoPlayer_Engine() {
    Release();
}

bool NativeVideoPlayer_Engine::LoadLocal(const std::string& path, bool loop) {
    std::string source = path;
    // The engine player goes by the extension, so anything else is played from a copy
    // named ".mp4".
    if (std::filesystem::path(path).extension() != ".mp4") {
        // With an error_code, a missing path answers false instead of throwing. A ".mp4" path
        // skips this block, so for it a true result means only that preparing has begun.
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) return false;
        try {
            const std::vector<std::uint8_t> bytes = VideoCacheFile::Read(path);
            if (bytes.empty()) return false;
            source = VideoCacheFile::Ensure(NativeVideoPlayer::TemporaryCacheFolder(), bytes).string();
        } catch (const std::exception& error) {
            Host::Log::Error(std::string(kLogName) + " unable to copy video" + error.what());
            return false;
        }
    }
    // Comes after the source is settled, so a load that fails above leaves the previous video in
    // place.
    Release();
    ready_ = false;
    Host::GameObject& object = Host::GameObject::Create("VideoPlayer");
    EngineVideoPlayer& player = object.AddComponent<EngineVideoPlayer>();
    object.AddComponent<VideoPrepareWaiter>([this] {
        // The handle is looked up when the callback runs; ready_ turns true even if the player is
        // gone by then.
        if (EngineVideoPlayer* prepared = enginePlayer_.Get()) texture_ = prepared->GetTexture();
        ready_ = true;
    });
    playerObject_ = object;
    enginePlayer_ = player;
    player.SetSource(source);
    player.SetLooping(loop);
    player.Prepare();
    return true;
}

void NativeVideoPlayer_Engine::SetVolume(float volume) {
    if (EngineVideoPlayer* player = enginePlayer_.Get()) player->SetDirectAudioVolume(0, volume);
}

void NativeVideoPlayer_Engine::Play() {
    if (EngineVideoPlayer* player = enginePlayer_.Get()) player->Play();
}

void NativeVideoPlayer_Engine::Pause() {
    if (EngineVideoPlayer* player = enginePlayer_.Get()) player->Pause();
}

void NativeVideoPlayer_Engine::Stop() {
    if (EngineVideoPlayer* player = enginePlayer_.Get()) {
        // Pausing and seeking to 0 keeps the player loaded for the next Play, whereas Release
        // destroys its object.
        player->Pause();
        player->SetTime(0.0);
    }
}

void NativeVideoPlayer_Engine::Release() {
    if (EngineVideoPlayer* player = enginePlayer_.Get()) player->Stop();
    enginePlayer_.Reset();
    if (Host::GameObject* object = playerObject_.Get()) {
        object->SetActive(false);
        object->Destroy();
    }
    playerObject_.Reset();
    texture_.reset();
}

}  // namespace Quillane::Player
