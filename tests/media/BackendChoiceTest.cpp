/*
 * Checks which video back end gets picked under different conditions and that the choice then
 * stays. Each row arranges a new context, with a missing or unfit VLC library or with the pieces
 * of a phone, and runs the static initialisation. The result is read in three places: the log, the
 * flag for the engine's own player, and the object made by the stored factory. Two shorter tests
 * cover back ends that must report themselves as not available.
 */
#include "host/Context.h"
#include "host/ScopedContext.h"
#include "media/MediaGlobals.h"
#include "media/NativeVideoPlayer.h"
#include "media/NativeVideoPlayerShared.h"
#include "media/NativeVideoPlayer_Android.h"
#include "media/NativeVideoPlayer_Apple.h"
#include "media/NativeVideoPlayer_VLC.h"
#include "media/VlcApi.h"
#include "tests/media/FakeAndroidVideo.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Quillane::Player::Testing {
namespace {

// Stands in for libVLC's version call, which is held as a function pointer. With null as the
// version, VLC is passed over.
const char* NoVersion() {
    return nullptr;
}

TEST(BackendChoiceTest, TheFirstAvailableBackEndIsChosenOnce) {
    struct Row {
        const char* name;
        std::function<void(Host::Context&, AndroidScript&)> arrange;
        const char* chosen;
        bool engineIsDefault;
        const char* probeLine;  // what the VLC probe logged, if anything
    };
    // The rows also fix the order of the probes. The GL ES phone leaves the VLC settings as they
    // are in the first row, where VLC is chosen, and still gets Android, so Android is asked
    // before VLC. The engine's player is what remains when both say no.
    const Row rows[] = {
        {"libVLC present", [](Host::Context&, AndroidScript&) {}, "VLC", false, nullptr},
        {"libVLC missing",
         [](Host::Context& c, AndroidScript&) { MediaGlobals::In(c).vlc.libraryName = "libvlc-absent.so.5"; },
         "Engine", true, "NativeVideoPlayer_VLC: library not found: "},
        {"a library without libVLC's functions",
         [](Host::Context& c, AndroidScript&) { MediaGlobals::In(c).vlc.libraryName = "libc.so.6"; },
         "Engine", true, "NativeVideoPlayer_VLC: required function not found in libVLC: "},
        {"libVLC without a version",
         [](Host::Context& c, AndroidScript&) {
             // A ready function table takes the place of loading a library, so this row expects no
             // line from the probe.
             auto api = std::make_shared<VlcApi>();
             api->get_version = &NoVersion;
             MediaGlobals::In(c).vlc.api = api;
         },
         "Engine", true, nullptr},
        {"a phone with GL ES",
         [](Host::Context& c, AndroidScript& script) {
             auto& platform = MediaGlobals::In(c).android;
             platform.java = std::make_shared<FakeJava>(script);
             platform.blit = std::make_shared<FakeBlit>(script);
             platform.renderThread = std::make_shared<FakeRenderThread>(GraphicsApi::OpenGLES3);
         },
         "Android", false, nullptr},
        {"a phone with Vulkan and no libVLC",
         [](Host::Context& c, AndroidScript& script) {
             auto& platform = MediaGlobals::In(c).android;
             platform.java = std::make_shared<FakeJava>(script);
             platform.blit = std::make_shared<FakeBlit>(script);
             platform.renderThread = std::make_shared<FakeRenderThread>(GraphicsApi::Vulkan);
             // Vulkan rules out Android, and VLC would be next in line, so it has to be made
             // missing too for the engine to be chosen.
             MediaGlobals::In(c).vlc.libraryName = "libvlc-absent.so.5";
         },
         "Engine", true, nullptr},
    };
    for (const Row& row : rows) {
        // The choice is kept in the context, so each row needs its own. It must be arranged before
        // StaticInit, which settles the matter.
        Host::ScopedContext context;
        AndroidScript script;
        row.arrange(context.Get(), script);
        Quillane::Testing::LogCapture log;
        EXPECT_TRUE(NativeVideoPlayer::StaticInit()) << row.name;
        const auto infos = log.Texts(Host::LogLevel::Info);
        const std::string expected =
            std::string("NativeVideoPlayer: using ") + row.chosen + " implementation";
        EXPECT_EQ(std::count(infos.begin(), infos.end(), expected), 1) << row.name;
        EXPECT_EQ(MediaGlobals::In(context.Get()).videoPlayers.engineIsDefault, row.engineIsDefault)
            << row.name;
        if (row.probeLine) {
            EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [&](const std::string& line) {
                // Compared by its beginning, because the line goes on with details that the table
                // leaves open.
                return line.starts_with(row.probeLine);
            })) << row.name;
        }
        const auto made = MediaGlobals::In(context.Get()).videoPlayers.backendFactory();
        EXPECT_EQ(made->ClassName(), std::string("NativeVideoPlayer_") + row.chosen) << row.name;
        // Later calls keep the choice and probe nothing again.
        MediaGlobals::In(context.Get()).vlc.libraryName = "libvlc-absent.so.5";
        // Forgets the kept VLC result as well. With the library name now pointing nowhere, another
        // probe would log a line and change the count compared below.
        MediaGlobals::In(context.Get()).vlc.availability = -1;
        EXPECT_TRUE(NativeVideoPlayer::StaticInit()) << row.name;
        EXPECT_EQ(log.Texts(Host::LogLevel::Info).size(), infos.size()) << row.name;
    }
}

TEST(BackendChoiceTest, TheAppleStubIsNeverAvailableAndLoadsNothing) {
    EXPECT_FALSE(NativeVideoPlayer_Apple::IsAvailable());
    // The stub can still be created and called: loads return false, and it stays without a
    // texture.
    NativeVideoPlayer_Apple stub;
    EXPECT_FALSE(stub.LoadLocal("clip.mp4", false));
    EXPECT_FALSE(stub.LoadUrl("https://example.invalid/clip.mp4", false));
    EXPECT_FALSE(stub.LoadData(std::vector<std::uint8_t>{1}, false));
    EXPECT_FALSE(stub.IsReady());
    EXPECT_EQ(stub.GetTexture(), nullptr);
}

TEST(BackendChoiceTest, OnTheDesktopAndroidIsNotAvailable) {
    // A context in which no phone platform was installed, which is the state on a desktop.
    Host::ScopedContext context;
    EXPECT_FALSE(NativeVideoPlayer_Android::IsAvailable());
}

}  // namespace
}  // namespace Quillane::Player::Testing
