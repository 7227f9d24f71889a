/*
 * Plays clips through sources, the mixer and the service, and checks the samples that reach an
 * output. When the host runs a frame, the service mixes that frame's share of the sample rate and
 * writes it as interleaved stereo, so a test sets up a source, runs frames and then looks at the
 * recording or the captured WAV file. A few tests call Mix directly and need no host. Clips of
 * constant level let the expected sums be worked out by hand.
 */
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/audio/AudioDecoder.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioService.h"
#include "host/audio/NullAudioOutput.h"
#include "host/audio/SoftLimiter.h"
#include "host/audio/WavCaptureOutput.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Channel;
using Testing::ConstantClip;
using Testing::Peak;
using Testing::Rms;
using Testing::SineClip;

// Keeps every frame the mixer produced, as float.
class RecordingOutput : public AudioOutput {
public:
    void Write(const float* frames, std::size_t count) override {
        CountWritten(count);
        samples.insert(samples.end(), frames, frames + count * 2);
    }
    // Stereo samples of frames [from, from + count) of the host's frames.
    std::span<const float> Frames(std::size_t from, std::size_t count) const {
        // The range must already have been recorded. The span points into the vector, and the next
        // Write may move that storage, so read the span before running more frames.
        return std::span(samples).subspan(from * 2, count * 2);
    }
    std::vector<float> samples;
};

constexpr std::size_t kFrameShare = 1600;  // 48 kHz / 30 frames a second

class AudioPlaybackTest : public ::testing::Test {
protected:
    // The host frames of sound [first, first + count).
    std::span<const float> HostFrames(std::size_t first, std::size_t count) const {
        // HostFrames(3, 2) is frames 4800 to 7999. It fits only a mixer at 48 kHz with the clock
        // at 30 frames a second.
        return output.Frames(first * kFrameShare, count * kFrameShare);
    }

    ScopedContext context;
    Host host;
    AudioMixer mixer;
    RecordingOutput output;
    // Declared last because members are built in this order and destroyed in reverse: the service
    // is given the three above, so it has to go first.
    AudioService service{host, mixer, output};
};

TEST_F(AudioPlaybackTest, SineAtHalfVolumeCapturedHeadlessHasItsRmsOnBothChannels) {
    struct Case {
        const char* label;
        int channels;
        WavCaptureOutput::SampleFormat format;
    };
    const Case cases[] = {
        {"mono clip, 16-bit capture", 1, WavCaptureOutput::SampleFormat::Pcm16},
        {"stereo clip, 16-bit capture", 2, WavCaptureOutput::SampleFormat::Pcm16},
        {"mono clip, float capture", 1, WavCaptureOutput::SampleFormat::Float32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Testing::TempDir dir;
        ScopedContext scoped;
        Host headless;
        AudioMixer mix;
        WavCaptureOutput capture(dir.Path() / "capture.wav", mix.SampleRate(), c.format);
        ASSERT_TRUE(capture.IsOpen());
        AudioService audio(headless, mix, capture);
        const auto clip = AudioClip::FromSamples("sine", c.channels, 48000,
                                                 Testing::Sine(440.0, 1.0, c.channels, 48000, 48000));
        const auto source = mix.CreateSource();
        source->SetClip(clip);
        source->SetVolume(0.5f);
        source->Play();
        headless.RunFrames(30);
        capture.Close();
        const Testing::WavContents wav = Testing::ReadWav(dir.Path() / "capture.wav");
        ASSERT_EQ(wav.channels, 2);
        ASSERT_EQ(wav.sampleRate, 48000);
        ASSERT_EQ(wav.frames, 48000);
        for (const int side : {0, 1}) {
            // A full-scale sine at volume 0.5 has a peak of 0.5 and an RMS of 0.5 / √2, about
            // 0.354. The mono clip must reach both sides at that level, not shared between them.
            EXPECT_NEAR(Rms(Channel(wav.samples, side)), 0.5 / std::sqrt(2.0), 1e-3) << "channel " << side;
            EXPECT_NEAR(Peak(Channel(wav.samples, side)), 0.5f, 1e-3f) << "channel " << side;
        }
    }
}

TEST_F(AudioPlaybackTest, LoopWrapsAndANonLoopingClipEnds) {
    const auto clip = SineClip(300.0, 0.8, 48000, 0.1);  // 4800 frames
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        output.samples.clear();
        const auto source = mixer.CreateSource();
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
        host.RunFrames(10);  // 16000 frames: three and a third times round
        ASSERT_EQ(output.samples.size(), 16000u * 2);
        for (std::size_t i = 0; i < 16000; ++i) {
            // The clip peaks at 0.8, so the limiter belongs in the expected value. Clip and mixer
            // both run at 48 kHz, which is why the samples can be compared exactly.
            const float expected = loop || i < 4800 ? SoftLimiter::Apply(clip->Samples()[i % 4800]) : 0.0f;
            ASSERT_EQ(output.samples[2 * i], expected) << "frame " << i;
            ASSERT_EQ(output.samples[2 * i + 1], expected) << "frame " << i;
        }
        EXPECT_EQ(source->IsPlaying(), loop);
        // 16000 = 3 × 4800 + 1600, so the loop stands at 1600; a clip that has ended goes back to
        // 0 rather than staying at its end.
        EXPECT_EQ(source->TimeSamples(), loop ? 16000 % 4800 : 0);
        EXPECT_FLOAT_EQ(source->Time(), loop ? 1600.0f / 48000.0f : 0.0f);
        source->Stop();
    }
}

