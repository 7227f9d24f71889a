/*
 * Tests the libVLC back end without libVLC, by giving it a table of fake functions. The fakes
 * write down calls, options and volumes in a FakeVlc and keep the callbacks that the back end
 * registers while loading. DeliverFrame then uses those callbacks from a second thread to hand
 * over a picture, and the back end's Update brings it to the texture on the test's thread. So a
 * test loads first, delivers a frame, calls Update, and then looks at the texture and the recorded
 * calls.
 */
#include "host/graphics/Texture2D.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayer_VLC.h"
#include "media/VlcApi.h"
#include "tests/media/VideoFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Quillane::Player::Testing {
namespace {

// libVLC as the back end sees it through its table: calls are recorded, and the test
// plays libVLC's decoding thread through the callbacks it was given.
struct FakeVlc {
    std::vector<std::string> options;
    // Holds the play, pause, stop and release calls in the order they came, so tests can compare
    // whole sequences. Volumes have a list of their own.
    std::vector<std::string> calls;
    std::vector<int> volumes;
    libvlc_video_lock_cb lock = nullptr;
    libvlc_video_unlock_cb unlock = nullptr;
    void* opaque = nullptr;
    libvlc_video_format_cb setup = nullptr;
    libvlc_state_t state = libvlc_Opening;
    const char* version = "3.0.0 fake";
    // What libvlc_video_get_size answers: the clip's visible size, none before one is known.
    int sizeResult = -1;
    unsigned visibleWidth = 0;
    unsigned visibleHeight = 0;
};

// The table holds plain function pointers with no argument for a test's state, so the fakes reach
// it through this pointer. It is valid between SetUp and TearDown.
FakeVlc* fake = nullptr;
// Only the addresses of these three matter: they serve as distinct handles that are not null, and
// the fakes never read through them.
char instanceToken;
char mediaToken;
char playerToken;

const char* GetVersion() {
    return fake->version;
}
libvlc_instance_t* New(int argc, const char* const* argv) {
    // Replaces the earlier list, so options holds those of the latest instance alone.
    fake->options.assign(argv, argv + argc);
    return reinterpret_cast<libvlc_instance_t*>(&instanceToken);
}
void Release(libvlc_instance_t*) {
    fake->calls.push_back("release");
}
void LogSet(libvlc_instance_t*, libvlc_log_cb, void*) {}
libvlc_media_t* MediaNewPath(libvlc_instance_t*, const char*) {
    return reinterpret_cast<libvlc_media_t*>(&mediaToken);
}
void MediaRelease(libvlc_media_t*) {
    fake->calls.push_back("media_release");
}
libvlc_media_player_t* PlayerNew(libvlc_media_t*) {
    return reinterpret_cast<libvlc_media_player_t*>(&playerToken);
}
void PlayerRelease(libvlc_media_player_t*) {
    fake->calls.push_back("player_release");
}
// The display callback is not kept: DeliverFrame ends a frame with unlock.
void SetCallbacks(libvlc_media_player_t*, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
                  libvlc_video_display_cb, void* opaque) {
    fake->lock = lock;
    fake->unlock = unlock;
    fake->opaque = opaque;
}
void SetFormatCallbacks(libvlc_media_player_t*, libvlc_video_format_cb setup, libvlc_video_cleanup_cb) {
    fake->setup = setup;
}
int SetVolume(libvlc_media_player_t*, int volume) {
    fake->volumes.push_back(volume);
    return 0;
}
int Play(libvlc_media_player_t*) {
    fake->calls.push_back("play");
    return 0;
}
void SetPause(libvlc_media_player_t*, int pause) {
    fake->calls.push_back("pause " + std::to_string(pause));
}
void Stop(libvlc_media_player_t*) {
    fake->calls.push_back("stop");
}
libvlc_state_t GetState(libvlc_media_player_t*) {
    return fake->state;
}
int GetSize(libvlc_media_player_t*, unsigned track, unsigned* width, unsigned* height) {
    // On failure width and height stay untouched, so the back end can't take a size from them.
    if (track != 0 || fake->sizeResult != 0) return -1;
    *width = fake->visibleWidth;
    *height = fake->visibleHeight;
    return 0;
}

class VlcBackendFakeTest : public VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        // Comes before the table is handed over, because the fakes write through this pointer.
        fake = &state;
        auto api = std::make_shared<VlcApi>();
        api->get_version = &GetVersion;
        api->new_instance = &New;
        api->release = &Release;
        api->log_set = &LogSet;
        api->media_new_path = &MediaNewPath;
        api->media_release = &MediaRelease;
        api->media_player_new_from_media = &PlayerNew;
        api->media_player_release = &PlayerRelease;
        api->video_set_callbacks = &SetCallbacks;
        api->video_set_format_callbacks = &SetFormatCallbacks;
        api->audio_set_volume = &SetVolume;
        api->media_player_play = &Play;
        api->media_player_set_pause = &SetPause;
        api->media_player_stop = &Stop;
        api->media_player_get_state = &GetState;
        api->video_get_size = &GetSize;
        // The table belongs to this test's own context and must be in place before a test body
        // loads a video.
        MediaGlobals::In(context.Get()).vlc.api = std::move(api);
    }
    // state is a member and dies with the test. The back ends are locals of the test bodies, so
    // they are gone before the pointer is cleared.
    void TearDown() override { fake = nullptr; }

    // One frame from a thread of its own, as libVLC's decoder delivers it: format setup
    // (answering what setup returned), then the pixels between lock and unlock, at the
    // size setup settled on.
    unsigned DeliverFrame(unsigned width, unsigned height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // Stays 0 when setup refuses the format; lock and unlock are then not called.
        unsigned planes = 0;
        std::thread decoder([&] {
            // Offers a format other than the one wanted, so the check for RV24 shows that setup
            // rewrote it.
            char chroma[5] = "I420";
            unsigned w = width, h = height, pitches[3] = {}, lines[3] = {};
            void* opaque = state.opaque;
            // setup may change w and h: offered 64 × 66 it can answer 64 × 48, and then 64 × 48 ×
            // 3 = 9216 bytes are written.
            planes = state.setup(&opaque, chroma, &w, &h, pitches, lines);
            if (planes == 0) return;
            EXPECT_EQ(std::string(chroma, 4), "RV24");
            EXPECT_EQ(pitches[0], w * 3);
            EXPECT_EQ(lines[0], h);
            void* plane = nullptr;
            state.lock(state.opaque, &plane);
            auto* bytes = static_cast<std::uint8_t*>(plane);
            for (unsigned i = 0; i < w * h; ++i) {
                bytes[i * 3] = r;
                bytes[i * 3 + 1] = g;
                bytes[i * 3 + 2] = b;
            }
            state.unlock(state.opaque, nullptr, &plane);
        });
        // The thread uses this call's locals by reference, so it must end before they do. After
        // the join the test can read the recorded state without a lock.
        decoder.join();
        return planes;
    }

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(state.calls.begin(), state.calls.end(), call));
    }

    FakeVlc state;
};

