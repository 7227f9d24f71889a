/*
 * Plays video through a Java player and copies its frames into a texture on the render thread. The
 * main thread opens the video, learns its size and issues plugin events, and the render thread
 * creates, updates and destroys the blit. An event carries only an integer, so the registry maps
 * it to the RenderState both threads share. That state can outlive the player object: after
 * Release has issued a destroy event, the registry entry keeps it until DestroyBlit has run.
 */
#include "media/NativeVideoPlayer_Android.h"

#include "host/Log.h"
#include "media/MediaGlobals.h"

#include <exception>
#include <string>
#include <unordered_map>

namespace Quillane::Player {

// Process-wide, as the render thread knows no context: the back ends by event id, and
// the next id (never reused).
struct NativeVideoPlayer_Android::Registry {
    // Guards the map and the next id. It is held for the look-up alone, not while an event does
    // its work.
    std::mutex lock;
    std::unordered_map<int, std::shared_ptr<RenderState>> entries;
    int nextEventId = 0;
};

namespace {

AndroidVideoPlatform& Platform() {
    return MediaGlobals::Current().android;
}

// Attached to the Java VM for as long as it lives.
class JavaThread {
public:
    // Declared inside the try blocks below, so the thread is detached on an exception as well.
    explicit JavaThread(IAndroidVideoJava& java) : java_(java) { java_.AttachCurrentThread(); }
    ~JavaThread() { java_.DetachCurrentThread(); }
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

private:
    IAndroidVideoJava& java_;
};

}  // namespace

NativeVideoPlayer_Android::Registry& NativeVideoPlayer_Android::TheRegistry() {
    static Registry registry;
    return registry;
}

// Hands out a copy made under the lock. The caller can then use the Java player without holding
// the lock, and the object stays alive even if Release clears the field meanwhile.
std::shared_ptr<IAndroidVideoJavaPlayer> NativeVideoPlayer_Android::RenderState::Player() {
    std::lock_guard lock(playerLock);
    return javaPlayer;
}

// The Java bridge and blit library are copied into the shared state here, because the render
// thread can not look them up through a context.
NativeVideoPlayer_Android::NativeVideoPlayer_Android() : state_(std::make_shared<RenderState>()) {
    const AndroidVideoPlatform& platform = Platform();
    state_->java = platform.java;
    state_->library = platform.blit;
    renderThread_ = platform.renderThread;
}

NativeVideoPlayer_Android::~NativeVideoPlayer_Android() {
    Release();
}

// The answer is worked out once and kept in the platform. It needs all three parts and an OpenGL
// ES 2 or 3 renderer, and an exception from Java counts as not available.
bool NativeVideoPlayer_Android::IsAvailable() {
    AndroidVideoPlatform& platform = Platform();
    if (!platform.availabilityKnown) {
        platform.availabilityKnown = true;
        platform.available = false;
        if (platform.java && platform.blit && platform.renderThread) {
            const GraphicsApi api = platform.renderThread->CurrentApi();
            if (api == GraphicsApi::OpenGLES2 || api == GraphicsApi::OpenGLES3) {
                try {
                    platform.available = platform.java->isAvailable();
                } catch (const std::exception&) {
                    platform.available = false;
                }
            }
        }
    }
    return platform.available;
}

std::size_t NativeVideoPlayer_Android::RegisteredCount() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    return registry.entries.size();
}

std::shared_ptr<IAndroidVideoJavaPlayer> NativeVideoPlayer_Android::CreateJavaPlayer() {
    if (!IsAvailable()) return nullptr;
    try {
        std::shared_ptr<IAndroidVideoJavaPlayer> player = state_->java->Construct();
        if (!player) Host::Log::Error("Unable to create android video class");
        return player;
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("Unable to create android video: ") + error.what());
        return nullptr;
    }
}

// Shared path for the different sources; open makes the one call that differs. The candidate
// enters the shared state only after it accepted the video, so a failure leaves neither a player
// nor a registry entry behind.
template <class Open>
bool NativeVideoPlayer_Android::Load(Open&& open) {
    std::shared_ptr<IAndroidVideoJavaPlayer> candidate = CreateJavaPlayer();
    if (!candidate) return false;
    try {
        if (!open(*candidate)) return false;
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("unable to load android video ") + error.what());
        return false;
    }
    {
        std::lock_guard lock(state_->playerLock);
        state_->javaPlayer = std::move(candidate);
    }
    Register();
    ready_ = false;
    return true;
}

