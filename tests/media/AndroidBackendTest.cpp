/*
 * Runs the Android video back end without a phone: a script object decides how the fake Java
 * player and the fake blit answer and counts the calls made to them. The back end's Update runs on
 * the test's own thread and issues events, which wait until the fake render thread is told to run
 * them. The tests follow a video from loading to a finished texture over several such frames. They
 * also cover release at different moments, when the registry has to keep a back end alive for
 * events still waiting.
 */
#include "host/Context.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayer_Android.h"
#include "tests/media/FakeAndroidVideo.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quillane::Player::Testing {
namespace {

class AndroidBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Graphics are set up on a device that draws nothing, before a back end can need them for
        // its texture.
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 8, 8);
        Install(GraphicsApi::OpenGLES3);
    }
    // The render thread catches up, so nothing of a test stays in the registry.
    void TearDown() override { render->RunPending(); }
    void Install(GraphicsApi api) {
        render = std::make_shared<FakeRenderThread>(api);
        auto& platform = MediaGlobals::In(context.Get()).android;
        // Starting from an empty platform also drops the kept answer on availability. The table of
        // graphics APIs below relies on this, as it installs again for each row and expects a new
        // answer.
        platform = AndroidVideoPlatform{};
        // Both fakes work from the fixture's one script, so a test can change an answer midway and
        // read the calls of both in one place.
        platform.java = std::make_shared<FakeJava>(script);
        platform.blit = std::make_shared<FakeBlit>(script);
        platform.renderThread = render;
    }
    // Runs Update and then the render events it issued.
    void Frame(NativeVideoPlayer_Android& backend) {
        backend.Update();
        render->RunPending();
    }

    // Members go in reverse order of declaration, so the context is the last of these to be
    // destroyed.
    Host::ScopedContext context;
    AndroidScript script;
    std::shared_ptr<FakeRenderThread> render;
};

TEST_F(AndroidBackendTest, AvailabilityNeedsGlesAndTheJavaClassAndIsKept) {
    struct Row {
        GraphicsApi api;
        bool classAvailable;
        bool available;
        bool javaAsked;
    };
    const Row rows[] = {
        {GraphicsApi::OpenGLES3, true, true, true},   {GraphicsApi::OpenGLES2, true, true, true},
        {GraphicsApi::OpenGLES3, false, false, true}, {GraphicsApi::Vulkan, true, false, false},
        {GraphicsApi::Other, true, false, false},
    };
    for (const Row& row : rows) {
        Install(row.api);
        script.classAvailable = row.classAvailable;
        script.calls.clear();
        EXPECT_EQ(NativeVideoPlayer_Android::IsAvailable(), row.available);
        // The graphics API is checked first: with Vulkan or another API the answer is already no,
        // and the Java class isn't asked.
        EXPECT_EQ(script.Count("isAvailable"), row.javaAsked ? 1 : 0);
        // The opposite answer is put in place now, so a second look at the class would show up in
        // the result as well as in the count.
        script.classAvailable = !row.classAvailable;
        EXPECT_EQ(NativeVideoPlayer_Android::IsAvailable(), row.available) << "the answer is kept";
        EXPECT_EQ(script.Count("isAvailable"), row.javaAsked ? 1 : 0);
    }
}

TEST_F(AndroidBackendTest, NotAvailableWithoutThePhonesPieces) {
    MediaGlobals::In(context.Get()).android = AndroidVideoPlatform{};
    EXPECT_FALSE(NativeVideoPlayer_Android::IsAvailable());
    NativeVideoPlayer_Android backend;
    EXPECT_FALSE(backend.LoadLocal("clip.mp4", false));
}

TEST_F(AndroidBackendTest, FramesReachTheTextureThroughRenderEvents) {
    // The registry is reached through static functions and isn't tied to one back end, so the
    // tests compare with the count they started from instead of expecting zero.
    const std::size_t before = NativeVideoPlayer_Android::RegisteredCount();
    NativeVideoPlayer_Android backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", true));
    EXPECT_GE(backend.EventId(), 0);
    EXPECT_EQ(NativeVideoPlayer_Android::RegisteredCount(), before + 1);
    // One back end takes one video: a second load is refused while the first is held.
    EXPECT_FALSE(backend.LoadUrl("https://example.invalid/v.mp4", false));

    script.ready = false;
    Frame(backend);
    EXPECT_EQ(script.Count("Blit_Create"), 0) << "not ready yet";
    script.ready = true;
    // This frame's render event creates the blit, but Update had already run by then. The next
    // frame's Update is the first that can pick up the result, so IsReady turns true one frame
    // later.
    Frame(backend);
    EXPECT_EQ(script.Count("Blit_Create"), 1);
    EXPECT_EQ(script.Count("Blit_Initialize 64x48 from 3"), 1);
    EXPECT_EQ(script.attached, 0) << "every attach is matched by a detach";
    EXPECT_FALSE(backend.IsReady());
    Frame(backend);
    ASSERT_TRUE(backend.IsReady());
    EXPECT_EQ(render->wrapped, std::vector<int>{7});
    EXPECT_EQ(backend.GetTexture()->Width(), 64);
    EXPECT_EQ(backend.GetTexture()->Height(), 48);
    EXPECT_EQ(script.Count("Blit_Update"), 1);
    script.frameWaiting = false;
    Frame(backend);
    // Two calls of updateGLES stand against one Blit_Update: asking for a new picture and copying
    // it are separate steps, and the copy waits on the answer.
    EXPECT_EQ(script.Count("updateGLES"), 2);
    EXPECT_EQ(script.Count("Blit_Update"), 1) << "no copy without a new frame";
    EXPECT_EQ(script.Count("Blit_Create"), 1);

    backend.SetVolume(0.1f);
    backend.Play();
    backend.Pause();
    backend.Stop();
    EXPECT_EQ(script.Count("playVideo") + script.Count("pauseVideo") + script.Count("stopVideo"), 3);
}

