#pragma once

#include <string>

namespace Quillane::Player {

// One row of the story's resource manifest.
struct AssetFileInfo {
    std::string name;           // resource name as the loaders ask for it
    std::string md5;            // hex MD5 of the content; also the cache file's name
    std::string url;            // where the file is downloaded from
    std::string encryptionKey;  // the storage's customer key; empty for a plain file
    bool encryptLocal = false;  // keep the cached copy enciphered
    int sizeKb = 0;             // for progress and the free-space check
};

}  // namespace Quillane::Player
