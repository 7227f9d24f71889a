#pragma once

#include "host/Color.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "media/NativeVideoPlayer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Quillane::Player::Testing {

// A fresh context with a host, graphics that keep pixels (headless GL ES) and a
// temporary cache folder, plus clips made here with the ffmpeg command line.
class VideoFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // An mpeg4 clip from a lavfi source graph, e.g. "color=c=red:s=64x48:r=10:d=1".
    std::filesystem::path MakeClip(const std::string& name, const std::string& graph);
    // 64 × height, red above, blue below.
    std::filesystem::path RedOverBlue(int height = 64);
    // One second at 10 frames a second: red, then blue from 0.5 s on.
    std::filesystem::path RedThenBlue();
    // Random bytes with the name of a video.
    std::filesystem::path BrokenFile();
    std::vector<std::uint8_t> Bytes(const std::filesystem::path& path);

    // Pixel (x, y) of the player's texture, y from the bottom.
    static Host::Color PixelAt(const NativeVideoPlayer& player, int x, int y);
    static bool IsRed(Host::Color color);
    static bool IsBlue(Host::Color color);

    // Runs frames until done() holds, at most frames of them.
    bool RunUntil(const std::function<bool()>& done, int frames);
    // The same in real time (for libVLC, which decodes at its own pace).
    bool RunUntilWithin(const std::function<bool()>& done, std::chrono::milliseconds limit);

    Host::ScopedContext context;
    Host::Host host;
    Quillane::Testing::TempDir folder;
    std::filesystem::path cacheFolder;
};

}  // namespace Quillane::Player::Testing
