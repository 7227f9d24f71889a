/*
 * Loads generated sounds through the whole and the streaming audio handle and checks the clip, the
 * number of completions and the logged warnings. The fixture installs an in-memory provider as the
 * current one, tests put encoded files into it, and the load helpers return the clip that the
 * handle ended up with. Failing loads must still complete once, but a load whose handle is gone
 * must not complete at all. The last test follows the ownership of a clip that is still playing.
 */
#include "resources/AudioResource.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ScopedContext.h"
#include "host/audio/AudioSource.h"
#include "resources/StreamingAudioResource.h"
#include "resources/providers/ResProviders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/SoundFixtures.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Bytes = ResProvider::Bytes;

constexpr int kRate = 22050;

// Encodes a single-channel sine. The frame count is the duration times the rate, so 1.5 seconds
// give 33075 frames.
Bytes Sound(int format, double seconds) {
    const auto frames = static_cast<std::int64_t>(seconds * kRate);
    return Encode(format, 1, kRate, Sine(330.0, 0.4, 1, kRate, frames));
}

// A literal passed here becomes a string that ends at its first zero byte, so "OggS\x00\x02"
// arrives as the four bytes OggS.
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The current provider is reached through static calls and outlives a single test, so the
// constructor installs a new one and the destructor resets it. Without the reset, the files of one
// test would still be visible to the next.
class AudioResourceTest : public ::testing::Test {
protected:
    AudioResourceTest() : files(std::make_shared<MemoryResProvider>()) { ResProviders::SetCurrent(files); }
    ~AudioResourceTest() override { ResProviders::Reset(); }

    // Loads name with a handle of class R; the completions counted.
    template <class R>
    AudioResource::Clip Load(const std::string& name, int& completions, std::unique_ptr<R>* keep = nullptr) {
        // The callback holds a reference to the caller's counter, so that counter must outlive the
        // load.
        auto handle = std::make_unique<R>();
        handle->Load({name}, [&completions] { ++completions; });
        // Value can be read at once because the in-memory provider answers within Load unless
        // onDemand is set. The copy is taken before the handle is moved out or destroyed, so the
        // returned clip does not depend on the handle.
        AudioResource::Clip clip = handle->Value;
        if (keep) *keep = std::move(handle);
        return clip;
    }

    // The same through the streaming handle or the whole one.
    AudioResource::Clip LoadAs(bool streaming, const std::string& name, int& completions) {
        return streaming ? Load<StreamingAudioResource>(name, completions)
                         : Load<AudioResource>(name, completions);
    }

    // Declared before files, so it is constructed first and destroyed last.
    Host::ScopedContext context;
    std::shared_ptr<MemoryResProvider> files;
};

TEST_F(AudioResourceTest, TheFirstBytesTellTheFormat) {
    struct Case {
        const char* name;
        Bytes bytes;
        Host::AudioFormat format;
    };
    // MP3 is the answer for whatever matches none of the three markers, so it covers an ID3 tag, a
    // marker cut short, the wrong case and no bytes at all.
    const std::vector<Case> cases = {
        {"OggS", Text("OggS\x00\x02"), Host::AudioFormat::OggVorbis},
        {"RIFF", Text("RIFF1234WAVE"), Host::AudioFormat::Wav},
        {"FORM", Text("FORM1234AIFF"), Host::AudioFormat::Aiff},
        {"an ID3 tag", Text("ID3\x04"), Host::AudioFormat::Mp3},
        {"a prefix cut short", Text("Ogg"), Host::AudioFormat::Mp3},
        {"lower case", Text("riff1234"), Host::AudioFormat::Mp3},
        {"nothing", {}, Host::AudioFormat::Mp3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AudioResource::FormatOf(c.bytes), c.format);
    }
}

// The name tells nothing: each file below carries a name of another kind.
TEST_F(AudioResourceTest, EveryFormatLoadsAsAClipNamedAfterTheResource) {
    struct Case {
        const char* name;
        int format;
        std::string file;
    };
    // The extensions are deliberately mismatched: "sound/a.mp3" holds a WAV. A loader that went by
    // the name would pick the wrong decoder.
    const std::vector<Case> cases = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "sound/a.mp3"},
        {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, "sound/b.wav"},
        {"ogg vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, "sound/c.aiff"},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "sound/d.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files->files[c.file] = Sound(c.format, 1.5);
        for (bool streaming : {false, true}) {
            SCOPED_TRACE(streaming ? "streaming" : "whole");
            int completions = 0;
            AudioResource::Clip clip = LoadAs(streaming, c.file, completions);
            EXPECT_EQ(completions, 1);
            // Must stop the test here, since the lines below dereference the clip.
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->Name(), c.file);
            EXPECT_EQ(clip->IsStreamed(), streaming);
            // The tolerance leaves room for lossy formats, where MP3 for instance codes whole
            // frames and can come out longer than its input.
            EXPECT_NEAR(clip->Length(), 1.5f, 0.1f);
        }
    }
}

