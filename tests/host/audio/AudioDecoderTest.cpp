/*
 * Turns generated sines into WAV, AIFF, Ogg Vorbis and MP3 bytes in memory, decodes them whole and
 * as streams, and compares the results with the sine or with each other. The same bytes are then
 * cut, mislabelled or given a false length, and the status, the clip pointer and the logged
 * warnings are checked. Streamed clips hold no samples, so the tests read them through an
 * AudioClipCursor. Several tests pick their format from the shared case table by position.
 */
#include "host/audio/AudioDecoder.h"
#include "host/audio/AudioMixer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Encode;
using Testing::Sine;

constexpr double kAmplitude = 0.5;

// The sign of tolerance picks the check: zero or more compares each sample, negative compares only
// the RMS level. 1e-4 is about three steps of 16-bit audio (1/32768 is about 3e-5); float WAV
// stores the samples as they are, so it must match exactly.
struct DecodeCase {
    const char* label;
    int sndFormat;
    AudioFormat format;
    int channels;
    int sampleRate;
    // Largest difference from the sine a sample may show (lossy codecs: none checked).
    float tolerance;
};

// Tests below refer to rows by index: 1 is the 16-bit stereo WAV, 3 the AIFF, 4 the Ogg Vorbis and
// 5 the MP3. A row put in the middle shifts them, and the seek test also counts on row 1 having
// two channels and 44100 frames.
const DecodeCase kDecodeCases[] = {
    {"wav 16-bit mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, AudioFormat::Wav, 1, 48000, 1e-4f},
    {"wav 16-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, AudioFormat::Wav, 2, 44100, 1e-4f},
    {"wav float stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, AudioFormat::Wav, 2, 22050, 0.0f},
    {"aiff 16-bit mono", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, AudioFormat::Aiff, 1, 44100, 1e-4f},
    {"ogg vorbis stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, AudioFormat::OggVorbis, 2, 44100, -1.0f},
    {"mp3 mono", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, AudioFormat::Mp3, 1, 44100, -1.0f},
};

// Frames of one second, the sine's own samples and the encoded bytes.
struct Encoded {
    std::vector<float> samples;
    std::vector<std::uint8_t> bytes;
};

// The sample rate is passed twice, as the rate and as the frame count, which makes the sound one
// second long: 44100 Hz stereo gives 88200 interleaved floats. The samples must be there before
// Encode reads them.
Encoded EncodeCase(const DecodeCase& c) {
    Encoded encoded{Sine(440.0, kAmplitude, c.channels, c.sampleRate, c.sampleRate), {}};
    encoded.bytes = Encode(c.sndFormat, c.channels, c.sampleRate, encoded.samples);
    return encoded;
}

// What a streamed clip gives, read through the cursor a voice uses.
std::vector<float> ReadThroughCursor(const AudioClip& clip) {
    AudioClipCursor cursor(clip);
    std::vector<float> samples;
    for (std::int64_t i = 0; i < clip.SampleFrames(); ++i) {
        const float* frame = cursor.Frame(i);
        samples.insert(samples.end(), frame, frame + clip.Channels());
    }
    return samples;
}

TEST(AudioDecoderTest, DecodesEveryFormatWholeAndStreamed) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.label);
        const Encoded encoded = EncodeCase(c);
        ASSERT_FALSE(encoded.bytes.empty());
        const AudioDecodeResult whole = AudioDecoder().Decode(encoded.bytes, c.format, "sounds/a", false);
        ASSERT_EQ(whole.status, AudioDecodeStatus::Clip) << whole.message;
        const AudioClip& clip = *whole.clip;
        EXPECT_EQ(clip.Name(), "sounds/a");
        EXPECT_EQ(clip.Channels(), c.channels);
        EXPECT_EQ(clip.SampleRate(), c.sampleRate);
        EXPECT_FALSE(clip.IsStreamed());
        // The margin leaves room for codecs that pad: an MP3 frame of 1152 samples lasts about 26
        // ms at 44.1 kHz, so 0.11 s is some four frames.
        EXPECT_NEAR(clip.Length(), 1.0f, 0.11f);
        if (c.tolerance >= 0.0f) {
            ASSERT_EQ(clip.SampleFrames(), c.sampleRate);
            for (std::size_t i = 0; i < encoded.samples.size(); ++i) {
                ASSERT_NEAR(clip.Samples()[i], encoded.samples[i], c.tolerance) << "sample " << i;
            }
        } else {
            // Lossy: the level of the sine survives (RMS of a sine = amplitude / √2).
            EXPECT_NEAR(Testing::Rms(clip.Samples()), kAmplitude / std::sqrt(2.0), 0.03);
        }

        const AudioDecodeResult streamed = AudioDecoder().Decode(encoded.bytes, c.format, "sounds/a", true);
        ASSERT_EQ(streamed.status, AudioDecodeStatus::Clip) << streamed.message;
        EXPECT_TRUE(streamed.clip->IsStreamed());
        EXPECT_TRUE(streamed.clip->Samples().empty());
        EXPECT_EQ(streamed.clip->Channels(), c.channels);
        if (c.tolerance >= 0.0f) {
            EXPECT_EQ(streamed.clip->SampleFrames(), clip.SampleFrames());
            EXPECT_EQ(ReadThroughCursor(*streamed.clip), clip.Samples());
        }
    }
}

TEST(AudioDecoderTest, StreamedCursorSeeksBackAndForth) {
    const DecodeCase& c = kDecodeCases[1];
    const Encoded encoded = EncodeCase(c);
    const auto whole = AudioDecoder().Decode(encoded.bytes, c.format, "a", false).clip;
    const auto streamed = AudioDecoder().Decode(encoded.bytes, c.format, "a", true).clip;
    AudioClipCursor cursor(*streamed);
    // The order mixes a far jump forward, jumps back, a step back by one frame (4100 to 4099), the
    // last frame of 44100 and the first. Frame 4099 of a stereo clip is samples 8198 and 8199.
    for (const std::int64_t frame : {std::int64_t{40000}, std::int64_t{3}, std::int64_t{4100},
                                     std::int64_t{4099}, std::int64_t{44099}, std::int64_t{0}}) {
        const float* got = cursor.Frame(frame);
        EXPECT_EQ(got[0], whole->Samples()[static_cast<std::size_t>(frame * 2)]) << frame;
        EXPECT_EQ(got[1], whole->Samples()[static_cast<std::size_t>(frame * 2 + 1)]) << frame;
    }
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // A fixed seed gives the same bytes on each run. The 32-bit state wraps on overflow, and the
    // top byte is used because the low bits of such a generator repeat after short periods.
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

std::vector<std::uint8_t> WithPrefix(std::string_view prefix, std::vector<std::uint8_t> bytes) {
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    return bytes;
}

TEST(AudioDecoderTest, BrokenDataGivesNoClip) {
    const std::vector<std::uint8_t> wav = EncodeCase(kDecodeCases[1]).bytes;
    const std::vector<std::uint8_t> aiff = EncodeCase(kDecodeCases[3]).bytes;
    const std::vector<std::uint8_t> ogg = EncodeCase(kDecodeCases[4]).bytes;
    const std::vector<std::uint8_t> mp3 = EncodeCase(kDecodeCases[5]).bytes;
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        AudioFormat format;
        // A stream is checked as far as its header and sizes go; damage further in is
        // met while it plays.
        bool foundWhenStreamed = true;
    };
    const Case cases[] = {
        {"wav cut in half", Cut(wav, wav.size() / 2), AudioFormat::Wav},
        {"wav cut one byte short", Cut(wav, wav.size() - 1), AudioFormat::Wav},
        {"wav cut inside its header", Cut(wav, 40), AudioFormat::Wav},
        {"aiff cut in half", Cut(aiff, aiff.size() / 2), AudioFormat::Aiff},
        {"ogg cut in half", Cut(ogg, ogg.size() / 2), AudioFormat::OggVorbis},
        {"ogg cut at three quarters", Cut(ogg, ogg.size() * 3 / 4), AudioFormat::OggVorbis},
        {"mp3 cut in half", Cut(mp3, mp3.size() / 2), AudioFormat::Mp3, false},
        {"random bytes", RandomBytes(5000), AudioFormat::Mp3},
        {"random bytes after a RIFF mark", WithPrefix("RIFF", RandomBytes(5000)), AudioFormat::Wav},
        {"nothing", {}, AudioFormat::Wav},
        {"wav data said to be mp3", wav, AudioFormat::Mp3},
        {"ogg data said to be wav", ogg, AudioFormat::Wav},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const bool streaming : {false, true}) {
            if (streaming && !c.foundWhenStreamed) continue;
            // Made anew for each decode, so exactly one warning is expected; a capture shared by
            // the loop would add them up.
            Testing::LogCapture log;
            const AudioDecodeResult result = AudioDecoder().Decode(c.bytes, c.format, "broken", streaming);
            EXPECT_EQ(result.status, AudioDecodeStatus::InvalidData) << result.message;
            EXPECT_EQ(result.clip, nullptr);
            const auto warnings = log.Texts(LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "The sound \"broken\" was not decoded: " + result.message);
        }
    }
}

