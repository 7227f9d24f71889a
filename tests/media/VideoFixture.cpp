/*
 * Gives video tests a headless graphics device, a cache folder, generated clips and ways to look
 * at a player's picture. The clips are written to the test's temporary folder, the Run methods
 * drive host frames until a condition holds, and PixelAt with IsRed and IsBlue tells which part of
 * a clip is showing. SetUp has to succeed before textures can be used.
 */
#include "tests/media/VideoFixture.h"

#include "host/graphics/GlesDevice.h"
#include "host/graphics/GraphicsError.h"
#include "host/graphics/Texture2D.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace Quillane::Player::Testing {

void VideoFixture::SetUp() {
    try {
        Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), 64, 64);
    } catch (const Host::GraphicsError& error) {
        // FAIL leaves this method only, so a derived SetUp has to ask HasFatalFailure before it
        // relies on the device.
        FAIL() << "The headless OpenGL ES device did not start, and video pixel tests need it: "
               << error.what();
    }
    cacheFolder = folder.Path() / "cache";
    NativeVideoPlayer::SetTemporaryCacheFolder(cacheFolder);
}

std::filesystem::path VideoFixture::MakeClip(const std::string& name, const std::string& graph) {
    const std::filesystem::path path = folder.Path() / name;
    // Paths and graphs are our own, so the command line needs no further quoting.
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i \"" + graph +
                                "\" -c:v mpeg4 -q:v 2 \"" + path.string() + "\"";
    // With -nostdin and -y ffmpeg does not wait for an answer on the terminal. The checks below
    // are not fatal, so the path is returned even when no clip was made.
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << "ffmpeg could not make the test clip (scripts/install-deps installs it): "
                         << command;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << command;
    return path;
}

std::filesystem::path VideoFixture::RedOverBlue(int height) {
    const std::string h = std::to_string(height);
    // drawbox counts y from the top: at height 48 the blue box starts at row 24 and is 24 rows
    // high.
    const std::string half = std::to_string(height / 2);
    return MakeClip("redblue" + h + ".mp4", "color=c=red:s=64x" + h + ":r=10:d=1,drawbox=x=0:y=" + half +
                                                ":w=64:h=" + half + ":color=blue:t=fill");
}

std::filesystem::path VideoFixture::RedThenBlue() {
    // At 10 frames a second, frames 0 to 4 are red and frame 5, at 0.5 s, is the first blue one.
    return MakeClip(
        "redthenblue.mp4",
        "color=c=red:s=64x64:r=10:d=1,drawbox=x=0:y=0:w=64:h=64:color=blue:t=fill:enable='gte(t,0.5)'");
}

std::filesystem::path VideoFixture::BrokenFile() {
    const std::filesystem::path path = folder.Path() / "broken.mp4";
    // The fixed seed gives the same bytes on each run.
    std::mt19937 random(7);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(random() & 0xFF));
    return path;
}

std::vector<std::uint8_t> VideoFixture::Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Host::Color VideoFixture::PixelAt(const NativeVideoPlayer& player, int x, int y) {
    // The cast gives null for a missing texture and also for one of another type.
    const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(player.GetTexture());
    if (!texture) {
        ADD_FAILURE() << "no video texture";
        return Host::Color::Clear();
    }
    const std::vector<Host::Color> pixels = texture->ReadPixels();
    // x and y must lie inside the texture. At width 64, (32, 4) is index 4 × 64 + 32 = 288.
    return pixels[static_cast<std::size_t>(y * texture->Width() + x)];
}

bool VideoFixture::IsRed(Host::Color c) {
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}

bool VideoFixture::IsBlue(Host::Color c) {
    return c.r < 0.1f && c.g < 0.1f && c.b > 0.9f;
}

bool VideoFixture::RunUntil(const std::function<bool()>& done, int frames) {
    // done() is asked again after the loop, so it must keep its answer; with 0 frames it is still
    // asked once.
    for (int i = 0; i < frames && !done(); ++i) host.RunFrame();
    return done();
}

bool VideoFixture::RunUntilWithin(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Time is checked between frames, so the wait can pass the limit by one frame and one sleep.
    while (!done() && std::chrono::steady_clock::now() < end) {
        host.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace Quillane::Player::Testing
