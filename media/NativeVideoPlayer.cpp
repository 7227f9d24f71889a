/*
 * Loads a video into a back end and carries it from the first request to the last frame.
 * StaticInit picks a back-end factory once per context, Load tries a back end, and Register keeps
 * it only after it accepted the video. From then on the updater object calls Update, which waits
 * for the first texture and then starts a Play that was asked for earlier. Release undoes all of
 * this and also runs at the start of each Load, so a player holds at most one back end.
 */
#include "media/NativeVideoPlayer.h"

#include "host/Host.h"
#include "host/Log.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayerUpdater.h"
#include "media/NativeVideoPlayer_Android.h"
#include "media/NativeVideoPlayer_Apple.h"
#include "media/NativeVideoPlayer_Engine.h"
#include "media/NativeVideoPlayer_VLC.h"
#include "media/VideoCacheFile.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace Quillane::Player {
namespace {

NativeVideoPlayerShared& Shared() {
    return MediaGlobals::Current().videoPlayers;
}

// The lambda captures nothing, so the stored factory can be called again for each new player.
template <class Backend>
NativeVideoPlayerShared::Factory FactoryOf() {
    return [] { return std::make_unique<Backend>(); };
}

// The comparison is case-sensitive; text with another beginning is treated as a file path.
bool IsUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

// A load still waiting for its frame gets its onReady from here, so that callback runs while the
// player is being destroyed.
NativeVideoPlayer::~NativeVideoPlayer() {
    Release();
}

bool NativeVideoPlayer::StaticInit() {
    NativeVideoPlayerShared& shared = Shared();
    if (shared.initialised) return shared.available;
    // Set before the probing, so finding no back end is remembered too and later calls return
    // false at once.
    shared.initialised = true;
    if (NativeVideoPlayer_Apple::IsAvailable()) {
        Host::Log::Info("NativeVideoPlayer: using Apple implementation");
        shared.backendFactory = FactoryOf<NativeVideoPlayer_Apple>();
    } else if (NativeVideoPlayer_Android::IsAvailable()) {
        Host::Log::Info("NativeVideoPlayer: using Android implementation");
        shared.backendFactory = FactoryOf<NativeVideoPlayer_Android>();
    } else if (NativeVideoPlayer_VLC::IsAvailable()) {
        Host::Log::Info("NativeVideoPlayer: using VLC implementation");
        shared.backendFactory = FactoryOf<NativeVideoPlayer_VLC>();
    }
    // The engine's player is the last resort; engineIsDefault then also steers Create to it.
    if (!shared.backendFactory && NativeVideoPlayer_Engine::IsAvailable()) {
        Host::Log::Info("NativeVideoPlayer: using Engine implementation");
        shared.engineIsDefault = true;
        shared.backendFactory = FactoryOf<NativeVideoPlayer_Engine>();
    }
    shared.available = static_cast<bool>(shared.backendFactory);
    return shared.available;
}

// Call it only after StaticInit returned true: an empty backendFactory would throw
// std::bad_function_call. The preference is read on each call, so changing it affects the next
// load and not a running video.
std::unique_ptr<INativeVideoPlayerImpl> NativeVideoPlayer::Create() const {
    const NativeVideoPlayerShared& shared = Shared();
    if ((shared.preferEnginePlayer || shared.engineIsDefault) && NativeVideoPlayer_Engine::IsAvailable()) {
        return std::make_unique<NativeVideoPlayer_Engine>();
    }
    return shared.backendFactory();
}

// Takes over a back end that has already accepted its video. backend_ must be set before
// ApplyVolume, which does nothing without one.
void NativeVideoPlayer::Register(std::unique_ptr<INativeVideoPlayerImpl> backend, ReadyCallback onReady) {
    backend_ = std::move(backend);
    ApplyVolume();
    waitingForFrame_ = true;
    Shared().activePlayers.push_back(this);
    onReady_ = std::move(onReady);
    Host::GameObject& object = Host::GameObject::Create("VideoPlayer");
    object.AddComponent<NativeVideoPlayerUpdater>(*this);
    updaterObject_ = object;
}

bool NativeVideoPlayer::Load(std::span<const std::uint8_t> bytes, bool loop, ReadyCallback onReady) {
    Release();
    if (bytes.empty() || !StaticInit()) {
        CallOnce(onReady);
        return false;
    }
    // The factory is used directly, so the engine preference plays no part for bytes; it counts
    // again in the fallback, which goes through Create.
    std::unique_ptr<INativeVideoPlayerImpl> backend = Shared().backendFactory();
    if (backend->LoadData(bytes, loop)) {
        Register(std::move(backend), std::move(onReady));
        return true;
    }
    Host::Log::Info(std::string("NativeVideoPlayer: LoadData is not implemented by ") + backend->ClassName() +
                    ", using fallback");
    // The refusing back end is destroyed before the path overload creates another one.
    backend.reset();
    std::filesystem::path cacheFile;
    try {
        cacheFile = VideoCacheFile::Ensure(TemporaryCacheFolder(), bytes);
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("NativeVideoPlayer: unable to cache video: ") + error.what());
        waitingForFrame_ = false;
        CallOnce(onReady);
        return false;
    }
    // The path overload settles onReady on failure as well, so it must not be called again here.
    Load(cacheFile.string(), loop, std::move(onReady));
    return backend_ != nullptr;
}