bool NativeVideoPlayer_Android::LoadLocal(const std::string& path, bool loop) {
    return Load([&](IAndroidVideoJavaPlayer& player) { return player.videoWithPath(path, loop); });
}

bool NativeVideoPlayer_Android::LoadData(std::span<const std::uint8_t> bytes, bool loop) {
    return Load([&](IAndroidVideoJavaPlayer& player) { return player.videoWithData(bytes, loop); });
}

void NativeVideoPlayer_Android::Register() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    // Ids count up from 0, so a late event for a released player finds no entry instead of another
    // player's state.
    state_->eventId = registry.nextEventId++;
    registry.entries[state_->eventId] = state_;
    registered_ = true;
}

void NativeVideoPlayer_Android::Unregister(int eventId) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    registry.entries.erase(eventId);
}

// Returns a shared pointer, which keeps the state alive for the whole event even if its entry is
// erased during it.
std::shared_ptr<NativeVideoPlayer_Android::RenderState> NativeVideoPlayer_Android::Find(int eventId) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.lock);
    const auto found = registry.entries.find(eventId);
    return found == registry.entries.end() ? nullptr : found->second;
}

// Moves one step further per frame: wait for readiness, learn the size, request the blit, wrap its
// texture, then request frame updates.
void NativeVideoPlayer_Android::Update() {
    const std::shared_ptr<IAndroidVideoJavaPlayer> player = state_->Player();
    if (!player || failed_) return;
    try {
        if (!ready_) {
            ready_ = player->isReady();
            if (!ready_) return;
        }
        // For a 640 x 360 video the first pass stores the size and issues the create event; later
        // frames see height 360 and skip the block, so the event is issued once.
        if (state_->height < 1) {
            const int width = player->getVideoWidth();
            // A negative size means not known yet, and the next frame asks again.
            if (width < 0) return;
            const int height = player->getVideoHeight();
            if (height < 0) return;
            // Written before the create event is issued, read by it afterwards.
            state_->width = width;
            state_->height = height;
            if (!state_->blit && width >= 1 && height >= 1) {
                renderThread_->IssuePluginEvent(&CreateBlitEvent, state_->eventId);
                Host::Log::Info("Called to create Blit");
                return;
            }
        }
        // destTexture is filled in by the render thread, so it may stay 0 for some frames after
        // the create event.
        if (!texture_ && state_->destTexture > 0) {
            texture_ = renderThread_->WrapTexture(state_->destTexture, state_->width, state_->height);
        }
        if (!texture_ && state_->blitFailed) {
            // Without a destination texture the video can never show: loading ends here.
            Host::Log::Error("NativeVideoPlayer.Update unable to create the blit texture");
            failed_ = true;
            return;
        }
        // Also issued while the blit is still missing; UpdateBlit then returns without doing
        // anything.
        renderThread_->IssuePluginEvent(&UpdateBlitEvent, state_->eventId);
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("NativeVideoPlayer.Update ") + error.what());
    }
}

void NativeVideoPlayer_Android::Play() {
    if (const auto player = state_->Player()) player->playVideo();
}

void NativeVideoPlayer_Android::Pause() {
    if (const auto player = state_->Player()) player->pauseVideo();
}

void NativeVideoPlayer_Android::Stop() {
    if (const auto player = state_->Player()) player->stopVideo();
}