TEST_F(VlcBackendFakeTest, OptionsAreThreeOrFourWithLoop) {
    const std::vector<std::string> once = {"--no-xlib", "--no-video-title-show",
                                           "--video-filter=transform{type=vflip}"};
    std::vector<std::string> looped = once;
    looped.push_back("--input-repeat=65545");
    for (const bool loop : {false, true}) {
        NativeVideoPlayer_VLC backend;
        ASSERT_TRUE(backend.LoadLocal("clip.mp4", loop));
        // The whole lists are compared, so order counts: the loop option has to come last.
        EXPECT_EQ(state.options, loop ? looped : once);
        EXPECT_EQ(state.calls.back(), "play") << "the first frame gets decoded at once";
    }
}

TEST_F(VlcBackendFakeTest, VolumeGoesToLibVlcAsAPercentage) {
    struct Row {
        float volume;
        int expected;
    };
    NativeVideoPlayer_VLC backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    EXPECT_EQ(state.volumes, std::vector<int>{100}) << "the kept volume is applied at load";
    // The percentage is cut, not rounded, and kept within 0 to 100: 0.999 gives 99 and 2.0 gives
    // 100. Volume() still returns the number that was set, even 2.0 or -1.0.
    for (const Row row :
         {Row{0.5f, 50}, Row{0.0f, 0}, Row{0.999f, 99}, Row{1.0f, 100}, Row{2.0f, 100}, Row{-1.0f, 0}}) {
        backend.SetVolume(row.volume);
        EXPECT_EQ(state.volumes.back(), row.expected) << row.volume;
        EXPECT_FLOAT_EQ(backend.Volume(), row.volume);
    }
}

