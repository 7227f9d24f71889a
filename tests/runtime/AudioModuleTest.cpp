#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/audio/AudioSource.h"
#include "resources/providers/ResProviders.h"
#include "runtime/Audio.h"
#include "runtime/Engine.h"
#include "runtime/General.h"
#include "runtime/IVideoVolume.h"
#include "runtime/commands/AudioCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/SoundFixtures.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
namespace A = Commands::Audio;

constexpr int kRate = 8000;

ResProvider::Bytes Wav(double seconds) {
    const auto frames = static_cast<std::int64_t>(seconds * kRate);
    return Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate, Sine(220.0, 0.5, 1, kRate, frames));
}

template <class C>
std::shared_ptr<Command> Loop(std::string id, float time, std::string name, float fade) {
    auto command = Make<C>(std::move(id), time);
    command->name = std::move(name);
    command->fadeTime = fade;
    return command;
}
std::shared_ptr<Command> Music(std::string id, float time, std::string name, float fade) {
    return Loop<A::PlayBGM>(std::move(id), time, std::move(name), fade);
}
template <class C>
std::shared_ptr<Command> StopLoop(std::string id, float time, float fade) {
    auto command = Make<C>(std::move(id), time);
    command->fadeTime = fade;
    return command;
}
template <class C>
std::shared_ptr<Command> Named(std::string id, float time, std::string name) {
    auto command = Make<C>(std::move(id), time);
    command->name = std::move(name);
    return command;
}

// A chapter of two states of one command each, A then B.
std::shared_ptr<Chapter> FromAToB(std::shared_ptr<Command> a, std::shared_ptr<Command> b) {
    return ChapterBuilder().State("A", {std::move(a)}).State("B", {std::move(b)}).Build();
}

// What the music source does after a frame.
struct Sample {
    std::string clip;
    float volume;
    bool playing;
};

class RecordingVideo final : public IVideoVolume {
public:
    void SetGlobalVolume(float volume) override { volumes.push_back(volume); }
    std::vector<float> volumes;
};

// The audio module over the host's real mixer with a silent output, fed from files in
// memory: "x.wav" and "y.wav" of 10 s, one-shots of 3 s and 6 s. One frame has run, so
// the clock has a frame time of 1/30 s when a test starts.
class AudioModuleTest : public EngineFixture {
protected:
    AudioModuleTest() : files(std::make_shared<MemoryResProvider>()), audio(AddModule<Audio>("Audio")) {
        AddModule<General>("General");
        files->files["x.wav"] = Wav(10.0);
        files->files["y.wav"] = Wav(10.0);
        files->files["three.wav"] = Wav(3.0);
        files->files["six.wav"] = Wav(6.0);
        ResProviders::SetCurrent(files);
        Frame();
    }

    // Makes the chapter current and prepares its state; its events at time 0 have fired
    // when this returns.
    void Start(std::shared_ptr<Chapter> chapter, const std::string& state) {
        Engine::SetChapter(std::move(chapter), {});
        Engine::Jump(state, true, {});
    }
    Host::AudioSource& MusicSource() { return *audio._bgmAudioSource; }
    Sample Now() {
        const auto& clip = MusicSource().Clip();
        return {clip ? clip->Name() : std::string(), MusicSource().Volume(), audio.Bgm().IsPlaying()};
    }
    // The music after each of the next count frames.
    std::vector<Sample> Trace(int count) {
        std::vector<Sample> trace;
        for (int i = 0; i < count; ++i) {
            Frame();
            trace.push_back(Now());
        }
        return trace;
    }

    std::shared_ptr<MemoryResProvider> files;
    Audio& audio;
};

// The level goes linearly, the volume with its cube: half way through a fade the volume
// is an eighth.
constexpr float kVolumeTolerance = 2e-3f;