TEST(AudioDecoderTest, LimitsRefuseOversizedSoundsBeforeDecoding) {
    const std::vector<std::uint8_t> wav = EncodeCase(kDecodeCases[1]).bytes;  // 1 s of stereo
    struct Case {
        const char* label;
        AudioDecodeLimits limits;
        bool streaming;
        AudioDecodeStatus status;
    };
    // The clip needs 44100 frames × 2 channels × 4 bytes = 352800 bytes, which is 44100 * 8. A
    // limit of exactly that passes and one byte less refuses it. A refused size is an Error, not
    // InvalidData, because the data itself is well formed.
    const Case cases[] = {
        {"within both", {1.5, 44100 * 8}, false, AudioDecodeStatus::Clip},
        {"too long", {0.5, 512u << 20}, false, AudioDecodeStatus::Error},
        {"too long, streamed", {0.5, 512u << 20}, true, AudioDecodeStatus::Error},
        {"too many bytes", {10.0, 44100 * 8 - 1}, false, AudioDecodeStatus::Error},
        // A streamed clip holds no samples, so only its length counts.
        {"too many bytes, streamed", {10.0, 1000}, true, AudioDecodeStatus::Clip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Testing::LogCapture log;
        const AudioDecodeResult result =
            AudioDecoder(c.limits).Decode(wav, AudioFormat::Wav, "long", c.streaming);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_EQ(result.clip != nullptr, c.status == AudioDecodeStatus::Clip);
    }
}

// An MP3 file whose Xing (or Info) frame claims frames frames of 1152 samples.
std::vector<std::uint8_t> WithClaimedFrames(std::vector<std::uint8_t> mp3, std::uint32_t frames) {
    for (const char* tag : {"Xing", "Info"}) {
        const auto at = std::search(mp3.begin(), mp3.end(), tag, tag + 4);
        // After the four-letter tag comes a big-endian flags word; bit 0 of its last byte says
        // that a frame count follows at offset 8.
        if (at == mp3.end() || (at[7] & 1) == 0) continue;  // no frame count
        // Writes the count high byte first. The 590 s claimed below are 590 * 48000 / 1152 = 24583
        // frames, or 0x6007, so the bytes become 00 00 60 07.
        for (int i = 0; i < 4; ++i) at[8 + i] = static_cast<std::uint8_t>(frames >> (24 - 8 * i));
        return mp3;
    }
    // The ASSERT macros return without a value and cannot be used in a function with a result, so
    // this records the failure and hands the file back unchanged.
    ADD_FAILURE() << "no Xing frame";
    return mp3;
}

TEST(AudioDecoderTest, AClaimedLengthDoesNotSizeMemory) {
    // A tenth of a second of stereo at 48 kHz whose header claims 590 s: 226 MB of float
    // samples if the claim were believed.
    const std::vector<float> samples = Sine(440.0, kAmplitude, 2, 48000, 4800);
    const std::vector<std::uint8_t> mp3 =
        Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 48000, samples);
    const std::vector<std::uint8_t> claimed = WithClaimedFrames(mp3, 590 * 48000 / 1152);
    Testing::LogCapture log;
    const std::optional<std::size_t> growth = Testing::PeakMemory::Growth([&] {
        const AudioDecodeResult result = AudioDecoder().Decode(claimed, AudioFormat::Mp3, "claimed", false);
        // An Error from the length limit would also keep memory small, so only InvalidData counts
        // as having tested the claim.
        if (result.status != AudioDecodeStatus::InvalidData) std::abort();
    });
    ASSERT_TRUE(growth.has_value());
    // The true audio is 4800 × 2 × 4 = 38400 bytes; 16 MiB leaves room for the decoder's own
    // buffers yet lies far below the claimed 226 MB.
    EXPECT_LT(*growth, 16 * Testing::PeakMemory::MiB);
    // The same file without the false claim decodes, so the refusal above comes from the claim and
    // not from the short sound.
    EXPECT_EQ(AudioDecoder().Decode(mp3, AudioFormat::Mp3, "plain", false).status, AudioDecodeStatus::Clip);
}

