/*
 * Drives NativeVideoPlayer through a scripted back end inside a test host, without decoding any
 * video. SetUp installs a null graphics device and a factory whose back ends record their calls in
 * one shared Script and answer from its flags. A test sets the flags, calls the player, runs host
 * frames so that the player can take the texture, and then checks the recorded calls, the ready
 * callbacks and the game object.
 */
#include "host/Context.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/graphics/Texture2D.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayer.h"
#include "media/NativeVideoPlayerShared.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Quillane::Player::Testing {
namespace {

// What a scripted back end was asked, shared by every back end the factory makes.
struct Script {
    // With these defaults LoadData refuses and LoadLocal accepts, so loading bytes ends in the
    // cache file and loading an existing path succeeds.
    bool loadData = false;
    bool loadLocal = true;
    bool loadUrl = false;
    // FirstFrame sets ready and texture together; until then the player sees a back end that is
    // still loading.
    bool ready = false;
    std::shared_ptr<Host::Texture> texture;
    // In the order made, with the path or address appended for loads. Volumes are kept apart and
    // Update is not recorded, so a test can compare the whole list.
    std::vector<std::string> calls;
    std::vector<float> volumes;
};

// Keeps only a reference, so the Script must outlive the back end. In return the record survives
// the back end, and a test can still count its Release.
class ScriptedBackend final : public INativeVideoPlayerImpl {
public:
    explicit ScriptedBackend(Script& script) : script_(script) {}
    std::shared_ptr<Host::Texture> GetTexture() override { return script_.texture; }
    bool LoadLocal(const std::string& path, bool) override {
        script_.calls.push_back("LoadLocal " + path);
        return script_.loadLocal;
    }
    bool LoadUrl(const std::string& url, bool) override {
        script_.calls.push_back("LoadUrl " + url);
        return script_.loadUrl;
    }
    bool LoadData(std::span<const std::uint8_t>, bool) override {
        script_.calls.push_back("LoadData");
        return script_.loadData;
    }
    bool IsReady() override { return script_.ready; }
    void SetVolume(float volume) override { script_.volumes.push_back(volume); }
    void Play() override { script_.calls.push_back("Play"); }
    void Pause() override { script_.calls.push_back("Pause"); }
    void Stop() override { script_.calls.push_back("Stop"); }
    void Update() override {}
    void Release() override { script_.calls.push_back("Release"); }
    const char* ClassName() const override { return "ScriptedBackend"; }

private:
    Script& script_;
};

class NativeVideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = std::make_shared<Host::NullDevice>();
        Host::Graphics::Install(context.Get(), device, 8, 8);
        auto& shared = MediaGlobals::In(context.Get()).videoPlayers;
        shared.initialised = true;
        shared.available = true;
        // The factory captures the fixture. Back ends from several loads or players write to the
        // same script, so their counts add up.
        shared.backendFactory = [this] { return std::make_unique<ScriptedBackend>(script); };
        // Only named here, not created: one test checks that the folder stays absent when no bytes
        // need caching.
        NativeVideoPlayer::SetTemporaryCacheFolder(folder.Path() / "cache");
        file = folder.Path() / "clip.mp4";
        // The scripted back end never opens the file, so its content does not matter, but it has
        // to exist: Load refuses a missing path.
        std::ofstream(file) << "video";
    }

    // Changes the script only; the player notices on the next host frame, so a test has to run one
    // afterwards. The buffer holds 4 bytes for each of the 4×2 pixels.
    void FirstFrame() {
        script.ready = true;
        script.texture = Host::Texture2D::Create(4, 2, std::vector<std::uint8_t>(4 * 2 * 4));
    }
    // Compares whole strings, so a load is counted only when its path is part of the argument.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(script.calls.begin(), script.calls.end(), call));
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // host and outlives it. Players are locals of the test bodies and are gone before script is.
    Host::ScopedContext context;
    Host::Host host;
    std::shared_ptr<Host::NullDevice> device;
    Quillane::Testing::TempDir folder;
    std::filesystem::path file;
    Script script;
};

