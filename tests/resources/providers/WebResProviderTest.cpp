/*
 * Runs WebResProvider against real HTTP servers and checks which URL a name becomes, what a load
 * delivers and how many requests run at once. The URL table needs no server, while the fixture
 * tests start one over a temporary folder. Loads that reach the network finish only while the
 * host's frames are pumped, so those tests start a load, run frames until its callback has fired
 * and then look at what it collected. The limit test has its own scripted storage and reads the
 * transport and request runner that the provider shares.
 */
#include "resources/providers/WebResProvider.h"

#include "host/Host.h"
#include "host/HttpService.h"
#include "host/ScopedContext.h"
#include "resources/providers/RequestRunner.h"
#include "tests/resources/StorageScript.h"
#include "tests/support/FramePump.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = ResProvider::Bytes;

TEST(WebResProviderUrlTest, NamesBecomeUrls) {
    struct Case {
        std::optional<std::string> base;  // none: the constructor without a base
        bool allowCrossPath;
        std::string name;
        std::optional<std::string> url;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example/story/", false, "a/b.png", "https://cdn.example/story/a/b.png"},
        {"https://cdn.example/story", false, "a/b.png", "https://cdn.example/story/a/b.png"},
        {"https://cdn.example/story/", false, "https://cdn.example/story/c.png",
         "https://cdn.example/story/c.png"},
        {"https://cdn.example/story/", false, "https://other.example/c.png", std::nullopt},
        {"https://cdn.example/story/", true, "https://other.example/c.png", "https://other.example/c.png"},
        // Look-alikes of the base: another host, another port, a sibling folder.
        {"https://cdn.example", false, "https://cdn.example.evil/c.png", std::nullopt},
        {"https://cdn.example", false, "https://cdn.example:8443/c.png", std::nullopt},
        {"https://cdn.example/story", false, "https://cdn.example/story10/c.png", std::nullopt},
        {"https://cdn.example/story", false, "https://cdn.example/story/c.png",
         "https://cdn.example/story/c.png"},
        {"https://cdn.example/story/", false, "http://cdn.example/story/c.png", std::nullopt},
        // Names that climb out are missing, whatever the base.
        {"https://cdn.example/story/", false, "../secret.png", std::nullopt},
        {"https://cdn.example/story/", false, "a/../../b.png", std::nullopt},
        {"https://cdn.example/story/", false, "/etc/passwd", std::nullopt},
        {"https://cdn.example/story/", true, "https://cdn.example/story/../x", std::nullopt},
        {std::nullopt, false, "/etc/passwd", std::nullopt},
        // Without a base (or with a relative one, which is dropped) a name is its own URL.
        {std::nullopt, false, "https://any.example/x.png", "https://any.example/x.png"},
        {"relative/folder", false, "https://any.example/x.png", "https://any.example/x.png"},
        {"relative/folder", false, "x.png", "x.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.base ? *c.base : "(none)") + " + " + c.name);
        WebResProvider provider = c.base ? WebResProvider(*c.base, c.allowCrossPath) : WebResProvider();
        // The old value shows that TryGetUrl always writes its result. If a refusal left the
        // variable alone, "stale" would remain and differ from the expected none.
        std::optional<std::string> url = "stale";
        // The return value is true even for a refused name; the refusal shows only as an empty
        // url.
        EXPECT_TRUE(provider.TryGetUrl(c.name, url));
        EXPECT_EQ(url, c.url);
    }
}

class WebResProviderTest : public ::testing::Test {
protected:
    // The stream is a temporary, so hello.txt is flushed and closed at the end of its statement,
    // before the server starts on the folder.
    WebResProviderTest() {
        std::ofstream(storage.Path() / "hello.txt") << "hello";
        Server::CoreSettings settings;
        settings.storageFolder = storage.Path();
        server.emplace(settings);
    }

    // The servers go after the transport, whose open connections would hold their stop.
    Testing::TempDir storage;
    // Optional because the settings need the folder's path first, so the constructor body builds
    // the server. Members are destroyed in reverse order: host, context, server and last the
    // folder being served.
    std::optional<Server::ServerCore> server;
    Host::ScopedContext context;
    Host::Host host;
};

TEST_F(WebResProviderTest, ReadsFromTheServerOnALaterFrame) {
    WebResProvider provider(server->StorageUrl(""), false);
    std::vector<std::optional<Bytes>> results;
    ResProvider::LoadBytes(&provider, "hello.txt",
                           [&](std::optional<Bytes> bytes) { results.push_back(bytes); });
    // The callback must not run inside LoadBytes; the answer arrives with a later frame.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return !results.empty(); }));
    // Some extra frames give a wrongly repeated completion time to show up in the size check
    // below.
    host.RunFrames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Bytes({'h', 'e', 'l', 'l', 'o'}));
}

