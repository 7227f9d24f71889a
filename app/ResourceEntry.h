#pragma once

#include "resources/cache/AssetFileInfo.h"

#include <cstdint>
#include <string>

namespace Quillane::Player::DramaApp {

// One downloadable file of the story: its asset name and hash, and where the server keeps it.
struct ResourceEntry {
    std::string name;
    std::string hash;
    std::string url;
    std::string key;  // the storage's key for the file, handed to the asset cache
    std::int32_t size = 0;

    AssetFileInfo ToAssetFileInfo() const {
        AssetFileInfo info;
        info.name = name;
        info.md5 = hash;
        info.url = url;
        info.encryptionKey = key;
        info.sizeKb = size;
        return info;
    }

    friend bool operator==(const ResourceEntry&, const ResourceEntry&) = default;
};

}  // namespace Quillane::Player::DramaApp