TEST(AudioDecoderTest, StreamedClipDamagedPastItsHeaderPlaysSilenceFromTheDamage) {
    const DecodeCase& c = kDecodeCases[5];
    const std::vector<std::uint8_t> mp3 = EncodeCase(c).bytes;
    // Its header still promises the whole second; a stream finds the cut only while
    // it plays.
    const AudioDecodeResult result = AudioDecoder().Decode(Cut(mp3, mp3.size() / 2), c.format, "cut", true);
    ASSERT_EQ(result.status, AudioDecodeStatus::Clip) << result.message;
    // Starts after Decode, so the list holds only what playing logs: one warning, although many
    // frames are read past the damage.
    Testing::LogCapture log;
    const std::vector<float> samples = ReadThroughCursor(*result.clip);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(result.clip->SampleFrames()));
    // The cut lies near the middle, so the first and last quarters stay clear of it. A full sine
    // of amplitude 0.5 has an RMS of about 0.354; the tail must be exactly zero.
    EXPECT_GT(Testing::Rms(std::span(samples).first(samples.size() / 4)), 0.3);
    EXPECT_EQ(Testing::Peak(std::span(samples).last(samples.size() / 4)), 0.0f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"The streamed sound \"cut\" ended early: the rest plays as silence"});
}

TEST(AudioDecoderTest, ClipsFromSamplesRefuseImpossibleShapes) {
    struct Case {
        const char* label;
        int channels;
        int rate;
        std::size_t samples;
        bool made;
    };
    // Each refused row breaks one rule only: nine channels come with 18 samples, two whole frames,
    // so the channel count alone is at fault.
    const Case cases[] = {
        {"mono", 1, 48000, 10, true},
        {"eight channels", 8, 48000, 16, true},
        {"no samples", 1, 48000, 0, false},
        {"no channels", 0, 48000, 10, false},
        {"nine channels", 9, 48000, 18, false},
        {"rate 0", 1, 0, 10, false},
        {"rate too high", 1, 384001, 10, false},
        {"part of a frame", 2, 48000, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto clip =
            AudioClip::FromSamples("c", c.channels, c.rate, std::vector<float>(c.samples, 0.25f));
        EXPECT_EQ(clip != nullptr, c.made);
    }
    // Samples are brought into range on the way in: values beyond ±1 and infinities are clamped,
    // and NaN becomes 0. Six samples in two channels make three frames.
    const auto clip = AudioClip::FromSamples("c", 2, 48000, {2.0f, -3.0f, NAN, 0.5f, INFINITY, -INFINITY});
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f, 1.0f, -1.0f}));
    EXPECT_EQ(clip->SampleFrames(), 3);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 48000.0f);
}

}  // namespace
}  // namespace Quillane::Host
