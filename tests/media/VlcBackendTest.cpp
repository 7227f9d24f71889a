/*
 * Plays real clips through libVLC and checks the colours that reach the texture. The clips are red
 * and blue in known places or at known times, so a single pixel tells whether rows are in order,
 * playback is paused or a loop has begun again. libVLC decodes on threads of its own, so the tests
 * run host frames in real time up to a limit instead of counting frames.
 */
#include "media/NativeVideoPlayer_VLC.h"
#include "tests/media/VideoFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quillane::Player::Testing {
namespace {

using namespace std::chrono_literals;

// The real libVLC, decoding clips made here. These tests fail, never skip, when libVLC
// cannot start: CI installs it with scripts/install-deps.
class VlcBackendTest : public VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        // A fatal failure in the base method does not leave this one, so without this line the
        // libVLC check would still run.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(NativeVideoPlayer_VLC::IsAvailable())
            << "libVLC (libvlc5 and vlc-plugin-base from scripts/install-deps) could not be loaded";
    }

    bool LoadAndWait(NativeVideoPlayer& player, const std::filesystem::path& path, bool loop) {
        bool ready = false;
        EXPECT_TRUE(player.Load(path.string(), loop, [&] { ready = true; }));
        // True says only that the callback ran. That also happens when nothing could be decoded,
        // so the tests check GetTexture as well.
        return RunUntilWithin([&] { return ready; }, 10s);
    }

    // Watches pixel (32, 32), so the picture must be larger than 32 each way. It needs a texture,
    // because PixelAt records a failure whenever there is none. Where a test expects false, this
    // takes the whole limit.
    bool CentreBecomes(NativeVideoPlayer& player, bool (*test)(Host::Color),
                       std::chrono::milliseconds limit) {
        return RunUntilWithin([&] { return test(PixelAt(player, 32, 32)); }, limit);
    }
};

TEST_F(VlcBackendTest, IsChosenWhenLibVlcLoads) {
    // Has to exist before StaticInit, or the line would be logged before the capture begins.
    Quillane::Testing::LogCapture log;
    ASSERT_TRUE(NativeVideoPlayer::StaticInit());
    const auto lines = log.Texts(Host::LogLevel::Info);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "NativeVideoPlayer: using VLC implementation"),
              lines.end());
}

TEST_F(VlcBackendTest, DecodesAClipIntoTheTextureBottomRowFirst) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedOverBlue(), false)) << "libVLC gave no first frame within 10 s";
    ASSERT_NE(player.GetTexture(), nullptr) << "libVLC could not decode the clip";
    ASSERT_EQ(player.GetWidth(), 64);
    ASSERT_EQ(player.GetHeight(), 64);
    // y counts from the bottom, so the clip's blue lower half is at y = 4 and its red upper half
    // at y = 60.
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 4)));
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 60)));
}

TEST_F(VlcBackendTest, TheTextureHasTheClipsVisibleSizeNotTheDecodersPaddedOne) {
    // mpeg4 pads 48 rows to 64; the picture keeps its 48 rows, blue below red.
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedOverBlue(48), false)) << "libVLC gave no first frame within 10 s";
    ASSERT_NE(player.GetTexture(), nullptr);
    ASSERT_EQ(player.GetWidth(), 64);
    ASSERT_EQ(player.GetHeight(), 48);
    // The colours meet at row 24. Rows 20 and 28 lie 4 from that edge, so a picture shifted by the
    // 16 padding rows would fail; rows 2 and 45 are near the outer edges.
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 2)));
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 20)));
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 28)));
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 45)));
}

TEST_F(VlcBackendTest, TheFirstFrameWaitsForPlayThenThePictureMoves) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedThenBlue(), false));
    ASSERT_NE(player.GetTexture(), nullptr);
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 32)));
    // Paused on the first frame: after more than the clip's length it is still red.
    EXPECT_FALSE(CentreBecomes(player, &IsBlue, 1500ms)) << "the video played without Play";
    player.Play();
    EXPECT_TRUE(CentreBecomes(player, &IsBlue, 5s)) << "the video did not play";
    player.Pause();
    // The clip ends in blue; paused or ended, no red frame comes back.
    EXPECT_FALSE(CentreBecomes(player, &IsRed, 1500ms));
}

TEST_F(VlcBackendTest, LoopStartsTheClipAgain) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedThenBlue(), true));
    ASSERT_NE(player.GetTexture(), nullptr);
    player.Play();
    ASSERT_TRUE(CentreBecomes(player, &IsBlue, 5s));
    // Red is in the clip's first half alone, so red after blue means a new pass.
    EXPECT_TRUE(CentreBecomes(player, &IsRed, 5s)) << "the clip did not start again";
    EXPECT_TRUE(CentreBecomes(player, &IsBlue, 5s));
}

TEST_F(VlcBackendTest, BytesArePlayedFromTheirMd5CacheFile) {
    const std::vector<std::uint8_t> bytes = Bytes(RedOverBlue());
    NativeVideoPlayer player;
    bool ready = false;
    ASSERT_TRUE(player.Load(bytes, false, [&] { ready = true; }));
    // Looked for before a frame has run, so Load itself has to write the file. The cache folder is
    // inside this test's temporary folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(cacheFolder / (NativeVideoPlayer::Md5Hex(bytes) + ".mp4")));
    ASSERT_TRUE(RunUntilWithin([&] { return ready; }, 10s));
    ASSERT_NE(player.GetTexture(), nullptr);
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 60)));
}

TEST_F(VlcBackendTest, MissingAndBrokenFilesEndInOnReadyWithoutAPicture) {
    const std::filesystem::path cases[] = {folder.Path() / "missing.mp4", BrokenFile()};
    for (const std::filesystem::path& path : cases) {
        // A looping load of a bad file has to give up too, not start over without end.
        for (const bool loop : {false, true}) {
            NativeVideoPlayer player;
            int calls = 0;
            // The result is left unchecked: whatever Load returns, one callback has to follow. It
            // may come during Load, since RunUntilWithin looks before its first frame.
            player.Load(path.string(), loop, [&] { ++calls; });
            EXPECT_TRUE(RunUntilWithin([&] { return calls > 0; }, 10s)) << path << " loop " << loop;
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(player.GetTexture(), nullptr) << path;
            player.Release();
            // Release must not report the end of loading a second time.
            EXPECT_EQ(calls, 1);
        }
    }
}

}  // namespace
}  // namespace Quillane::Player::Testing