TEST_F(VlcBackendFakeTest, TheFirstFrameIsCopiedPausedAndControlsWaitForIt) {
    NativeVideoPlayer_VLC backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    // Drops the calls made by loading, so that an empty list below means nothing new was called.
    state.calls.clear();
    backend.Play();
    backend.Pause();
    backend.Stop();
    backend.Update();
    EXPECT_TRUE(state.calls.empty()) << "nothing reaches libVLC before the first frame";
    EXPECT_FALSE(backend.IsReady());

    ASSERT_EQ(DeliverFrame(8, 4, 10, 20, 30), 1u);
    backend.Update();
    ASSERT_TRUE(backend.IsReady());
    // The Play, Pause and Stop from before the frame are not made up for later: the one call is
    // the first frame's own pause.
    EXPECT_EQ(state.calls, std::vector<std::string>{"pause 1"});
    const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(backend.GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    const Host::Color pixel = texture->ReadPixels()[5];
    // The tolerance is half a step of 8 bits, so a red of 11 instead of 10 would fail.
    EXPECT_NEAR(pixel.r, 10 / 255.0f, 0.5f / 255);
    EXPECT_NEAR(pixel.g, 20 / 255.0f, 0.5f / 255);
    EXPECT_NEAR(pixel.b, 30 / 255.0f, 0.5f / 255);
    EXPECT_FLOAT_EQ(pixel.a, 1.0f);

    backend.Play();
    backend.Pause();
    backend.Stop();
    EXPECT_EQ(state.calls, (std::vector<std::string>{"pause 1", "play", "pause 1", "stop"}));
    backend.Update();
    // One comes from the first frame and one from Pause() above; a third would mean that Update
    // pauses again.
    EXPECT_EQ(Count("pause 1"), 2) << "only the first frame pauses";
}

TEST_F(VlcBackendFakeTest, ASizeChangeResizesTheTextureAndASizeOfZeroIsRefused) {
    NativeVideoPlayer_VLC backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    ASSERT_EQ(DeliverFrame(8, 4, 255, 0, 0), 1u);
    backend.Update();
    // 8 × 4 and 16 × 2 both make 32 pixels, so comparing buffer sizes alone would miss this
    // change.
    ASSERT_EQ(DeliverFrame(16, 2, 0, 0, 255), 1u);
    backend.Update();
    const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(backend.GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 2);
    // Index 17 is x = 1 in the second row, now that a row has 16 pixels.
    EXPECT_TRUE(IsBlue(texture->ReadPixels()[17]));
    EXPECT_EQ(DeliverFrame(0, 4, 0, 0, 0), 0u);
    EXPECT_EQ(DeliverFrame(4, 0, 0, 0, 0), 0u);
    backend.Update();
    EXPECT_EQ(texture->Width(), 16) << "a refused format leaves the last picture";
}

TEST_F(VlcBackendFakeTest, TheFormatTakesTheVisibleSizeWhereLibVlcKnowsIt) {
    struct Row {
        int sizeResult;
        unsigned visibleWidth, visibleHeight;
        int width, height;
    };
    // The decoder offers 64x66, its padded size.
    for (const Row row :
         {Row{0, 64, 48, 64, 48}, Row{-1, 64, 48, 64, 66}, Row{0, 0, 48, 64, 66}, Row{0, 64, 0, 64, 66}}) {
        // GetSize answers from these fields when it is called, so they are set before the frame is
        // delivered. The first row yields the visible 64 × 48; a failed call or a side of 0 falls
        // back to the offered 64 × 66.
        state.sizeResult = row.sizeResult;
        state.visibleWidth = row.visibleWidth;
        state.visibleHeight = row.visibleHeight;
        NativeVideoPlayer_VLC backend;
        ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
        ASSERT_EQ(DeliverFrame(64, 66, 0, 0, 255), 1u);
        backend.Update();
        const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(backend.GetTexture());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), row.width) << row.sizeResult << " " << row.visibleWidth;
        EXPECT_EQ(texture->Height(), row.height) << row.sizeResult << " " << row.visibleHeight;
        // The last pixel is the top right one, the last that DeliverFrame writes, so it shows that
        // the picture was filled to its end.
        EXPECT_TRUE(IsBlue(texture->ReadPixels().back()));
    }
}

TEST_F(VlcBackendFakeTest, AVideoThatEndsBeforeAFrameEndsLoadingWithoutAPicture) {
    for (const libvlc_state_t end : {libvlc_Error, libvlc_Ended}) {
        // The pass before left an end state here, which would finish this load too early.
        state.state = libvlc_Playing;
        NativeVideoPlayer player;
        int calls = 0;
        const std::filesystem::path path = folder.Path() / "clip.mp4";
        // The content does not matter, as the fake MediaNewPath ignores its path.
        std::ofstream(path) << "x";
        ASSERT_TRUE(player.Load(path.string(), false, [&] { ++calls; }));
        // While the state is playing and no frame has come, loading is still open and the callback
        // has to wait.
        host.RunFrames(3);
        EXPECT_EQ(calls, 0);
        state.state = end;
        // Two frames run after the end, so a callback repeated on each of them would be counted
        // twice.
        host.RunFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(player.GetTexture(), nullptr);
    }
}

TEST_F(VlcBackendFakeTest, ReleaseEndsTheDecoderBeforeTheInstance) {
    NativeVideoPlayer_VLC backend;
    ASSERT_TRUE(backend.LoadLocal("clip.mp4", false));
    ASSERT_EQ(DeliverFrame(4, 4, 1, 2, 3), 1u);
    backend.Update();
    // Leaves only Release's own calls in the list, so their order can be compared exactly.
    state.calls.clear();
    backend.Release();
    // The player goes first: it was made from the instance, and its decoding thread may still call
    // lock and unlock until it is released.
    EXPECT_EQ(state.calls, (std::vector<std::string>{"player_release", "release"}));
    EXPECT_EQ(backend.GetTexture(), nullptr);
    backend.Release();
    EXPECT_EQ(state.calls.size(), 2u) << "a second release does nothing";
}

}  // namespace
}  // namespace Quillane::Player::Testing