TEST_F(AndroidBackendTest, ASizeOfZeroIsAskedAgainEveryFrameAndCreatesNoBlit) {
    script.width = 0;
    script.height = 0;
    NativeVideoPlayer_Android backend;
    ASSERT_TRUE(backend.LoadData(std::vector<std::uint8_t>{1, 2, 3}, false));
    EXPECT_EQ(script.Count("videoWithData 3"), 1);
    // Without a size there is nothing to create a blit for, and the load neither fails nor
    // finishes. The first frame with a real size, 32 by 16, goes on from there.
    for (int i = 0; i < 3; ++i) Frame(backend);
    EXPECT_EQ(script.Count("Blit_Create"), 0);
    script.width = 32;
    script.height = 16;
    Frame(backend);
    EXPECT_EQ(script.Count("Blit_Initialize 32x16 from 3"), 1);
}

TEST_F(AndroidBackendTest, ReleaseBeforeTheFirstFrameIssuesNoEventAndUnregisters) {
    const std::size_t before = NativeVideoPlayer_Android::RegisteredCount();
    NativeVideoPlayer_Android backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    backend.Release();
    // No blit exists yet, so nothing has to be undone on the render thread. The Java object and
    // the registry entry can go within Release itself.
    EXPECT_EQ(render->PendingCount(), 0u);
    EXPECT_EQ(NativeVideoPlayer_Android::RegisteredCount(), before);
    EXPECT_EQ(script.Count("releaseVideo"), 1);
    EXPECT_EQ(script.Count("java object released"), 1);
}

TEST_F(AndroidBackendTest, TheDestroyEventStillFindsAReleasedBackEnd) {
    const std::size_t before = NativeVideoPlayer_Android::RegisteredCount();
    {
        NativeVideoPlayer_Android backend;
        ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
        // Two frames are needed: one creates the blit and the next finds it ready. From here on
        // Release has something to destroy on the render thread.
        Frame(backend);
        Frame(backend);
        ASSERT_TRUE(backend.IsReady());
        backend.Update();  // an update event left waiting
        backend.Release();
        EXPECT_EQ(script.Count("java object released"), 0) << "kept for the render thread";
        EXPECT_EQ(NativeVideoPlayer_Android::RegisteredCount(), before + 1);
    }
    // The back end object is gone; its events run now.
    const int updates = script.Count("updateGLES");
    // Two events are waiting, the update and then the destroy. The update must find the back end
    // released and leave it alone; the destroy frees blit, surface and Java object and takes the
    // entry out of the registry.
    render->RunPending();
    EXPECT_EQ(script.Count("updateGLES"), updates) << "an update after Release does nothing";
    EXPECT_EQ(script.Count("Blit_Destroy"), 1);
    EXPECT_EQ(script.Count("releaseSurface"), 1);
    EXPECT_EQ(script.Count("java object released"), 1);
    EXPECT_EQ(NativeVideoPlayer_Android::RegisteredCount(), before);
}

TEST_F(AndroidBackendTest, EventIdsAreNeverReused) {
    NativeVideoPlayer_Android first;
    ASSERT_TRUE(first.LoadLocal("a.mp4", false));
    const int id = first.EventId();
    first.Release();
    NativeVideoPlayer_Android second;
    ASSERT_TRUE(second.LoadLocal("b.mp4", false));
    // If ids came round again, an event left over from the first back end would act on the second.
    EXPECT_GT(second.EventId(), id);
    // An id nobody holds does nothing on the render thread.
    NativeVideoPlayer_Android::UpdateBlitEvent(id);
    NativeVideoPlayer_Android::DestroyBlitEvent(-5);
}

TEST_F(AndroidBackendTest, FailedLoadsAndAFailedBlitEndLoading) {
    Quillane::Testing::LogCapture log;
    script.constructs = false;
    {
        NativeVideoPlayer_Android backend;
        EXPECT_FALSE(backend.LoadLocal("clip.mp4", false));
    }
    // The whole list is compared, so the failed construction must log this one error and no other.
    EXPECT_EQ(log.Texts(Host::LogLevel::Error),
              std::vector<std::string>{"Unable to create android video class"});
    script.constructs = true;
    script.opens = false;
    {
        NativeVideoPlayer_Android backend;
        EXPECT_FALSE(backend.LoadLocal("clip.mp4", false));
    }
    script.opens = true;
    // The load itself succeeds here and the failure comes later, on the render thread.
    script.destination = 0;
    NativeVideoPlayer_Android backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    Frame(backend);
    Frame(backend);
    EXPECT_TRUE(backend.IsReady()) << "a blit without a destination texture ends loading";
    // Ready therefore means that loading is over, not that there is a picture: the texture can
    // still be null and has to be checked.
    EXPECT_EQ(backend.GetTexture(), nullptr);
}

}  // namespace
}  // namespace Quillane::Player::Testing