TEST_F(AudioPlaybackTest, StopSilencesAndPauseHolds) {
    const auto source = mixer.CreateSource();
    source->SetClip(ConstantClip(0.5f, 1, 48000, 48000));
    source->Play();
    host.RunFrames(3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    host.RunFrames(2);
    EXPECT_EQ(source->TimeSamples(), 3 * 1600);
    source->UnPause();
    host.RunFrames(1);
    EXPECT_EQ(source->TimeSamples(), 4 * 1600);
    source->Stop();
    host.RunFrames(2);
    // These checks read the finished recording: host frames 0 to 2 play, 3 and 4 are paused, 5
    // plays on, and 6 and 7 come after Stop. The zero peaks show that pausing and stopping cut at
    // the frame's edge, with no tail.
    EXPECT_EQ(Peak(HostFrames(0, 3)), 0.5f);
    EXPECT_EQ(Peak(HostFrames(3, 2)), 0.0f);
    EXPECT_EQ(Peak(HostFrames(5, 1)), 0.5f);
    EXPECT_EQ(Peak(HostFrames(6, 2)), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    // Play while playing goes back to the start; Play after Stop starts there too.
    source->Play();
    host.RunFrames(2);
    source->Play();
    EXPECT_EQ(source->TimeSamples(), 0);
    source->SetTime(0.5f);
    EXPECT_EQ(source->TimeSamples(), 24000);
    // Times outside the clip are clamped: 99 s becomes the last of its 48000 frames, 47999, and a
    // negative time becomes 0.
    source->SetTime(99.0f);
    EXPECT_EQ(source->TimeSamples(), 47999);
    source->SetTime(-1.0f);
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioPlaybackTest, OneShotsLayerOverEachOtherAndOverTheClip) {
    const auto shot = ConstantClip(0.25f, 1, 48000, 2400);  // a host frame and a half
    const auto source = mixer.CreateSource();
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    source->PlayOneShot(shot, 0.5f);
    EXPECT_EQ(source->OneShotCount(), 3u);
    EXPECT_TRUE(source->IsPlaying());
    host.RunFrames(1);
    // 0.25 + 0.25 + 0.25 × 0.5 = 0.625; each shot keeps the volume it was played with.
    for (const float s : HostFrames(0, 1)) ASSERT_FLOAT_EQ(s, 0.625f);
    host.RunFrames(1);
    // The shots end 800 frames into the second host frame.
    for (const float s : output.Frames(1600, 800)) ASSERT_FLOAT_EQ(s, 0.625f);
    EXPECT_EQ(Peak(output.Frames(2400, 800)), 0.0f);
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_FALSE(source->IsPlaying());

    // Over the source's own clip, at the source's volume, and bent below full scale.
    source->SetClip(ConstantClip(0.5f, 1, 48000, 48000));
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(shot);
    host.RunFrames(1);
    for (const float s : HostFrames(2, 1)) ASSERT_FLOAT_EQ(s, 0.375f);
    source->SetVolume(1.0f);
    // Lets the volume ramp finish unchecked. The earlier shot of 2400 frames also ends in here,
    // 800 frames in, so the next host frame holds just the clip and four new shots: 0.5 + 4 × 0.25
    // = 1.5.
    host.RunFrames(1);
    for (int i = 0; i < 4; ++i) source->PlayOneShot(shot);
    host.RunFrames(1);
    for (const float s : HostFrames(4, 1)) {
        ASSERT_EQ(s, SoftLimiter::Apply(1.5f));
        ASSERT_LT(s, 1.0f);
    }
    source->Stop();
    EXPECT_EQ(source->OneShotCount(), 0u);
}

TEST_F(AudioPlaybackTest, MixerParametersSetGroupVolumesInDecibels) {
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, float>> parameters;
        float music;
        float sfx;
    };
    // Gain is 10^(dB / 20), so +20 dB is a factor of 10 and 0.5 becomes 5. At -80 dB that formula
    // would leave 0.5 × 0.0001 = 0.00005, more than the 0.00001 allowed below, so the row proves
    // real silence.
    const Case cases[] = {
        {"untouched", {}, 0.5f, 0.5f},
        {"music -6.0206 dB halves it", {{"MusicVolume", -6.0206f}}, 0.25f, 0.5f},
        {"master and music multiply", {{"MasterVolume", -6.0206f}, {"MusicVolume", -6.0206f}}, 0.125f, 0.25f},
        {"-80 dB is silence", {{"MusicVolume", -80.0f}}, 0.0f, 0.5f},
        {"volume 0 of the player, -897 dB", {{"MasterVolume", -897.07f}}, 0.0f, 0.0f},
        {"+6.0206 dB doubles", {{"SFXVolume", 6.0206f}}, 0.5f, 1.0f},
        {"+40 dB stops at +20", {{"SFXVolume", 40.0f}}, 0.5f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AudioMixer fresh;
        const auto music = fresh.CreateSource("Music");
        const auto sfx = fresh.CreateSource("SFX");
        for (const auto& source : {music, sfx}) {
            source->SetClip(ConstantClip(0.5f, 1, 48000, 100));
            source->Play();
        }
        for (const auto& [name, dB] : c.parameters) ASSERT_TRUE(fresh.SetFloat(name, dB));
        music->SetOutputGroup("Music");
        std::vector<float> both(20);
        fresh.Mix(both.data(), 10);
        // Music alone: stop the SFX and play again.
        for (const auto& source : {music, sfx}) source->Play();
        sfx->Stop();
        std::vector<float> musicOnly(20);
        fresh.Mix(musicOnly.data(), 10);
        EXPECT_NEAR(musicOnly[0], c.music, 1e-5f);
        // both[1] is the right sample of the very first frame: gains set before the first Mix hold
        // from its start, with no ramp. The sum goes through the limiter; music alone never
        // exceeds 0.5 in these rows, a level that passes unbent.
        EXPECT_NEAR(both[1], SoftLimiter::Apply(c.music + c.sfx), 1e-5f);
    }
    // Starts at 1 so that a GetFloat that wrote nothing would show. The value set is read back as
    // given, even when its gain is cut to silence.
    float dB = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, 0.0f);
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -897.07f));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", dB));
    EXPECT_EQ(dB, -897.07f);
    Testing::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Loudness", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", NAN));
    EXPECT_FALSE(mixer.GetFloat("Loudness", dB));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"The mixer has no parameter \"Loudness\" to set",
                                        "The mixer has no parameter \"MusicVolume\" to set to NaN"}));
}

