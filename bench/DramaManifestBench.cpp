/*
 * Times parsing a large generated XML manifest and, separately, gathering the assets of one
 * already parsed. Both benchmarks use the same text, which is built on first use and then kept.
 * The first parses it anew in each iteration and reports throughput, while the second parses it
 * once before its loop.
 */
#include "net/manifest/DramaManifest.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Quillane::Player::DramaApp {
namespace {

// A manifest of 10 episodes of 8 chapters, 40 shared assets per episode and 25 per chapter,
// half of the shared ones repeated by the next episode: 2 400 asset entries, about 220 KB.
const std::string& LargeManifest() {
    static const std::string text = [] {
        std::string xml = "<manifest data=\"drama.tbsd\"><episodes>";
        for (int e = 0; e < 10; ++e) {
            xml += "<episode><assets>";
            for (int a = 0; a < 40; ++a) {
                // Each episode starts 20 numbers after the last but lists 40: episode 0 has 0 to
                // 39 and episode 1 has 20 to 59, so 20 to 39 appear in both. The hash begins with
                // the episode's digit, so bg/20.png comes with a different hash in each. Ten
                // episodes keep that to one digit.
                const int shared = e * 20 + a;
                xml += "<asset hash=\"" + std::to_string(e) + "0123456789abcdef0123456789abcde\" path=\"bg/" +
                       std::to_string(shared) + ".png\"/>";
            }
            xml += "</assets><chapters>";
            for (int c = 0; c < 8; ++c) {
                const std::string chapter = "ep" + std::to_string(e) + "/ch" + std::to_string(c);
                xml += "<chapter path=\"" + chapter + ".tbsd\" canvas=\"" + chapter + ".canvas\"><assets>";
                for (int a = 0; a < 25; ++a) {
                    // The path contains episode and chapter, as in ep3/ch2/v7.ogg, so these paths
                    // don't repeat, although the hash is the same throughout.
                    xml += "<asset hash=\"fedcba9876543210fedcba9876543210\" path=\"" + chapter + "/v" +
                           std::to_string(a) + ".ogg\"/>";
                }
                xml += "</assets><metrics><m k=\"route\" v=\"a\"/></metrics></chapter>";
            }
            xml += "</chapters></episode>";
        }
        return xml + "</episodes></manifest>";
    }();
    return text;
}

void BM_DramaManifestParse(benchmark::State& state) {
    const std::string& text = LargeManifest();
    for (auto _ : state) {
        std::optional<DramaManifest> manifest = DramaManifest::Parse(text);
        benchmark::DoNotOptimize(manifest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DramaManifestParse)->Unit(benchmark::kMicrosecond);

void BM_DramaManifestGetAssets(benchmark::State& state) {
    // The result is dereferenced directly, so LargeManifest must stay parseable when it is edited.
    const DramaManifest manifest = *DramaManifest::Parse(LargeManifest());
    for (auto _ : state) {
        std::vector<ManifestAsset> assets = manifest.GetAssets();
        benchmark::DoNotOptimize(assets);
    }
}
BENCHMARK(BM_DramaManifestGetAssets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player::DramaApp