TEST_F(AudioModuleTest, TheSameClipAtFullLevelGoesOnWithoutARestart) {
    for (float fade : {0.0f, 0.04f, 2.0f}) {
        SCOPED_TRACE(fade);
        Start(FromAToB(Music("m", 0, "x.wav", 0), Music("m2", 0, "x.wav", fade)), "A");
        Frame(30);
        const float before = MusicSource().Time();
        ASSERT_GT(before, 0.9f);
        Engine::Jump("B", true, {});
        for (const Sample& sample : Trace(30)) {
            EXPECT_EQ(sample.clip, "x.wav");
            EXPECT_EQ(sample.volume, 1.0f);
            EXPECT_TRUE(sample.playing);
        }
        EXPECT_NEAR(MusicSource().Time(), before + 1.0f, 0.05f) << "the clip went on where it was";
        Engine::Reset();
    }
}

TEST_F(AudioModuleTest, AnotherClipWithAFadeUnderAFiftiethSwitchesAtOnceAtFullVolume) {
    struct Case {
        const char* name;
        bool musicBefore;
    };
    for (const Case& c : {Case{"over music", true}, Case{"from silence", false}}) {
        SCOPED_TRACE(c.name);
        Start(FromAToB(c.musicBefore ? Music("m", 0, "x.wav", 0) : Plain("p", 0),
                       Music("m2", 0, "y.wav", 0.04f)),
              "A");
        Frame(15);
        Engine::Jump("B", true, {});
        const Sample now = Now();
        EXPECT_EQ(now.clip, "y.wav");
        EXPECT_EQ(now.volume, 1.0f);
        EXPECT_TRUE(now.playing);
        EXPECT_LT(MusicSource().Time(), 0.01f);
        Engine::Reset();
    }
}

// A 2 s cross-fade: the old clip fades out over 1 s, then the new one starts silent and
// fades in over 1 s, both along the cube. The first step of a fade is taken in the frame
// that starts it, so the frames below count steps.
TEST_F(AudioModuleTest, ATwoSecondCrossFadeIsOneSecondOutThenOneSecondIn) {
    Start(FromAToB(Music("m", 0, "x.wav", 0), Music("m2", 0, "y.wav", 2.0f)), "A");
    Frame(10);
    Engine::Jump("B", true, {});
    const std::vector<Sample> trace = Trace(70);

    std::size_t switched = 0;
    while (switched < trace.size() && trace[switched].clip == "x.wav") ++switched;
    ASSERT_LT(switched, trace.size());
    // Steps taken fading out: the one in the jump and one per frame before the switch.
    const std::size_t outSteps = switched + 1;
    EXPECT_GE(outSteps, 30u) << "1 s out";
    EXPECT_LE(outSteps, 31u) << "plus at most one frame";

    struct Point {
        const char* phase;
        std::size_t step;  // steps into its half
        float volume;
    };
    const std::vector<Point> points = {
        {"out", 6, 0.512f}, {"out", 15, 0.125f}, {"out", 27, 0.001f},
        {"in", 6, 0.008f},  {"in", 15, 0.125f},  {"in", 24, 0.512f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(p.phase) + " step " + std::to_string(p.step));
        const bool out = std::string(p.phase) == "out";
        const Sample& sample = trace[out ? p.step - 2 : switched + p.step - 1];
        EXPECT_EQ(sample.clip, out ? "x.wav" : "y.wav");
        EXPECT_NEAR(sample.volume, p.volume, kVolumeTolerance);
        EXPECT_TRUE(sample.playing);
    }
    EXPECT_LT(trace[switched + 28].volume, 1.0f);
    EXPECT_EQ(trace[switched + 31].volume, 1.0f) << "1 s in, plus at most one frame";
    EXPECT_FALSE(audio.Bgm().IsFading());
}

TEST_F(AudioModuleTest, MusicStartedFromSilenceFadesInOverHalfItsFadeTime) {
    Start(ChapterBuilder().State("A", {Music("m", 0, "x.wav", 2.0f)}).Build(), "A");
    EXPECT_EQ(Now().clip, "x.wav");
    EXPECT_TRUE(Now().playing);
    EXPECT_LT(MusicSource().Time(), 0.01f) << "from its beginning";
    const std::vector<Sample> trace = Trace(40);
    EXPECT_NEAR(trace[13].volume, 0.125f, kVolumeTolerance) << "half way after 0.5 s";
    EXPECT_LT(trace[27].volume, 1.0f);
    EXPECT_EQ(trace[30].volume, 1.0f) << "full after 1 s, plus at most one frame";
}