TEST_F(AudioPlaybackTest, NamesAreTheCallersAndUnknownGroupsPlayIntoMaster) {
    AudioMixerSettings settings;
    // Orphan has a parent that does not exist and Stray a group that does not, which accounts for
    // the two warnings; Orphan is still made.
    settings.groups = {{"Story", "Master"}, {"Lines", "Story"}, {"Orphan", "Nowhere"}};
    settings.parameters = {{"All", "Master"}, {"StoryLevel", "Story"}, {"Stray", "Nothing"}};
    Testing::LogCapture log;
    AudioMixer custom(settings);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(custom.HasGroup("Lines"));
    EXPECT_TRUE(custom.HasGroup("Orphan"));
    EXPECT_FALSE(custom.SetFloat("MasterVolume", 0.0f));
    ASSERT_TRUE(custom.SetFloat("StoryLevel", -6.0206f));
    const auto lines = custom.CreateSource("Lines");
    const auto unknown = custom.CreateSource("Elsewhere");
    for (const auto& source : {lines, unknown}) source->SetClip(ConstantClip(0.25f, 1, 48000, 10));
    lines->Play();
    std::vector<float> mix(4);
    custom.Mix(mix.data(), 2);
    // Lines plays into Story, so Story's gain reaches it: 0.25 × 0.5 = 0.125. The source with the
    // unknown group joins later at its full 0.25, untouched by that gain.
    EXPECT_NEAR(mix[0], 0.125f, 1e-6f);
    unknown->Play();
    custom.Mix(mix.data(), 2);
    EXPECT_NEAR(mix[0], 0.125f + 0.25f, 1e-6f);
}

