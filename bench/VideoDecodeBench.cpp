#include "media/FfmpegVideoDecoder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One 720p mpeg4 clip, made once with the ffmpeg command line.
const std::string& Clip() {
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "quillane-bench-720p.mp4";
        const std::string command =
            "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=s=1280x720:r=30:d=2 -c:v mpeg4 -q:v 4 \"" +
            file.string() + "\"";
        if (std::system(command.c_str()) != 0) return std::string();
        return file.string();
    }();
    return path;
}

// The engine player's work for one shown frame: decode, keep, and turn it into the
// texture's RGBA rows, bottom first.
void BM_EngineVideoFrame720p(benchmark::State& state) {
    if (Clip().empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    Quillane::Player::FfmpegVideoDecoder decoder(Clip());
    for (auto _ : state) {
        if (!decoder.Next()) {
            decoder.Rewind();
            decoder.Next();
        }
        decoder.Keep();
        benchmark::DoNotOptimize(decoder.ConvertKept().data());
    }
}
BENCHMARK(BM_EngineVideoFrame720p)->Unit(benchmark::kMillisecond);

}  // namespace
