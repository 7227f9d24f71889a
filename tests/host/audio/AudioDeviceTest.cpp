#include "host/audio/AudioRing.h"
#include "host/audio/SdlAudioOutput.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace Quillane::Host {
namespace {

std::vector<float> Ramp(std::size_t frames, float start) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(start + static_cast<float>(i));
        samples.push_back(-(start + static_cast<float>(i)));
    }
    return samples;
}

TEST(AudioRingTest, KeepsOrderAcrossTheWrapAndDropsWhatDoesNotFit) {
    AudioRing ring(5);
    const std::vector<float> first = Ramp(3, 1.0f);
    EXPECT_EQ(ring.Push(first.data(), 3), 3u);
    std::vector<float> out(10, 0.0f);
    EXPECT_EQ(ring.Pop(out.data(), 2), 2u);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4), (std::vector<float>{1, -1, 2, -2}));
    // 1 frame left; 4 more fit, crossing the end of the storage; the rest is dropped.
    const std::vector<float> second = Ramp(6, 10.0f);
    EXPECT_EQ(ring.Push(second.data(), 6), 4u);
    EXPECT_EQ(ring.Size(), 5u);
    EXPECT_EQ(ring.Pop(out.data(), 9), 5u);
    EXPECT_EQ(out, (std::vector<float>{3, -3, 10, -10, 11, -11, 12, -12, 13, -13}));
    EXPECT_EQ(ring.Pop(out.data(), 1), 0u);
}

// SDL's "disk" driver plays into a file at the device's pace: what the main thread
// queued must come out whole and in order, after whatever silence the device played
// before the first write.
TEST(SdlAudioOutputTest, TheDeviceThreadPlaysWhatTheMainThreadQueued) {
    Testing::TempDir dir;
    const auto file = dir.Path() / "device.raw";
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    std::vector<float> sent;
    {
        SdlAudioOutput::Settings settings;
        settings.driver = "disk";
        settings.deviceFrames = 256;
        settings.queueSeconds = 0.05;
        const auto output = SdlAudioOutput::Open(settings);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->FramesWanted(1600), 2400u);
        for (int block = 0; block < 6; ++block) {
            const std::size_t wanted = output->FramesWanted(1600);
            const std::vector<float> samples = Ramp(wanted, 1.0f + static_cast<float>(sent.size() / 2));
            output->Write(samples.data(), wanted);
            sent.insert(sent.end(), samples.begin(), samples.end());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (output->QueuedFrames() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(output->QueuedFrames(), 0u);
        EXPECT_EQ(output->FramesWritten(), static_cast<std::int64_t>(sent.size() / 2));
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    const std::vector<std::uint8_t> bytes = Testing::ReadBytes(file);
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));
    std::size_t start = 0;
    while (start < played.size() && played[start] == 0.0f) ++start;
    ASSERT_GE(played.size() - start, sent.size());
    // Gaps of silence may lie between our blocks where the device ran dry; the
    // order and the values are what must hold.
    std::vector<float> heard;
    for (std::size_t i = start; i < played.size(); ++i) {
        if (played[i] != 0.0f) heard.push_back(played[i]);
    }
    EXPECT_EQ(heard, sent);
}

}  // namespace
}  // namespace Quillane::Host