TEST_F(AudioModuleTest, StopFadesOutThenTakesTheClipOut) {
    struct Case {
        const char* name;
        std::shared_ptr<Command> stop;
        std::size_t minFrames, maxFrames;  // frames from the stop to the clip going
    };
    const std::vector<Case> cases = {
        {"stop over 3 s", StopLoop<A::StopBGM>("s", 1.0f, 3.0f), 90, 91},
        {"stop at once", StopLoop<A::StopBGM>("s", 1.0f, 0.0f), 0, 0},
        {"a missing clip fades out over half the fade", Music("s", 1.0f, "missing.wav", 2.0f), 30, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(ChapterBuilder().State("A", {Music("m", 0, "x.wav", 0), c.stop}).Build(), "A");
        std::size_t stopFrame = 0;
        while (Now().volume == 1.0f && Now().playing && stopFrame < 100) {
            Frame();
            ++stopFrame;
        }
        ASSERT_LT(stopFrame, 100u);
        std::size_t frames = 0;
        std::vector<float> volumes;
        while (Now().playing && frames < 200) {
            Frame();
            ++frames;
            volumes.push_back(Now().volume);
        }
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(Now().clip, "") << "the clip is taken out";
        EXPECT_FALSE(MusicSource().IsPlaying());
        if (c.maxFrames > 0) {
            EXPECT_NEAR(volumes[c.minFrames / 2 - 2], 0.125f, kVolumeTolerance) << "along the cube";
        }
        Engine::Reset();
    }
}

// A state that does not name the music at its start stops it in its first frame, at once
// and keeping the clip; a later command starts the clip again from its beginning. A fade
// that has finished counts as none (else the music would go on for good). A fade still
// running is held where it stands by the state's start, and the start's repeat (the begin
// event fires twice in the first frame) then marks the channel like any other.
TEST_F(AudioModuleTest, MusicNotNamedAtTheStartOfAStateStopsInItsFirstFrame) {
    struct Case {
        const char* name;
        std::shared_ptr<Command> music;  // in A
        int framesInA;
    };
    const std::vector<Case> cases = {
        {"music at full level", Music("m", 0, "x.wav", 0), 30},
        {"after a finished fade-in", Music("m", 0, "x.wav", 2.0f), 60},
        {"during a fade-in", Music("m", 0, "x.wav", 4.0f), 30},
        {"during a cross-fade", Music("m", 0, "y.wav", 2.0f), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(ChapterBuilder()
                  .State("A0", {Music("m0", 0, "x.wav", 0)})
                  .State("A", {c.music})
                  .State("B", {Plain("p", 0), Music("later", 1.0f, "x.wav", 0)})
                  .Build(),
              "A0");
        Engine::Jump("A", true, {});
        Frame(c.framesInA);
        Engine::Jump("B", true, {});
        EXPECT_TRUE(MusicSource().IsPlaying()) << "until the first frame";
        Frame();
        EXPECT_FALSE(MusicSource().IsPlaying());
        EXPECT_FALSE(Now().playing);
        EXPECT_FALSE(audio.Bgm().IsFading());
        EXPECT_EQ(Now().clip, "x.wav") << "a marked stop keeps the clip";
        Frame(40);
        EXPECT_TRUE(MusicSource().IsPlaying()) << "the later command starts it again";
        EXPECT_LT(MusicSource().Time(), 0.3f) << "from its beginning";
        Engine::Reset();
    }
}

// Named again at the start of the next state, music caught in a fade-in goes on from the
// level it had reached, without a restart, back up to full.
TEST_F(AudioModuleTest, AFadeInCaughtByAStateThatNamesTheMusicAgainGoesOnFromItsLevel) {
    Start(FromAToB(Music("m", 0, "x.wav", 4.0f), Music("m2", 0, "x.wav", 1.0f)), "A");
    Frame(29);
    const float level = Now().volume;
    ASSERT_NEAR(level, 0.125f, kVolumeTolerance);
    const float time = MusicSource().Time();
    Engine::Jump("B", true, {});
    const std::vector<Sample> trace = Trace(20);
    EXPECT_GT(trace.front().volume, level);
    EXPECT_LT(trace.front().volume, 0.2f) << "from where it stood";
    EXPECT_EQ(trace.back().volume, 1.0f);
    EXPECT_TRUE(trace.back().playing);
    EXPECT_GT(MusicSource().Time(), time) << "not restarted";
}

// Changing state releases the files only the old state used before the new state's music
// starts. The source keeps the old clip alive, so the old music still fades out over half
// the fade time before the new one fades in; the clip goes when it is taken out.
TEST_F(AudioModuleTest, ACrossFadeGoesOnAcrossAStateChangeThatReleasesTheOldClip) {
    Start(FromAToB(Music("m", 0, "x.wav", 0), Music("m2", 0, "y.wav", 2.0f)), "A");
    Frame(10);
    std::weak_ptr<const Host::AudioClip> oldClip = MusicSource().Clip();
    ASSERT_FALSE(oldClip.expired());
    Engine::Jump("B", true, {});
    ASSERT_TRUE(Engine().Resources());
    EXPECT_FALSE(Engine().Resources()->Contains("x.wav")) << "the old state's file was released";
    EXPECT_TRUE(Engine().Resources()->Contains("y.wav"));

    float lastTime = MusicSource().Time();
    float lastVolume = Now().volume;
    const std::vector<Sample> trace = Trace(14);
    for (const Sample& sample : trace) {
        EXPECT_EQ(sample.clip, "x.wav");
        EXPECT_LT(sample.volume, lastVolume);
        lastVolume = sample.volume;
    }
    EXPECT_GT(MusicSource().Time(), lastTime + 0.4f) << "the old music still sounds";
    EXPECT_TRUE(MusicSource().IsPlaying());
    EXPECT_NEAR(trace.back().volume, 0.125f, kVolumeTolerance);
    EXPECT_FALSE(oldClip.expired());

    Frame(17);
    ASSERT_EQ(Now().clip, "y.wav");
    EXPECT_TRUE(oldClip.expired()) << "taken out, the released clip is gone";
    Frame(31);
    EXPECT_EQ(Now().volume, 1.0f);
    lastTime = MusicSource().Time();
    EXPECT_GT(lastTime, 1.0f);
}

TEST_F(AudioModuleTest, AmbienceIsALoopOfItsOwn) {
    Start(ChapterBuilder()
              .State("A", {Loop<A::PlayAmbient>("a", 0, "x.wav", 0), Music("m", 0, "y.wav", 0),
                           StopLoop<A::StopAmbient>("sa", 1.0f, 0)})
              .Build(),
          "A");
    const Host::AudioSource& ambience = *audio._ambientAudioSource;
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_EQ(ambience.Clip()->Name(), "x.wav");
    EXPECT_TRUE(ambience.Loop());
    Frame(40);
    EXPECT_FALSE(ambience.IsPlaying());
    EXPECT_EQ(ambience.Clip(), nullptr);
    EXPECT_EQ(Now().clip, "y.wav");
    EXPECT_TRUE(MusicSource().IsPlaying());
}

// The state loops: its last command jumps back to its first, passing the one-shot again.
TEST_F(AudioModuleTest, AOneShotPlaysOncePerPreparedState) {
    struct Case {
        const char* name;
        std::shared_ptr<Command> shot;
        bool voice;
    };
    const std::vector<Case> cases = {
        {"effect", Named<A::PlaySFX>("s", 0.1f, "six.wav"), false},
        {"voice", Named<A::PlayVoice>("s", 0.1f, "six.wav"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::AudioSource& source = c.voice ? *audio._voiceAudioSource : *audio._sfxAudioSource;
        Start(ChapterBuilder().State("S", {Plain("top", 0), c.shot, JumpTo("j", 0.5f, "top")}).Build(), "S");
        Frame(90);
        EXPECT_EQ(source.OneShotCount(), 1u) << "six passes, one sound";
        Engine::Jump("S", true, {});
        Frame(30);
        EXPECT_EQ(source.OneShotCount(), 2u) << "prepared again, it plays again";
        Engine::Reset();
        EXPECT_EQ(source.OneShotCount(), 0u) << "a reset stops it";
    }
}

// A jump lands 5 s after the one-shot's moment: a 3 s sound is over by then and is
// skipped; a 6 s sound plays, from its beginning.
TEST_F(AudioModuleTest, AOneShotWhoseMomentIsItsLengthBackIsSkipped) {
    struct Case {
        const char* name;
        std::string file;
        bool voice;
        std::size_t played;
    };
    const std::vector<Case> cases = {
        {"3 s effect", "three.wav", false, 0},     {"6 s effect", "six.wav", false, 1},
        {"3 s voice", "three.wav", true, 0},       {"6 s voice", "six.wav", true, 1},
        {"missing voice", "missing.wav", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Command> shot =
            c.voice ? Named<A::PlayVoice>("s", 1.0f, c.file) : Named<A::PlaySFX>("s", 1.0f, c.file);
        Start(ChapterBuilder().State("S", {JumpTo("j", 0, "late"), shot, Plain("late", 6.0f)}).Build(), "S");
        Host::AudioSource& source = c.voice ? *audio._voiceAudioSource : *audio._sfxAudioSource;
        EXPECT_EQ(source.OneShotCount(), c.played);
        Frame(30);
        EXPECT_EQ(source.OneShotCount(), c.played) << "and not later either";
        Engine::Reset();
    }
}

TEST_F(AudioModuleTest, StopAllEndsTheSoundsOfItsOwnChannel) {
    struct Case {
        const char* name;
        std::shared_ptr<Command> stop;
        std::size_t effects, voices;
    };
    const std::vector<Case> cases = {
        {"effects", Named<A::StopAllSFX>("k", 1.0f, ""), 0, 1},
        {"voices", Named<A::StopAllVoices>("k", 1.0f, ""), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(ChapterBuilder()
                  .State("S", {Named<A::PlaySFX>("e1", 0, "six.wav"), Named<A::PlaySFX>("e2", 0, "six.wav"),
                               Named<A::PlayVoice>("v", 0, "six.wav"), c.stop})
                  .Build(),
              "S");
        EXPECT_EQ(audio._sfxAudioSource->OneShotCount(), 2u) << "layered";
        Frame(45);
        EXPECT_EQ(audio._sfxAudioSource->OneShotCount(), c.effects);
        EXPECT_EQ(audio._voiceAudioSource->OneShotCount(), c.voices);
        Engine::Reset();
    }
}

TEST_F(AudioModuleTest, TheVolumeBecomesTheMasterLevelInDecibelsAndTheVideoVolume) {
    RecordingVideo video;
    context.Get().SetUnowned<IVideoVolume>(&video);
    struct Case {
        float volume;
        float decibels;
    };
    const std::vector<Case> cases = {{1.0f, 0.0f},      {0.5f, -6.0206f}, {0.0f, -897.07f},
                                     {-1.0f, -897.07f}, {2.0f, 0.0f},     {0.1f, -20.0f}};
    std::vector<float> given;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        PlayerSettings settings;
        settings.volume = c.volume;
        Engine::ApplySettings(&settings);
        float dB = 1.0f;
        ASSERT_TRUE(audio._mixer->GetFloat("MasterVolume", dB));
        EXPECT_NEAR(dB, c.decibels, 0.005f);
        given.push_back(c.volume);
    }
    EXPECT_EQ(video.volumes, given) << "the video gets the volume as it is";
    context.Get().Clear<IVideoVolume>();

    PlayerSettings quiet;
    quiet.volume = 0.25f;
    Engine::ApplySettings(&quiet);
    EXPECT_EQ(video.volumes.size(), given.size()) << "without a video player nothing else happens";
}

TEST_F(AudioModuleTest, AResetStopsBothLoopsAtOnce) {
    Start(ChapterBuilder()
              .State("A", {Loop<A::PlayAmbient>("a", 0, "x.wav", 2.0f), Music("m", 0, "y.wav", 2.0f)})
              .Build(),
          "A");
    Frame(5);
    Engine::Reset();
    EXPECT_EQ(MusicSource().Clip(), nullptr);
    EXPECT_FALSE(MusicSource().IsPlaying());
    EXPECT_EQ(audio._ambientAudioSource->Clip(), nullptr);
    EXPECT_FALSE(audio.Bgm().IsFading());
    EXPECT_FALSE(audio.Ambient().IsFading());
}

}  // namespace
}  // namespace Quillane::Player