TEST_F(AudioPlaybackTest, AVolumeChangeRampsOverOneHostFrame) {
    const auto source = mixer.CreateSource();
    source->SetClip(ConstantClip(1.0f, 1, 48000, 48000));
    source->SetVolume(0.2f);
    source->Play();
    host.RunFrames(1);
    source->SetVolume(0.6f);
    host.RunFrames(2);
    const auto ramp = Channel(HostFrames(1, 1), 0);
    // The step is (0.6 - 0.2) / 1600 = 0.00025, so the first sample is about 0.20025, sample 799
    // about 0.4 and the last 0.6.
    EXPECT_GT(ramp.front(), 0.2f);
    EXPECT_LT(ramp.front(), 0.21f);
    EXPECT_NEAR(ramp[799], 0.4f, 1e-3f);
    EXPECT_NEAR(ramp.back(), 0.6f, 1e-5f);
    for (const float s : HostFrames(2, 1)) ASSERT_NEAR(s, 0.6f, 1e-6f);
}

TEST(AudioServiceTest, EachFrameMixesExactlyItsShareOfTheRate) {
    struct Case {
        const char* label;
        int rate;
        int fps;
        int frames;
        std::int64_t expected;
    };
    // Rounding down each frame by itself would drift: 101 × 1102 = 111302, 50 short of 111352 (the
    // whole part of 111352.5). 701 frames at 7 a second are 100 s and one frame of 6857.14.
    const Case cases[] = {
        {"48 kHz at 30", 48000, 30, 7, 7 * 1600},
        {"44.1 kHz at 40: 1102.5 a frame", 44100, 40, 101, 111352},
        {"22.05 kHz at 30", 22050, 30, 1, 735},
        {"48 kHz at 7: a long run stays exact", 48000, 7, 701, 48000LL * 100 + 6857},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Testing::TempDir dir;
        ScopedContext context;
        Host host;
        host.GetClock().SetTargetFrameRate(c.fps);
        AudioMixerSettings settings = AudioMixerSettings::Standard();
        settings.sampleRate = c.rate;
        AudioMixer mixer(settings);
        WavCaptureOutput capture(dir.Path() / "c.wav", c.rate);
        {
            AudioService service(host, mixer, capture);
            host.RunFrames(c.frames);
            EXPECT_EQ(service.FramesMixed(), c.expected);
        }
        host.RunFrames(3);  // the service has gone: nothing more is mixed
        EXPECT_EQ(capture.FramesWritten(), c.expected);
        capture.Close();
        const Testing::WavContents wav = Testing::ReadWav(dir.Path() / "c.wav");
        EXPECT_EQ(wav.frames, c.expected);
        EXPECT_EQ(wav.sampleRate, c.rate);
    }
}