TEST_F(WebResProviderTest, MissingAndRefusedNamesGiveNone) {
    WebResProvider provider(server->StorageUrl(""), false);
    // A refused name completes at once and sends nothing; a missing file completes later.
    for (const std::string name : {"../hello.txt", "/hello.txt", "https://elsewhere.example/hello.txt"}) {
        std::vector<std::optional<Bytes>> results;
        provider.LoadDataImplementation(name, [&](std::optional<Bytes> bytes) { results.push_back(bytes); });
        // No frame has run yet, so a single result here proves that the refusal completed inside
        // the call.
        ASSERT_EQ(results.size(), 1u) << name;
        EXPECT_FALSE(results[0]) << name;
    }
    // This check has to come before the load of absent.txt, which does reach the server.
    EXPECT_TRUE(server->Requests().empty());

    std::vector<std::optional<Bytes>> results;
    provider.LoadDataImplementation("absent.txt",
                                    [&](std::optional<Bytes> bytes) { results.push_back(bytes); });
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return !results.empty(); }));
    EXPECT_FALSE(results[0]);
}

// Every outcome, clip or null, must reach the callback exactly once. The table covers a real
// sound, a missing file, bytes that do not decode and a name that climbs out of the base.
TEST_F(WebResProviderTest, SoundsStreamNamedAfterTheirUrl) {
    const std::vector<float> sine = Testing::Sine(440, 0.5, 1, 8000, 800);
    const std::vector<std::uint8_t> wav = Testing::Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, sine);
    std::ofstream(storage.Path() / "call.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(storage.Path() / "noise.bin") << "not a sound";
    WebResProvider provider(server->StorageUrl(""), false);
    struct Case {
        std::string name;
        bool clip;
    };
    for (const Case& c : {Case{"call.wav", true}, Case{"absent.ogg", false}, Case{"noise.bin", false},
                          Case{"../call.wav", false}}) {
        // Completion is counted separately because a null clip is a valid answer and could not be
        // told from no answer yet.
        int calls = 0;
        std::shared_ptr<const Host::AudioClip> clip;
        provider.LoadAudio(c.name, [&](std::shared_ptr<const Host::AudioClip> loaded) {
            ++calls;
            clip = std::move(loaded);
        });
        ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return calls > 0; })) << c.name;
        host.RunFrames(3);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(clip != nullptr, c.clip) << c.name;
        if (clip) {
            EXPECT_EQ(clip->Name(), server->StorageUrl("") + c.name);
        }
    }
}

TEST(WebResProviderLimitTest, RunsNineOfTwentyAtOnce) {
    Testing::StorageScript storage;
    Host::ScopedContext context;
    Host::Host host;
    storage.Put("f", {"x", {}, 0});
    // The delay holds the requests open so that they overlap and the frames below can see the
    // peak.
    storage.SetDelay(std::chrono::milliseconds(60));
    WebResProvider provider;
    int done = 0;
    std::size_t peak = 0;
    for (int i = 0; i < 20; ++i) {
        // A success adds 1 and a failure 100, so one failure among twenty ends the wait but leaves
        // done at 119 at most, never at 20.
        provider.LoadDataImplementation(storage.Url("f"),
                                        [&](std::optional<Bytes> bytes) { done += bytes ? 1 : 100; });
    }
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] {
        // The peak is sampled whenever the condition is tested. Requests over the limit wait their
        // turn, so the transport never shows more than nine of the twenty.
        peak = std::max(peak, Host::HttpService::Transport().Pending());
        return done >= 20;
    }));
    EXPECT_EQ(done, 20);
    EXPECT_EQ(peak, 9u);
    // Each finished request must give its slot back, or the shared runner would have fewer left
    // for later loads.
    EXPECT_EQ(RequestRunner::Web().Active(), 0);
}

}  // namespace
}  // namespace Quillane::Player
