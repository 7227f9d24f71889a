/*
 * Stands in for the Android side of video playback, so that the code using it can be tested
 * without a phone. One AndroidScript is shared by reference between FakeJava, the players it
 * constructs and FakeBlit: they take their answers from it and note calls in it. FakeRenderThread
 * keeps its own state and holds render events back until the test calls RunPending. The script
 * must outlive the fakes, because even the destructor of FakeJavaPlayer writes to it.
 */
#pragma once

#include "host/graphics/Texture2D.h"
#include "media/AndroidVideoPlatform.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quillane::Player::Testing {

// Our fakes of the phone's Java player, blit library and render thread: scripted answers
// and a record of what was called (from either thread, hence the lock).
struct AndroidScript {
    // Guards calls only. The answers below are read without it, so set them while no other thread
    // is using the fakes.
    std::mutex lock;
    std::vector<std::string> calls;
    bool classAvailable = true;
    bool constructs = true;
    bool opens = true;
    bool ready = true;
    int width = 64;
    int height = 48;
    int destination = 7;
    bool frameWaiting = true;
    // Attachments minus detachments: back at 0 when each attached thread has been detached.
    int attached = 0;

    void Note(std::string call) {
        std::lock_guard guard(lock);
        calls.push_back(std::move(call));
    }
    // Matches the whole text, arguments included: "videoWithPath" alone does not count
    // "videoWithPath a.mp4 loop".
    int Count(const std::string& call) {
        std::lock_guard guard(lock);
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

class FakeJavaPlayer final : public IAndroidVideoJavaPlayer {
public:
    explicit FakeJavaPlayer(AndroidScript& script) : script_(script) {}
    // Noted when the last shared_ptr goes, which lets a test check the order of releaseVideo and
    // the release of the object itself.
    ~FakeJavaPlayer() override { script_.Note("java object released"); }
    bool videoWithPath(const std::string& path, bool loop) override {
        script_.Note("videoWithPath " + path + (loop ? " loop" : ""));
        return script_.opens;
    }
    bool videoWithData(std::span<const std::uint8_t> bytes, bool loop) override {
        script_.Note("videoWithData " + std::to_string(bytes.size()) + (loop ? " loop" : ""));
        return script_.opens;
    }
    bool isReady() override { return script_.ready; }
    int getVideoWidth() override { return script_.width; }
    int getVideoHeight() override { return script_.height; }
    int createGLESTexture() override {
        script_.Note("createGLESTexture");
        // Differs from the default destination of 7, so a test can tell the video's source texture
        // from the blit's target.
        return 3;
    }
    bool updateGLES() override {
        script_.Note("updateGLES");
        return script_.frameWaiting;
    }
    void releaseSurface() override { script_.Note("releaseSurface"); }
    void playVideo() override { script_.Note("playVideo"); }
    void pauseVideo() override { script_.Note("pauseVideo"); }
    void stopVideo() override { script_.Note("stopVideo"); }
    void releaseVideo() override { script_.Note("releaseVideo"); }

private:
    AndroidScript& script_;
};

class FakeJava final : public IAndroidVideoJava {
public:
    explicit FakeJava(AndroidScript& script) : script_(script) {}
    bool isAvailable() override {
        script_.Note("isAvailable");
        return script_.classAvailable;
    }
    std::shared_ptr<IAndroidVideoJavaPlayer> Construct() override {
        // A null player plays the part of a Java constructor that failed. Nothing is noted in that
        // case.
        if (!script_.constructs) return nullptr;
        return std::make_shared<FakeJavaPlayer>(script_);
    }
    void AttachCurrentThread() override { ++script_.attached; }
    void DetachCurrentThread() override { --script_.attached; }

private:
    AndroidScript& script_;
};

class FakeBlit final : public IVideoBlitLibrary {
public:
    explicit FakeBlit(AndroidScript& script) : script_(script) {}
    void* NativeVideoPlayerBlit_Create() override {
        script_.Note("Blit_Create");
        // The handle only has to be non-null. It points into this object, so Destroy has nothing
        // to free and repeated calls give the same handle.
        return &token_;
    }
    int NativeVideoPlayerBlit_Initialize(void*, int width, int height, int source) override {
        script_.Note("Blit_Initialize " + std::to_string(width) + "x" + std::to_string(height) + " from " +
                     std::to_string(source));
        return script_.destination;
    }
    void NativeVideoPlayerBlit_Update(void*) override { script_.Note("Blit_Update"); }
    void NativeVideoPlayerBlit_Destroy(void*) override { script_.Note("Blit_Destroy"); }

private:
    AndroidScript& script_;
    char token_ = 0;
};

// Render events wait in a queue until RunPending plays them on a thread of its own.
class FakeRenderThread final : public IAndroidRenderThread {
public:
    explicit FakeRenderThread(GraphicsApi api) : api_(api) {}
    GraphicsApi CurrentApi() override { return api_; }
    void IssuePluginEvent(RenderEventCallback callback, int eventId) override {
        std::lock_guard guard(lock_);
        pending_.emplace_back(callback, eventId);
    }
    std::shared_ptr<Host::Texture> WrapTexture(int textureId, int width, int height) override {
        // Records the id, then returns a new texture of zero bytes that has no tie to that id.
        wrapped.push_back(textureId);
        return Host::Texture2D::Create(
            width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
    }
    std::size_t PendingCount() {
        std::lock_guard guard(lock_);
        return pending_.size();
    }
    void RunPending() {
        std::deque<std::pair<RenderEventCallback, int>> events;
        {
            std::lock_guard guard(lock_);
            // Takes the events out under the lock and runs them without it. A callback may
            // therefore issue another event without deadlock, and that event waits for the next
            // RunPending.
            events.swap(pending_);
        }
        std::thread render([&] {
            for (const auto& [callback, id] : events) callback(id);
        });
        // The thread uses the local events by reference, so it must end before this returns. The
        // join also means that the callbacks' effects are visible to the test afterwards.
        render.join();
    }

    std::vector<int> wrapped;

private:
    GraphicsApi api_;
    std::mutex lock_;
    std::deque<std::pair<RenderEventCallback, int>> pending_;
};

}  // namespace Quillane::Player::Testing
