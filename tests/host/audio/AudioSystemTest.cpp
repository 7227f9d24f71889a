/*
 * Checks that an audio system is made on first use in a host, mixes a fixed share of samples per
 * host frame, and leaves with its object or host. Each test opens a ScopedContext before its Host,
 * gets the system through Of and makes sources on its mixer. RunFrames then drives the mixing, and
 * the count of frames written and the source's own time show how far it got.
 */
#include "host/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/audio/NullAudioOutput.h"
#include "host/audio/WavCaptureOutput.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace Quillane::Host {
namespace {

constexpr std::int64_t kFrameShare = 1600;  // 48 kHz / 30 frames a second

TEST(AudioSystemTest, TheFirstUseMakesOneSilentSystemThatMixesEveryFrame) {
    ScopedContext context;
    Host host;
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    AudioSystem& system = AudioSystem::Of(host);
    EXPECT_EQ(&AudioSystem::Of(host), &system);
    EXPECT_EQ(AudioSystem::Current(), &system);
    EXPECT_EQ(host.ObjectCount(), 1u);
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&system.Output()), nullptr);

    std::shared_ptr<AudioSource> source = system.Mixer()->CreateSource("Music");
    source->SetClip(Testing::SineClip(440.0, 0.5, 48000, 2.0));
    source->Play();
    // Thirty frames of 1600 samples are 48000, one second at 48 kHz, so the source should stand at
    // 1.0.
    host.RunFrames(30);
    EXPECT_EQ(system.Output().FramesWritten(), 30 * kFrameShare);
    EXPECT_NEAR(source->Time(), 1.0f, 1e-3f) << "time runs with nothing to hear";
}

// The player program's --audio-out: the same mixer and its sources go on into a capture.
TEST(AudioSystemTest, AnotherOutputTakesTheMixFromTheNextFrame) {
    Testing::TempDir folder;
    const auto path = folder.Path() / "out.wav";
    ScopedContext context;
    Host host;
    AudioSystem& system = AudioSystem::Of(host);
    std::shared_ptr<AudioSource> source = system.Mixer()->CreateSource("Music");
    source->SetClip(Testing::SineClip(440.0, 0.5, 48000, 2.0));
    source->Play();
    host.RunFrames(3);
    system.SetOutput(std::make_unique<WavCaptureOutput>(path, system.Mixer()->SampleRate()));
    host.RunFrames(6);
    // The new output counts from its own start: the three frames mixed before the switch are not
    // in it, while the source's time covers all nine, 9 / 30 = 0.3 s.
    EXPECT_EQ(system.Output().FramesWritten(), 6 * kFrameShare);
    ASSERT_NE(system.Service(), nullptr);
    EXPECT_NEAR(source->Time(), 0.3f, 1e-3f);
    // The capture is replaced before the file is read back, and the frame run after that must add
    // nothing to it.
    system.SetOutput(nullptr);
    host.RunFrame();

    const Testing::WavContents written = Testing::ReadWav(path);
    EXPECT_EQ(written.frames, 6 * kFrameShare);
    EXPECT_GT(Testing::Peak(written.samples), 0.4f);
}

// The system lives on an object of its host: it goes with the host, whichever of the two
// is torn down first, and its sources outlive it harmlessly.
TEST(AudioSystemTest, TheSystemGoesWithItsObjectOrItsHost) {
    std::shared_ptr<AudioSource> kept;
    {
        ScopedContext context;
        // The optional lets the test end the host by hand and still ask for Current within the
        // same context.
        std::optional<Host> host(std::in_place);
        AudioSystem& system = AudioSystem::Of(*host);
        kept = system.Mixer()->CreateSource();
        system.Object().Destroy();
        host->RunFrame();
        EXPECT_EQ(AudioSystem::Current(), nullptr);
        AudioSystem& again = AudioSystem::Of(*host);
        EXPECT_NE(again.Service(), nullptr);
        host.reset();
        EXPECT_EQ(AudioSystem::Current(), nullptr);
    }
    kept->Play();
    EXPECT_FALSE(kept->IsPlaying()) << "without a clip";
}

}  // namespace
}  // namespace Quillane::Host
