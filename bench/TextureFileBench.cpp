/*
 * Compares the project's picture decoders with ImageMagick's convert on the same two files, one
 * DDS and one WebP. The files are generated on demand by outside tools and kept in the temporary
 * folder for later runs. The project's side decodes from bytes already in memory, whereas the
 * other side starts a process that reads the file itself. A file that could not be made ends its
 * benchmark with an error instead of a time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "media/PictureConverter.h"
#include "media/PictureDecoderChain.h"
#include "media/PngEncoder.h"

namespace {

using Quillane::Player::PictureConverter;
using Quillane::Player::PictureDecoderChain;
using Bytes = std::vector<std::uint8_t>;

constexpr int side = 2048;

// A story background of 2048 × 2048 as PNG, turned into the file by command (given the
// PNG's path and the file's); made once in the temporary folder.
std::filesystem::path MakeFile(
    const std::string& name,
    const std::function<std::string(const std::string&, const std::string&)>& command) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path file = folder / name;
    // An existing file is taken as it is, so a change to the pattern or the command shows only
    // under a new name or once the old file is deleted.
    if (std::filesystem::exists(file)) return file;
    Bytes rgba;
    rgba.reserve(std::size_t{side} * side * 4);
    // 2047 / 8 is 255, so both gradients just fit a byte. The pixel at x = 100, y = 50 is 12, 6,
    // 86, 255.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            rgba.insert(rgba.end(),
                        {std::uint8_t(x / 8), std::uint8_t(y / 8), std::uint8_t((x ^ y) & 0xFF), 255});
    const std::string png = (folder / "quillane-bench-2048.png").string();
    Quillane::Player::PngEncoder::WriteFile(png, side, side, rgba);
    // An empty path is the sign of failure, and both Ours and Theirs depend on it.
    if (std::system((command(png, file.string()) + " >/dev/null 2>&1").c_str()) != 0) return {};
    return file;
}

Bytes Read(const std::filesystem::path& path) {
    // A path that cannot be opened yields no bytes, which is how Ours notices a missing file.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Our decoder into 8-bit RGBA, as a texture is made from it.
void Ours(benchmark::State& state, const std::filesystem::path& file) {
    const Bytes bytes = Read(file);
    if (bytes.empty()) return state.SkipWithError("the file could not be made");
    const PictureDecoderChain chain;
    for (auto _ : state) {
        auto picture = chain.DecodeTexture(bytes, "background");
        if (!picture) return state.SkipWithError("not decoded");
        // The conversion is inside the loop because a texture needs RGBA, and convert is asked for
        // the same output.
        benchmark::DoNotOptimize(PictureConverter::ToRgba32(*picture));
    }
}

// ImageMagick's convert decoding the same file to raw RGBA (the process start included,
// as a caller of the tool pays it).
void Theirs(benchmark::State& state, const std::filesystem::path& file) {
    if (file.empty()) return state.SkipWithError("the file could not be made");
    const std::string command = "convert \"" + file.string() + "\" -depth 8 rgba:/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) return state.SkipWithError("convert failed");
}

// The static makes the file on first use, at most once per process, outside the timed loops.
const std::filesystem::path& DdsFile() {
    static const std::filesystem::path file =
        MakeFile("quillane-bench-2048-dxt5.dds", [](const std::string& png, const std::string& out) {
            return "convert \"" + png + "\" -define dds:compression=dxt5 -define dds:mipmaps=0 \"" + out +
                   "\"";
        });
    return file;
}
const std::filesystem::path& WebPFile() {
    static const std::filesystem::path file =
        MakeFile("quillane-bench-2048.webp", [](const std::string& png, const std::string& out) {
            return "cwebp -quiet -q 85 \"" + png + "\" -o \"" + out + "\"";
        });
    return file;
}

void BM_DecodeDds2048Dxt5(benchmark::State& state) {
    Ours(state, DdsFile());
}
void BM_ConvertDds2048Dxt5(benchmark::State& state) {
    Theirs(state, DdsFile());
}
void BM_DecodeWebP2048(benchmark::State& state) {
    Ours(state, WebPFile());
}
void BM_ConvertWebP2048(benchmark::State& state) {
    Theirs(state, WebPFile());
}

BENCHMARK(BM_DecodeDds2048Dxt5)->Unit(benchmark::kMillisecond);
// Fixed at five iterations, as each one starts a whole process.
BENCHMARK(BM_ConvertDds2048Dxt5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DecodeWebP2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertWebP2048)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
