/*
 * Times turning an already rendered screen into a PNG file on disk. The setup decodes two
 * pictures, places them as sprites before a camera and renders one frame on a headless device. The
 * loop then only repeats the writing, so decoding and drawing stay out of the result.
 */
#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "media/PngDecoder.h"
#include "media/ScreenPng.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

// A file that can't be opened gives an empty vector rather than an error, so the caller learns of
// it from the decoding.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One frame of `--frames`: the demo's harbour picture filling a portrait screen (720 ×
// 1280) with the heroine in front, read back and written as a PNG file.
void BM_WriteFramePng(benchmark::State& state) {
    // Declared before the host, so it is destroyed after it.
    Host::ScopedContext context;
    Host::Host host;
    Host::Graphics& graphics =
        Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), 720, 1280);
    std::vector<std::shared_ptr<Host::Texture2D>> textures;
    for (const char* name : {"harbour.png", "mira.png"}) {
        const std::vector<std::uint8_t> file = ReadFile(std::filesystem::path(BENCH_DEMO_STORY) / name);
        const std::optional<DecodedPicture> picture = PngDecoder::Decode(file, PictureLimits{});
        if (!picture) {
            state.SkipWithError("the demo's pictures are missing");
            return;
        }
        textures.push_back(Host::Texture2D::Create(picture->width, picture->height, picture->pixels));
    }
    Host::GameObject& cameraObject = host.CreateObject("camera");
    // The camera sits at the centre of the 720 × 1280 screen, and 640 is half its height, so one
    // unit is one pixel and y runs from 0 to 1280.
    cameraObject.GetTransform().SetLocalPosition({360, 640, -10});
    cameraObject.AddComponent<Host::Camera>().SetOrthographicSize(640);
    // Matched by index to the pictures loaded above; another picture needs another position here.
    const float positions[][2] = {{360, 640}, {360, 400}};
    for (std::size_t i = 0; i < textures.size(); ++i) {
        Host::GameObject& object = host.CreateObject("picture");
        // The camera looks from z = -10, so the second picture at z = -1 is nearer than the first
        // at 0 and appears in front.
        object.GetTransform().SetLocalPosition({positions[i][0], positions[i][1], -static_cast<float>(i)});
        auto& renderer = object.AddComponent<Host::SpriteRenderer>();
        renderer.SetSprite(Host::Sprite::Whole(textures[i], {0.5f, 0.5f}, 1));
        renderer.SetMaterial(graphics.CreateMaterial("Image"));
    }
    // The frame must be rendered before the loop, as WriteScreenPng gets only a path and draws
    // nothing new here.
    host.RunFrame();
    graphics.RenderFrame();

    Testing::TempDir folder;
    const std::filesystem::path path = folder.Path() / "frame-00000.png";
    // Every iteration writes to the same path, so the size read below is that of the last file.
    for (auto _ : state) WriteScreenPng(path);
    state.counters["kb"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}
BENCHMARK(BM_WriteFramePng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Player