// Splits the cleanup between the threads. Java playback ends here, while an existing blit is left
// to the render thread. A second call finds neither a player nor a registration, so the destructor
// can call it again.
void NativeVideoPlayer_Android::Release() {
    std::shared_ptr<IAndroidVideoJavaPlayer> player;
    {
        std::lock_guard lock(state_->playerLock);
        // Taken out before anything is released, so events that start from now on get null from
        // Player.
        player = std::move(state_->javaPlayer);
        state_->javaPlayer = nullptr;
    }
    bool destroyIssued = false;
    if (player) {
        try {
            // An exception is only logged, as the blit and the registry entry still have to be
            // cleaned up.
            player->releaseVideo();
        } catch (const std::exception& error) {
            Host::Log::Error(std::string("unable to release android video ") + error.what());
        }
        if (state_->blit) {
            {
                std::lock_guard lock(state_->playerLock);
                // Handed over before the event is issued, because DestroyBlit returns early when
                // it finds no releasingPlayer.
                state_->releasingPlayer = std::move(player);
            }
            renderThread_->IssuePluginEvent(&DestroyBlitEvent, state_->eventId);
            destroyIssued = true;
        }
    }
    texture_.reset();
    // With a destroy event on its way, the render thread unregisters.
    if (registered_ && !destroyIssued) {
        Unregister(state_->eventId);
        // Only done when no destroy event is pending: DestroyBlit still needs the id to erase the
        // entry.
        state_->eventId = -1;
    }
    registered_ = false;
}

void NativeVideoPlayer_Android::CreateBlitEvent(int eventId) {
    if (const auto state = Find(eventId)) CreateBlit(*state);
}

void NativeVideoPlayer_Android::UpdateBlitEvent(int eventId) {
    if (const auto state = Find(eventId)) UpdateBlit(*state);
}

void NativeVideoPlayer_Android::DestroyBlitEvent(int eventId) {
    if (const auto state = Find(eventId)) DestroyBlit(*state);
}

void NativeVideoPlayer_Android::CreateBlit(RenderState& state) {
    // A second create event must not replace a blit that already exists.
    if (state.blit) return;
    const std::shared_ptr<IAndroidVideoJavaPlayer> player = state.Player();
    // Released meanwhile: no blit that nobody would destroy.
    if (!player) return;
    int source = 0;
    try {
        JavaThread attached(*state.java);
        source = player->createGLESTexture();
    } catch (const std::exception&) {
        // The creation goes on with source 0, and the outcome of Initialize decides whether the
        // blit failed.
        source = 0;
    }
    try {
        void* blit = state.library->NativeVideoPlayerBlit_Create();
        // Stored before Initialize, so that a blit whose initialisation throws can still be found
        // and destroyed on Release.
        state.blit = blit;
        const int destination =
            state.library->NativeVideoPlayerBlit_Initialize(blit, state.width, state.height, source);
        state.destTexture = destination;
        // Update on the main thread reads this flag and gives up on the video; without it, it
        // would wait for a texture indefinitely.
        if (destination <= 0) state.blitFailed = true;
    } catch (const std::exception&) {
        state.blitFailed = true;
    }
}

void NativeVideoPlayer_Android::UpdateBlit(RenderState& state) {
    void* blit = state.blit;
    const std::shared_ptr<IAndroidVideoJavaPlayer> player = state.Player();
    // An update issued before Release may run after it.
    if (!blit || !player) return;
    bool latched = false;
    try {
        JavaThread attached(*state.java);
        latched = player->updateGLES();
    } catch (const std::exception&) {
        return;
    }
    // The blit copies only when Java reports a new frame; otherwise the texture keeps the previous
    // one.
    if (latched) state.library->NativeVideoPlayerBlit_Update(blit);
}

// Last event of a player that had a blit. It takes the Java player left by Release, so a repeated
// event finds none and returns.
void NativeVideoPlayer_Android::DestroyBlit(RenderState& state) {
    std::shared_ptr<IAndroidVideoJavaPlayer> releasing;
    {
        std::lock_guard lock(state.playerLock);
        releasing = std::move(state.releasingPlayer);
        state.releasingPlayer = nullptr;
    }
    if (!releasing) return;
    // The exchange clears the pointer as it reads it, so the blit is destroyed once.
    if (void* blit = state.blit.exchange(nullptr)) state.library->NativeVideoPlayerBlit_Destroy(blit);
    try {
        JavaThread attached(*state.java);
        releasing->releaseSurface();
        // Dropped while the thread is still attached, as this may be the last reference to the
        // Java player.
        releasing.reset();
    } catch (const std::exception&) {
        releasing.reset();
    }
    // Erases the registry's reference; the caller's shared pointer keeps state valid until this
    // returns.
    Unregister(state.eventId);
}

}  // namespace Quillane::Player