TEST(AudioServiceTest, InRealTimeTheShareFollowsTheFrameTime) {
    ScopedContext context;
    Host host;
    double now = 0.0;
    host.GetClock().UseRealTime([&] { return now; });
    AudioMixer mixer;
    NullAudioOutput output;
    AudioService service(host, mixer, output);
    host.RunFrame();  // the first frame of a real-time clock has no length
    // The two steps of half a sample test the carry: each alone is no whole frame, together they
    // are one. The sum is 2400 + 480 + 1 + 14400 = 17281, and the long 0.3 s frame counts in full.
    for (const double dt : {0.05, 0.01, 1.0 / 48000 / 2, 1.0 / 48000 / 2, 0.3}) {
        now += dt;
        host.RunFrame();
    }
    EXPECT_NEAR(static_cast<double>(output.FramesWritten()), (0.05 + 0.01 + 1.0 / 48000 + 0.3) * 48000, 1.0);
}

// A short scene: a resampled loop, layered one-shots, a fade by parameter and a stop.
std::vector<std::uint8_t> CaptureScene(const std::filesystem::path& path,
                                       WavCaptureOutput::SampleFormat format) {
    ScopedContext context;
    Host host;
    AudioMixer mixer;
    {
        // Capture and service live in a block of their own so that both are gone, the service
        // first, before the file is read.
        WavCaptureOutput capture(path, mixer.SampleRate(), format);
        AudioService service(host, mixer, capture);
        const auto music = mixer.CreateSource("Music");
        const auto sfx = mixer.CreateSource("SFX");
        music->SetClip(SineClip(220.0, 0.6, 44100, 0.37));
        music->SetLoop(true);
        music->Play();
        for (int frame = 0; frame < 45; ++frame) {
            // Fires in frames 3, 13, 23, 33 and 43, each shot a little higher in pitch and 6 host
            // frames long. The last one sounds after the music has stopped at frame 40, by which
            // time the fade has reached -20 dB.
            if (frame % 10 == 3) sfx->PlayOneShot(SineClip(660.0 + frame, 0.3, 22050, 0.2), 0.7f);
            mixer.SetFloat("MusicVolume", -0.5f * static_cast<float>(frame));
            if (frame == 40) music->Stop();
            host.RunFrame();
        }
    }
    return Testing::ReadBytes(path);
}

TEST(AudioServiceTest, TheSameRunGivesTheSameBytes) {
    for (const auto format :
         {WavCaptureOutput::SampleFormat::Pcm16, WavCaptureOutput::SampleFormat::Float32}) {
        Testing::TempDir dir;
        const std::vector<std::uint8_t> first = CaptureScene(dir.Path() / "1.wav", format);
        const std::vector<std::uint8_t> second = CaptureScene(dir.Path() / "2.wav", format);
        // PCM16 stereo takes 4 bytes a frame, so the samples alone are 288000 bytes and the header
        // makes it more. The RMS check below rules out two files that agree only because both are
        // silent.
        ASSERT_GT(first.size(), 45u * 1600 * 4);
        EXPECT_TRUE(first == second);
        EXPECT_GT(Rms(Testing::ReadWav(dir.Path() / "1.wav").samples), 0.05);
    }
}

