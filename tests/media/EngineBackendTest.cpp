/*
 * Runs the engine video player against small real videos and checks pictures, timing, looping,
 * stopping, volume, failed loads and the copying of files with other extensions. Some tests go
 * through NativeVideoPlayer and its onReady callback, others drive NativeVideoPlayer_Engine
 * directly and poll IsReady. Either way a load finishes only while RunUntil runs, and playback
 * then moves on with host.RunFrames at 30 frames to the second. The colour of a pixel tells which
 * part of the video is showing.
 */
#include "host/GameObject.h"
#include "media/EngineVideoPlayer.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayer_Engine.h"
#include "media/VlcApi.h"
#include "tests/media/VideoFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillane::Player::Testing {
namespace {

// The set-up names a libVLC library that does not exist, which is what sends the NativeVideoPlayer
// tests to the engine player. The tests that construct NativeVideoPlayer_Engine do not depend on
// that choice.
class EngineBackendTest : public VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        // Without libVLC the engine player is the default.
        MediaGlobals::In(context.Get()).vlc.libraryName = "libvlc-absent.so.5";
    }

    // Loads and waits for onReady; true when it came.
    bool LoadAndWait(NativeVideoPlayer& player, const std::filesystem::path& path, bool loop) {
        // onReady also comes for files that cannot be played, as the bad file test shows, so true
        // means that loading ended and not that there is a picture.
        bool ready = false;
        player.Load(path.string(), loop, [&] { ready = true; });
        return RunUntil([&] { return ready; }, 10);
    }

    // Looks the player up by its object's name, since NativeVideoPlayer is not asked for it. A
    // missing object or component throws, which fails the test instead of dereferencing null.
    static EngineVideoPlayer& EnginePlayer() {
        Host::GameObject* object = Host::GameObject::Find("VideoPlayer");
        EngineVideoPlayer* player = object ? object->GetComponent<EngineVideoPlayer>() : nullptr;
        if (!player) throw std::logic_error("no engine video player");
        return *player;
    }
};

TEST_F(EngineBackendTest, DecodesTheFirstFrameBottomRowFirstAtTheVideosSize) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedOverBlue(48), false));
    ASSERT_EQ(player.GetWidth(), 64);
    ASSERT_EQ(player.GetHeight(), 48);
    // Row 0 is the bottom row, so the blue lower half is found at y = 2 and the red upper half at
    // y = 45 and 47.
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 2)));
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 45)));
    EXPECT_TRUE(IsRed(PixelAt(player, 0, 47)));
}

TEST_F(EngineBackendTest, PlaysByTheHostClockPausesAndStopsAtTheEnd) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedThenBlue(), false));
    player.Play();
    host.RunFrames(6);  // 0.2 s
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 32)));
    player.Pause();
    const std::int64_t shown = EnginePlayer().FramesShown();
    // One second of host time. Had it counted, the video would be at 1.2 s and no longer red.
    host.RunFrames(30);
    EXPECT_EQ(EnginePlayer().FramesShown(), shown) << "a paused video shows no new pictures";
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 32)));
    player.Play();
    host.RunFrames(12);  // 0.6 s into the video
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 32)));
    // Frame 78 of playing, or 2.6 s, is well past the end of the one-second video.
    host.RunFrames(60);
    EXPECT_FALSE(EnginePlayer().IsPlaying()) << "without loop the video ends";
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 32))) << "the last picture stays";
}

TEST_F(EngineBackendTest, LoopStartsTheVideoAgainAfterItsEnd) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedThenBlue(), true));
    player.Play();
    host.RunFrames(20);  // 0.67 s
    EXPECT_TRUE(IsBlue(PixelAt(player, 32, 32)));
    host.RunFrames(16);  // 1.2 s: 0.2 s into the second pass
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 32)));
    EXPECT_TRUE(EnginePlayer().IsPlaying());
    // Frame 66 is 0.2 s into the third pass, so the loop has to restart more than once.
    host.RunFrames(30);  // 2.2 s
    EXPECT_TRUE(IsRed(PixelAt(player, 32, 32)));
}

TEST_F(EngineBackendTest, StopThenPlayStartsFromTheBeginning) {
    NativeVideoPlayer_Engine backend;
    ASSERT_TRUE(backend.LoadLocal(RedThenBlue().string(), false));
    ASSERT_TRUE(RunUntil([&] { return backend.IsReady(); }, 5));
    backend.Play();
    host.RunFrames(20);
    // The same texture object is read before and after Stop, so the later checks also require the
    // player to redraw it in place.
    const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(backend.GetTexture());
    ASSERT_NE(texture, nullptr);
    // Pixels lie row by row, 64 to a row: this is column 32 of row 32.
    EXPECT_TRUE(IsBlue(texture->ReadPixels()[32 * 64 + 32]));
    backend.Stop();
    EXPECT_DOUBLE_EQ(backend.Player()->GetTime(), 0.0);
    // No frame has run since Stop, so Stop itself must bring back the first picture.
    EXPECT_TRUE(IsRed(texture->ReadPixels()[32 * 64 + 32]));
    backend.Play();
    host.RunFrames(3);
    EXPECT_TRUE(IsRed(texture->ReadPixels()[32 * 64 + 32]));
    host.RunFrames(15);
    EXPECT_TRUE(IsBlue(texture->ReadPixels()[32 * 64 + 32]));
}

TEST_F(EngineBackendTest, VolumeIsKeptAsTheDirectAudioVolume) {
    NativeVideoPlayer player;
    ASSERT_TRUE(LoadAndWait(player, RedOverBlue(), false));
    EXPECT_FLOAT_EQ(EnginePlayer().GetDirectAudioVolume(0), 1.0f);
    // Set after loading, so the new volume has to reach a player that already exists.
    NativeVideoPlayer::SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(EnginePlayer().GetDirectAudioVolume(0), 0.5f);
}