TEST_F(NativeVideoPlayerTest, LoadWithoutBytesCallsOnReadyAtOnce) {
    NativeVideoPlayer player;
    int calls = 0;
    // The callback runs before Load returns, although Load reports false and no back end is asked.
    EXPECT_FALSE(player.Load(std::span<const std::uint8_t>(), false, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(NativeVideoPlayerTest, PlayBeforeTheFirstFrameStartsTheBackEndWhenTheTextureIsTaken) {
    NativeVideoPlayer player;
    int ready = 0;
    ASSERT_TRUE(player.Load(file.string(), false, [&] { ++ready; }));
    // A successful Load makes this object; the tests for failed loads and for Release check that
    // none is left.
    ASSERT_NE(Host::GameObject::Find("VideoPlayer"), nullptr);
    // Too early for the back end, so the player remembers the wish. However often Play is called
    // here, one call goes through when a frame takes the texture.
    player.Play();
    player.Play();
    host.RunFrames(3);
    EXPECT_EQ(Count("Play"), 0);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(player.GetWidth(), 0);
    FirstFrame();
    host.RunFrame();
    EXPECT_EQ(Count("Play"), 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(player.GetWidth(), 4);
    EXPECT_EQ(player.GetHeight(), 2);
    player.Play();
    EXPECT_EQ(Count("Play"), 1) << "a second Play does nothing";
    player.Pause();
    player.Pause();
    EXPECT_EQ(Count("Pause"), 1);
    host.RunFrames(3);
    EXPECT_EQ(ready, 1);
}

TEST_F(NativeVideoPlayerTest, PauseWithoutPlayDoesNothing) {
    NativeVideoPlayer player;
    ASSERT_TRUE(player.Load(file.string(), false, nullptr));
    FirstFrame();
    host.RunFrame();
    // Nothing is playing, so this is neither passed on nor remembered: the Play below still
    // reaches the back end.
    player.Pause();
    EXPECT_EQ(Count("Pause"), 0);
    player.Play();
    EXPECT_EQ(Count("Play"), 1) << "after the first frame Play goes straight to the back end";
}

TEST_F(NativeVideoPlayerTest, BytesWithoutLoadDataAreCachedOnceUnderTheirMd5) {
    const std::string text = "not really a video";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::filesystem::path cached =
        folder.Path() / "cache" / (NativeVideoPlayer::Md5Hex(bytes) + ".mp4");
    // Written out, because the path above comes from Md5Hex itself and would follow a change in
    // it.
    EXPECT_EQ(cached.filename().string(), "84559c0a072fe29a07f9ba50911b91bb.mp4");
    NativeVideoPlayer player;
    Quillane::Testing::LogCapture log;
    ASSERT_TRUE(player.Load(bytes, false, nullptr));
    // LoadData is tried first; its refusal makes the player write the cache file and open that
    // through LoadLocal.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"LoadData", "LoadLocal " + cached.string()}));
    const auto infos = log.Texts(Host::LogLevel::Info);
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos[0], "NativeVideoPlayer: LoadData is not implemented by ScriptedBackend, using fallback");

    // A day back, so that a rewrite would move the time visibly even where file times are coarse.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(cached, old);
    ASSERT_TRUE(player.Load(bytes, false, nullptr));
    EXPECT_EQ(std::filesystem::last_write_time(cached), old) << "the same bytes are not written again";

    // Same name, other content: finding a file under the right name is not enough for the player
    // to keep it.
    std::ofstream(cached) << "other content";
    ASSERT_TRUE(player.Load(bytes, false, nullptr));
    std::ifstream in(cached);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text)
        << "a file with other content is rewritten";
}

TEST_F(NativeVideoPlayerTest, BytesGoToLoadDataWhenTheBackEndHasIt) {
    script.loadData = true;
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    NativeVideoPlayer player;
    ASSERT_TRUE(player.Load(bytes, false, nullptr));
    EXPECT_EQ(script.calls, std::vector<std::string>{"LoadData"});
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cache"));
}

TEST_F(NativeVideoPlayerTest, FailedLoadsCallOnReadyOnceAndLeaveThePlayerIdle) {
    // A plain file in this place makes it impossible to create a folder below it, whatever rights
    // the test runs with.
    const std::filesystem::path blocked = folder.Path() / "blocked";
    std::ofstream(blocked) << "a file where the cache folder should be";
    struct Case {
        const char* name;
        std::function<bool(NativeVideoPlayer&, NativeVideoPlayer::ReadyCallback)> load;
    };
    const Case cases[] = {
        {"missing file",
         [&](auto& p, auto cb) { return p.Load((folder.Path() / "missing.mp4").string(), false, cb); }},
        {"empty path", [&](auto& p, auto cb) { return p.Load(std::string(), false, cb); }},
        {"refused file",
         [&](auto& p, auto cb) {
             // Set when the case runs, not when the table is built; the loop turns it back on
             // after each case.
             script.loadLocal = false;
             return p.Load(file.string(), false, cb);
         }},
        {"address",
         [&](auto& p, auto cb) { return p.Load(std::string("https://example.invalid/v.mp4"), false, cb); }},
        {"cache folder unusable",
         [&](auto& p, auto cb) {
             // The folder is not put back, so this case stands last in the table.
             NativeVideoPlayer::SetTemporaryCacheFolder(blocked / "cache");
             return p.Load(std::vector<std::uint8_t>{1, 2}, false, cb);
         }},
    };
    for (const Case& c : cases) {
        NativeVideoPlayer player;
        int calls = 0;
        EXPECT_FALSE(c.load(player, [&] { ++calls; })) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        // Gives a late second callback or a leftover game object the chance to show.
        host.RunFrames(2);
        player.Release();
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(Host::GameObject::Find("VideoPlayer"), nullptr) << c.name;
        script.loadLocal = true;
    }
}

TEST_F(NativeVideoPlayerTest, ReleaseDuringLoadingCallsOnReadyOnceAndStopsOnlyWhatPlays) {
    NativeVideoPlayer player;
    int calls = 0;
    ASSERT_TRUE(player.Load(file.string(), false, [&] { ++calls; }));
    player.Release();
    // Loading that is cut off still gets its callback. The second load gets its own from the first
    // frame, which makes 2, and the Release after that adds none.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count("Stop"), 0);
    EXPECT_EQ(Count("Release"), 1);
    player.Release();
    EXPECT_EQ(Count("Release"), 1) << "a second Release does nothing";

    ASSERT_TRUE(player.Load(file.string(), false, [&] { ++calls; }));
    player.Play();
    FirstFrame();
    host.RunFrame();
    EXPECT_EQ(calls, 2);
    player.Release();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Count("Stop"), 1);
    EXPECT_EQ(player.GetWidth(), 0);
    EXPECT_EQ(player.GetHeight(), 0);
    // Find is asked after one more frame, so an object whose removal waits for the end of a frame
    // has gone by then.
    host.RunFrame();
    EXPECT_EQ(Host::GameObject::Find("VideoPlayer"), nullptr);
}

TEST_F(NativeVideoPlayerTest, ANewLoadReleasesThePreviousOneAndCallsItsOnReady) {
    NativeVideoPlayer player;
    int first = 0;
    int second = 0;
    ASSERT_TRUE(player.Load(file.string(), false, [&] { ++first; }));
    ASSERT_TRUE(player.Load(file.string(), false, [&] { ++second; }));
    // The first load was still waiting for its frame, so releasing it calls its callback; the
    // second is still loading.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(NativeVideoPlayerTest, TheGlobalVolumeReachesEveryLoadedPlayer) {
    NativeVideoPlayer a;
    NativeVideoPlayer b;
    NativeVideoPlayer idle;
    ASSERT_TRUE(a.Load(file.string(), false, nullptr));
    ASSERT_TRUE(b.Load(file.string(), false, nullptr));
    // One entry per Load, at the global volume of that moment; idle never loads and adds none.
    EXPECT_EQ(script.volumes, (std::vector<float>{1.0f, 1.0f}));
    NativeVideoPlayer::SetGlobalVolume(0.5f);
    EXPECT_EQ(script.volumes, (std::vector<float>{1.0f, 1.0f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(NativeVideoPlayer::GetGlobalVolume(), 0.5f);
    b.Release();
    // Only a is still loaded, so this adds one entry: 4 + 1 = 5.
    NativeVideoPlayer::SetGlobalVolume(0.25f);
    EXPECT_EQ(script.volumes.back(), 0.25f);
    EXPECT_EQ(script.volumes.size(), 5u) << "a released player is no longer told";
    NativeVideoPlayer c;
    ASSERT_TRUE(c.Load(file.string(), false, nullptr));
    EXPECT_EQ(script.volumes.back(), 0.25f) << "a new player starts at the global volume";
}

TEST_F(NativeVideoPlayerTest, AnAddressTheBackEndOpensIsRegisteredLikeAFile) {
    script.loadUrl = true;
    NativeVideoPlayer player;
    int ready = 0;
    ASSERT_TRUE(player.Load(std::string("http://127.0.0.1/clip.mp4"), false, [&] { ++ready; }));
    // An address goes to LoadUrl alone; it is not looked up as a file first.
    EXPECT_EQ(script.calls, std::vector<std::string>{"LoadUrl http://127.0.0.1/clip.mp4"});
    EXPECT_EQ(script.volumes, std::vector<float>{1.0f});
    FirstFrame();
    host.RunFrame();
    EXPECT_EQ(ready, 1) << "the per-frame step runs for an address too";
    EXPECT_EQ(player.GetWidth(), 4);
}

TEST_F(NativeVideoPlayerTest, Md5HexIsThirtyTwoLowerCaseDigits) {
    const std::string abc = "abc";
    EXPECT_EQ(NativeVideoPlayer::Md5Hex(std::vector<std::uint8_t>(abc.begin(), abc.end())),
              "900150983cd24fb0d6963f7d28e17f72");
    // Empty input has a digest too, unlike Load, which refuses an empty span.
    EXPECT_EQ(NativeVideoPlayer::Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace Quillane::Player::Testing