TEST_F(AudioPlaybackTest, APlayingSourceKeepsItsClipsAlive) {
    auto clip = ConstantClip(0.5f, 1, 48000, 48000);
    auto shot = ConstantClip(0.25f, 1, 48000, 2000);
    const std::weak_ptr<AudioClip> clipSeen = clip;
    const std::weak_ptr<AudioClip> shotSeen = shot;
    const auto source = mixer.CreateSource();
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(shot);
    clip.reset();
    shot.reset();
    host.RunFrames(1);
    EXPECT_FALSE(clipSeen.expired());
    EXPECT_FALSE(shotSeen.expired());
    for (const float s : HostFrames(0, 1)) ASSERT_FLOAT_EQ(s, SoftLimiter::Apply(0.75f));
    // The 2000 frames of the shot end 400 into this host frame, and the clip is let go within the
    // same run.
    host.RunFrames(1);
    EXPECT_TRUE(shotSeen.expired());  // played out
    EXPECT_FALSE(clipSeen.expired());
    source->SetClip(nullptr);
    EXPECT_TRUE(clipSeen.expired());
}

TEST_F(AudioPlaybackTest, ADroppedSourceFallsSilent) {
    auto source = mixer.CreateSource();
    source->SetClip(ConstantClip(0.5f, 1, 48000, 48000));
    source->Play();
    host.RunFrames(1);
    source.reset();
    host.RunFrames(1);
    EXPECT_EQ(Peak(HostFrames(0, 1)), 0.5f);
    EXPECT_EQ(Peak(HostFrames(1, 1)), 0.0f);
}

TEST_F(AudioPlaybackTest, ResamplingKeepsPitchAndLength) {
    for (const int rate : {44100, 22050, 96000, 11025}) {
        SCOPED_TRACE(rate);
        output.samples.clear();
        const auto source = mixer.CreateSource();
        source->SetClip(SineClip(440.0, 0.5, rate, 1.0));
        source->Play();
        // 31 host frames are 49600, 1600 more than the one-second clip takes at any source rate,
        // which leaves a silent tail to check. The tail starts at 48001, allowing one frame of
        // rounding at the end.
        host.RunFrames(31);
        const std::vector<float> left = Channel(output.samples, 0);
        // 440 cycles in the second, two sign changes each; then silence.
        const int crossings = Testing::ZeroCrossings(std::span(left).first(48000));
        EXPECT_NEAR(crossings, 880, 2);
        EXPECT_NEAR(Rms(std::span(left).first(48000)), 0.5 / std::sqrt(2.0), 5e-3);
        EXPECT_EQ(Peak(std::span(left).subspan(48001)), 0.0f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioPlaybackTest, AStreamedClipPlaysAsItsWholeDecode) {
    const std::vector<std::uint8_t> wav = Testing::Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                                                          Testing::Sine(523.0, 0.7, 2, 44100, 30000));
    const auto whole = AudioDecoder().Decode(wav, AudioFormat::Wav, "m", false).clip;
    const auto streamed = AudioDecoder().Decode(wav, AudioFormat::Wav, "m", true).clip;
    ASSERT_TRUE(whole && streamed);
    std::vector<float> takes[2];
    for (int i = 0; i < 2; ++i) {
        output.samples.clear();
        const auto source = mixer.CreateSource();
        source->SetClip(i == 0 ? whole : streamed);
        source->SetLoop(true);
        source->Play();
        // The shot reads the same clip as the loop at the same time, so the takes would differ if
        // one reader disturbed the other.
        source->PlayOneShot(i == 0 ? whole : streamed, 0.3f);
        // 30000 frames at 44.1 kHz become about 32653 at 48 kHz; 64000 are mixed, so the loop
        // wraps once.
        host.RunFrames(40);  // past the loop's end, so the stream seeks back
        takes[i] = output.samples;
    }
    EXPECT_GT(Rms(takes[0]), 0.3);
    EXPECT_TRUE(takes[0] == takes[1]);
}

}  // namespace
}  // namespace Quillane::Host