bool NativeVideoPlayer::Load(const std::string& pathOrUrl, bool loop, ReadyCallback onReady) {
    Release();
    // Every failure ends in onReady, so a caller waiting for it never waits forever.
    if (pathOrUrl.empty() || !StaticInit()) {
        CallOnce(onReady);
        return false;
    }
    if (IsUrl(pathOrUrl)) {
        std::unique_ptr<INativeVideoPlayerImpl> backend = Create();
        if (!backend->LoadUrl(pathOrUrl, loop)) {
            Host::Log::Info(std::string("NativeVideoPlayer: LoadUrl is not implemented by ") +
                            backend->ClassName() + ", using fallback");
            CallOnce(onReady);
            return false;
        }
        Register(std::move(backend), std::move(onReady));
        return true;
    }
    // With an error code, a path that can not be examined counts as no file instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(pathOrUrl, ignored)) {
        std::unique_ptr<INativeVideoPlayerImpl> backend = Create();
        if (backend->LoadLocal(pathOrUrl, loop)) {
            Register(std::move(backend), std::move(onReady));
            return true;
        }
    }
    // Reached when there is no such file and when the back end refused it.
    CallOnce(onReady);
    return false;
}

void NativeVideoPlayer::Update() {
    if (!backend_) return;
    backend_->Update();
    // Ready without a texture also ends the wait for onReady, but the player keeps looking for a
    // texture on later frames.
    if (waitingForFrame_ && backend_->IsReady()) {
        if (std::shared_ptr<Host::Texture> texture = backend_->GetTexture()) {
            texture_ = std::move(texture);
            waitingForFrame_ = false;
            if (playRequested_) backend_->Play();
        }
        // Stays last, since the callback may release or reload this player.
        CallOnce(onReady_);
    }
}

// Before the first frame only the wish is recorded; Update passes it on once the texture is there.
// A Pause in between withdraws it without reaching the back end.
void NativeVideoPlayer::Play() {
    if (playRequested_ || !backend_) return;
    playRequested_ = true;
    if (!waitingForFrame_) backend_->Play();
}

void NativeVideoPlayer::Pause() {
    if (!playRequested_ || !backend_) return;
    playRequested_ = false;
    if (!waitingForFrame_) backend_->Pause();
}

// Without a back end there is nothing to undo, so repeated calls return at once.
void NativeVideoPlayer::Release() {
    if (!backend_) return;
    std::vector<NativeVideoPlayer*>& active = Shared().activePlayers;
    // Taken off the list first, as SetGlobalVolume follows these raw pointers.
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    if (playRequested_) backend_->Stop();
    backend_->Release();
    backend_.reset();
    texture_.reset();
    playRequested_ = false;
    waitingForFrame_ = false;
    // The handle gives null if the host has already destroyed the object.
    if (Host::GameObject* object = updaterObject_.Get()) {
        object->SetActive(false);
        object->Destroy();
    }
    updaterObject_.Reset();
    // Last on purpose: the callback may load again, and must find the player already empty.
    CallOnce(onReady_);
}

// The two volumes multiply: 0.5 for the player and 0.5 globally give 0.25.
void NativeVideoPlayer::ApplyVolume() {
    if (backend_) backend_->SetVolume(volume_ * Shared().globalVolume);
}

void NativeVideoPlayer::SetGlobalVolume(float volume) {
    NativeVideoPlayerShared& shared = Shared();
    shared.globalVolume = volume;
    // Players without a back end are not listed; they pick the new value up in Register.
    for (NativeVideoPlayer* player : shared.activePlayers) player->ApplyVolume();
}

float NativeVideoPlayer::GetGlobalVolume() {
    return Shared().globalVolume;
}

void NativeVideoPlayer::SetPreferEnginePlayer(bool prefer) {
    Shared().preferEnginePlayer = prefer;
}

void NativeVideoPlayer::SetTemporaryCacheFolder(std::filesystem::path folder) {
    Shared().temporaryCacheFolder = std::move(folder);
}

std::filesystem::path NativeVideoPlayer::TemporaryCacheFolder() {
    const std::filesystem::path& folder = Shared().temporaryCacheFolder;
    return folder.empty() ? VideoCacheFile::DefaultFolder() : folder;
}

std::string NativeVideoPlayer::Md5Hex(std::span<const std::uint8_t> bytes) {
    return VideoCacheFile::Md5Hex(bytes);
}

void NativeVideoPlayer::CallOnce(ReadyCallback& callback) {
    // Moved out first: the callback may start another load on this player.
    ReadyCallback call = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // CallOnce then finds nothing.
    callback = nullptr;
    if (call) call();
}

}  // namespace Quillane::Player
