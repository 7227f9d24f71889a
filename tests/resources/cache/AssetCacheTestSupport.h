#pragma once

#include "host/Host.h"
#include "host/Md5.h"
#include "host/ScopedContext.h"
#include "resources/cache/AssetCache.h"
#include "tests/resources/StorageScript.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Testing {

using Bytes = Player::ResProvider::Bytes;

inline Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

inline std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A scripted storage, a host whose frames poll the transport, and a temporary folder for
// the caches.
class AssetCacheFixture : public ::testing::Test {
protected:
    // A manifest row for content served at the storage path (not put there yet).
    Player::AssetFileInfo Row(const std::string& name, const std::string& content, const std::string& path,
                              int sizeKb = 1) const {
        Player::AssetFileInfo info;
        info.name = name;
        info.md5 = Host::Md5::Hex(BytesOf(content));
        info.url = storage.Url(path);
        info.sizeKb = sizeKb;
        return info;
    }

    // A row whose content is also served.
    Player::AssetFileInfo Served(const std::string& name, const std::string& content, int sizeKb = 1) {
        storage.Put(name, {content, {}, 0});
        return Row(name, content, name, sizeKb);
    }

    // Loads through the cache and runs frames until the one callback came.
    std::optional<Bytes> Load(Player::ResProvider& provider, const std::string& name) {
        int calls = 0;
        std::optional<Bytes> result;
        provider.LoadDataImplementation(name, [&](std::optional<Bytes> bytes) {
            ++calls;
            result = std::move(bytes);
        });
        EXPECT_TRUE(RunFramesUntil(host, [&] { return calls > 0; }));
        host.RunFrames(2);
        EXPECT_EQ(calls, 1);
        return result;
    }

    std::filesystem::path CacheDir() const { return temp.Path() / "cache"; }

    // Declared first: the transport's open connections must close before the server stops.
    StorageScript storage;
    TempDir temp;
    Host::ScopedContext context;
    Host::Host host;
};

}  // namespace Quillane::Testing
