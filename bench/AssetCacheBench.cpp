#include "host/Host.h"
#include "host/HttpService.h"
#include "host/Md5.h"
#include "host/ScopedContext.h"
#include "resources/cache/AssetCache.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Quillane::Host::Md5;
using Quillane::Player::AssetCache;
using Quillane::Player::AssetFileInfo;

constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 50 * 1024;

// 200 files of 50 KB served from memory on 127.0.0.1.
class Storage {
public:
    Storage() {
        std::mt19937 random(7);
        for (int i = 0; i < kFiles; ++i) {
            std::string body(kFileBytes, '\0');
            for (char& c : body) c = static_cast<char>(random());
            files_["f" + std::to_string(i)] = std::move(body);
        }
        // Set before binding, or every reply's body waits for a delayed acknowledgement.
        server_.set_tcp_nodelay(true);
        server_.Get("/files/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            const auto found = files_.find(req.matches[1].str());
            if (found == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("benchmark storage could not bind");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Storage() {
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/files/" + name;
    }
    const std::map<std::string, std::string>& Files() const { return files_; }

private:
    std::map<std::string, std::string> files_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

fs::path FreshFolder(const std::string& what) {
    const fs::path folder =
        fs::temp_directory_path() / ("quillane-bench-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A fresh cache downloads every file through the batch download, the frame loop running
// as fast as it can (the clock steps by hand).
double CacheSeconds(const Storage& storage, const fs::path& folder) {
    Quillane::Host::ScopedContext context;
    Quillane::Host::Host host;
    std::vector<AssetFileInfo> rows;
    std::vector<std::string> names;
    for (const auto& [name, body] : storage.Files()) {
        AssetFileInfo info;
        info.name = name;
        info.md5 = Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        info.url = storage.Url(name);
        info.sizeKb = static_cast<int>(body.size() / 1024);
        rows.push_back(info);
        names.push_back(name);
    }
    fs::remove_all(folder);
    const auto start = std::chrono::steady_clock::now();
    AssetCache cache(rows, true, folder.string(), std::nullopt);
    bool done = false;
    bool failed = false;
    cache.Download(
        names, [&](int, int, bool outOfSpace, bool end) { done = end, failed = outOfSpace; }, 0);
    while (!done) host.RunFrame();
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    if (failed || cache.GetDownloadSizeKb(names) != 0)
        throw std::runtime_error("the cache did not get every file");
    return seconds;
}

// The same files with the curl program, eight at a time or one after the other.
double CurlSeconds(const Storage& storage, const fs::path& folder, bool parallel) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path config = folder / "curl.config";
    {
        std::ofstream out(config);
        for (const auto& [name, body] : storage.Files()) {
            out << "url = \"" << storage.Url(name) << "\"\noutput = \"" << (folder / name).string() << "\"\n";
        }
    }
    const std::string command = std::string("curl ") + (parallel ? "--parallel --parallel-max 8 " : "") +
                                "-s -K '" + config.string() + "' 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("curl failed");
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_AssetCacheDownload200VsCurl(benchmark::State& state) {
    const Storage storage;
    const fs::path cacheFolder = FreshFolder("cache");
    const fs::path curlFolder = FreshFolder("curl");
    double cacheTotal = 0;
    double curlTotal = 0;
    double serialTotal = 0;
    for (auto _ : state) {
        const double cache = CacheSeconds(storage, cacheFolder);
        const double curl = CurlSeconds(storage, curlFolder, true);
        serialTotal += CurlSeconds(storage, curlFolder, false);
        state.SetIterationTime(cache);
        cacheTotal += cache;
        curlTotal += curl;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cache_ms"] = 1000 * cacheTotal / n;
    state.counters["curl_ms"] = 1000 * curlTotal / n;
    // The per-request cost of a client fetching one file at a time, for comparison.
    state.counters["curl_serial_ms"] = 1000 * serialTotal / n;
    state.counters["ratio"] = cacheTotal / curlTotal;
    fs::remove_all(cacheFolder);
    fs::remove_all(curlFolder);
}
BENCHMARK(BM_AssetCacheDownload200VsCurl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