TEST_F(AudioResourceTest, AMissingOrBrokenFileGivesNoneAndCompletesOnce) {
    struct Case {
        const char* name;
        std::string file;
        Bytes bytes;
        bool warned;
    };
    Bytes cut = Sound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0);
    // Thirty bytes keep the RIFF marker, so the format is still recognised as WAV, but the samples
    // start later in the file and are gone.
    cut.resize(30);
    const std::vector<Case> cases = {
        {"missing", "none.wav", {}, false},
        {"empty name", "", {}, false},
        {"empty file", "empty.wav", Bytes{}, true},
        {"a WAV header and nothing else", "cut.wav", cut, true},
        {"text behind RIFF", "riff.wav", Text("RIFF this is no sound at all, only words"), true},
        {"unknown bytes taken for MP3", "noise.mp3", Bytes(64, 0x5a), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing file and the empty name are not stored, so the provider has nothing for
        // them. "empty.wav" is stored with no bytes, which counts as a broken file and must be
        // warned about. Comparing with a std::string compares the text and not the pointers.
        if (c.name != std::string("missing") && !c.file.empty()) files->files[c.file] = c.bytes;
        for (bool streaming : {false, true}) {
            SCOPED_TRACE(streaming ? "streaming" : "whole");
            // A new capture for each pass, so a warning from the whole load cannot satisfy the
            // check on the streaming one.
            LogCapture log;
            int completions = 0;
            AudioResource::Clip clip = LoadAs(streaming, c.file, completions);
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(clip);
            EXPECT_EQ(!log.Texts(Host::LogLevel::Warning).empty(), c.warned) << "the decoder says why";
        }
    }
}

TEST_F(AudioResourceTest, ALoadDeliveredAfterTheHandleIsGoneIsDropped) {
    files->files["late.wav"] = Sound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5);
    // Holds the provider's answer back until CompleteAll, which lets the handle be destroyed
    // between the request and the delivery.
    files->onDemand = true;
    int completions = 0;
    {
        AudioResource handle;
        handle.Load({"late.wav"}, [&completions] { ++completions; });
        EXPECT_EQ(completions, 0);
    }
    // The bytes arrive when the handle no longer exists. The delivery must notice that and neither
    // touch the handle nor call the completion.
    files->CompleteAll();
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioResourceTest, AProviderThatRaisesGivesNoneOnce) {
    class Raising final : public ResProvider {
    public:
        void LoadDataImplementation(const std::string&, BytesCallback) override {
            // Thrown before the callback is used, so the completion expected below has to come
            // from the code that catches the exception.
            throw std::runtime_error("disk gone");
        }
    };
    // Takes the place of the fixture's provider for this test; the fixture's destructor resets it
    // like any other.
    ResProviders::SetCurrent(std::make_shared<Raising>());
    LogCapture log;
    int completions = 0;
    EXPECT_FALSE(Load<AudioResource>("a.wav", completions));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
    // The exception's text has to reach the single warning, so that the log tells why the load
    // gave nothing.
    EXPECT_NE(log.Texts(Host::LogLevel::Warning)[0].find("disk gone"), std::string::npos);
}

// A state's music is released with its state while it still fades out: the source that
// plays the clip keeps it, and the clip goes with the source's last hold.
TEST_F(AudioResourceTest, ReleaseLeavesTheClipToASourceThatPlaysIt) {
    files->files["m.ogg"] = Sound(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0);
    int completions = 0;
    std::unique_ptr<StreamingAudioResource> handle;
    // Held weakly so that the test does not keep the clip alive itself. The shared pointer
    // returned by Load is gone after this statement, which leaves the handle as the holder, and
    // then the source as well.
    std::weak_ptr<const Host::AudioClip> clip = Load<StreamingAudioResource>("m.ogg", completions, &handle);
    ASSERT_FALSE(clip.expired());
    Host::AudioSource source("Master");
    source.SetClip(handle->Value);
    source.Play();

    handle->Release();
    EXPECT_FALSE(handle->Value);
    // The handle has let go, so the source's hold is now what keeps the clip alive.
    EXPECT_FALSE(clip.expired());
    EXPECT_TRUE(source.IsPlaying());
    // Drops the last hold, and the clip must be destroyed at once.
    source.SetClip(nullptr);
    EXPECT_TRUE(clip.expired());
}

}  // namespace
}  // namespace Quillane::Player