TEST_F(EngineBackendTest, BadFilesEndInOnReadyWithoutAPicture) {
    const std::filesystem::path text = folder.Path() / "text.mp4";
    std::ofstream(text) << "not a video";
    const std::filesystem::path audioOnly = folder.Path() / "tone.mp4";
    // Needs ffmpeg on the path. The file is a valid MP4 with sound only, so it fails for want of a
    // video stream and not because it is damaged.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 -c:a aac \"" +
                           audioOnly.string() + "\"")
                              .c_str()),
              0);
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool logged;  // the engine player reports the error
    };
    const Case cases[] = {
        {"missing", folder.Path() / "missing.mp4", false},
        {"random bytes", BrokenFile(), true},
        {"text", text, true},
        {"no video stream", audioOnly, true},
    };
    for (const Case& c : cases) {
        Quillane::Testing::LogCapture log;
        NativeVideoPlayer player;
        int calls = 0;
        player.Load(c.path.string(), false, [&] { ++calls; });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }, 5)) << c.name;
        // Further frames, and the Release below, give a second onReady the chance to show itself:
        // the callback must come exactly once even for a failed load.
        host.RunFrames(3);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(player.GetTexture(), nullptr) << c.name;
        EXPECT_EQ(player.GetWidth(), 0) << c.name;
        const auto errors = log.Texts(Host::LogLevel::Error);
        // Checks both directions: the missing file must not produce the WaitForPrepare error, and
        // the other three must have it as their first error.
        EXPECT_EQ(!errors.empty() && errors.front().starts_with("WaitForPrepare "), c.logged) << c.name;
        player.Release();
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST_F(EngineBackendTest, FilesWithoutTheExactExtensionArePlayedFromACopyNamedByTheirMd5) {
    const std::vector<std::uint8_t> bytes = Bytes(RedOverBlue());
    struct Case {
        const char* name;
        bool copied;
    };
    for (const Case c :
         {Case{"clip.mp4", false}, Case{"clip.MP4", true}, Case{"clip.mov", true}, Case{"clip", true}}) {
        // The four names hold the same bytes and would share one MD5 name, so a copy left by an
        // earlier case would be mistaken for one made by this case.
        std::filesystem::remove_all(cacheFolder);
        const std::filesystem::path path = folder.Path() / c.name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        NativeVideoPlayer_Engine backend;
        ASSERT_TRUE(backend.LoadLocal(path.string(), false)) << c.name;
        const std::filesystem::path copy = cacheFolder / (NativeVideoPlayer::Md5Hex(bytes) + ".mp4");
        EXPECT_EQ(std::filesystem::exists(copy), c.copied) << c.name;
        // The extension is compared with its case: clip.mp4 plays from where it is, while clip.MP4
        // plays from the copy.
        EXPECT_EQ(backend.Player()->Source(), c.copied ? copy.string() : path.string()) << c.name;
        ASSERT_TRUE(RunUntil([&] { return backend.IsReady(); }, 5)) << c.name;
        EXPECT_NE(backend.GetTexture(), nullptr) << c.name;
        std::filesystem::remove(path);
    }
}

TEST_F(EngineBackendTest, TheCopyIsWrittenOnceAndAMissingSourceFailsTheLoad) {
    const std::vector<std::uint8_t> bytes = Bytes(RedOverBlue());
    const std::filesystem::path path = folder.Path() / "clip.mov";
    std::filesystem::copy_file(RedOverBlue(), path);
    const std::filesystem::path copy = cacheFolder / (NativeVideoPlayer::Md5Hex(bytes) + ".mp4");
    {
        NativeVideoPlayer_Engine backend;
        ASSERT_TRUE(backend.LoadLocal(path.string(), false));
    }
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Dates the copy back a day, so that a second write would show in its time however quickly the
    // loads follow each other.
    std::filesystem::last_write_time(copy, old);
    {
        NativeVideoPlayer_Engine backend;
        ASSERT_TRUE(backend.LoadLocal(path.string(), false));
    }
    EXPECT_EQ(std::filesystem::last_write_time(copy), old) << "an identical copy is not written again";

    NativeVideoPlayer_Engine backend;
    EXPECT_FALSE(backend.LoadLocal((folder.Path() / "missing.mov").string(), false));
    // An empty source exists and can be opened, yet must fail the load just as the missing one
    // does.
    const std::filesystem::path empty = folder.Path() / "empty.mov";
    std::ofstream{empty};
    EXPECT_FALSE(backend.LoadLocal(empty.string(), false));
}

TEST_F(EngineBackendTest, ACacheFolderThatCannotBeMadeLogsTheCopyFailure) {
    const std::filesystem::path blocker = folder.Path() / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // A folder cannot be created below a regular file, so making the cache folder fails whatever
    // rights the test runs with.
    NativeVideoPlayer::SetTemporaryCacheFolder(blocker / "cache");
    // The .mov extension is what forces the copy. An .mp4 would be played in place and never touch
    // the cache folder.
    const std::filesystem::path path = folder.Path() / "clip.mov";
    std::filesystem::copy_file(RedOverBlue(), path);
    Quillane::Testing::LogCapture log;
    NativeVideoPlayer_Engine backend;
    EXPECT_FALSE(backend.LoadLocal(path.string(), false));
    const auto errors = log.Texts(Host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("NativeVideoPlayer_Engine unable to copy video")) << errors[0];
}

}  // namespace
}  // namespace Quillane::Player::Testing
