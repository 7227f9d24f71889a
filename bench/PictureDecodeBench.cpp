/*
 * Measures how fast the decoder chain turns a PNG, a JPEG and a BMP file of the same generated
 * picture into a texture. Each file is encoded in memory before the timed loop starts, so only
 * decoding is timed and no disk is read.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "media/PictureDecoderChain.h"
#include "tests/support/PictureFiles.h"

namespace {

using Quillane::Player::PictureDecoderChain;
using Quillane::Testing::Bytes;
using Quillane::Testing::PictureFiles;

constexpr int side = 512;

// A smooth picture with some detail, like a story background.
Bytes Pixels(int channels) {
    Bytes samples;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Red and green rise slowly across and down, from 0 to 255. Blue changes at each
            // pixel: x = 300, y = 5 gives 297, masked to 41.
            const std::uint8_t rgba[4] = {std::uint8_t(x / 2), std::uint8_t(y / 2),
                                          std::uint8_t((x ^ y) & 0xFF), 255};
            // Copies the first channels values, so 3 drops the alpha. The array holds four, the
            // largest count allowed.
            samples.insert(samples.end(), rgba, rgba + channels);
        }
    }
    return samples;
}

Bytes PngFile() {
    PictureFiles::Png png{side, side, 6, 8, false, {}, {}, {}};
    const Bytes rgba = Pixels(4);
    for (int y = 0; y < side; ++y)
        png.rows.emplace_back(rgba.begin() + y * side * 4, rgba.begin() + (y + 1) * side * 4);
    return PictureFiles::WritePng(png);
}

Bytes JpegFile() {
    return PictureFiles::WriteJpeg({side, side, 3, false, Pixels(3)});
}

Bytes BmpFile() {
    return PictureFiles::WriteBmp({side, side, 32, false, 40, Pixels(4)});
}

// One 512 × 512 file through the chain into RGBA, bottom row first.
void DecodeFile(benchmark::State& state, const Bytes& file) {
    const PictureDecoderChain chain;
    for (auto _ : state) benchmark::DoNotOptimize(chain.DecodeTexture(file, "background"));
    // Counts decoded bytes, 1,048,576 per picture, not file size, so the rates of the three
    // formats compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * side * side * 4);
}

void BM_DecodePng512(benchmark::State& state) {
    DecodeFile(state, PngFile());
}
void BM_DecodeJpeg512(benchmark::State& state) {
    DecodeFile(state, JpegFile());
}
void BM_DecodeBmp512(benchmark::State& state) {
    DecodeFile(state, BmpFile());
}

BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBmp512)->Unit(benchmark::kMillisecond);

}  // namespace
