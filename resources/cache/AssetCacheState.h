#pragma once

#include "resources/cache/AssetFileInfo.h"
#include "resources/providers/ResProvider.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quillane::Player {

// What an asset cache knows, fixed at construction and shared with the downloads it
// started, so that a short-lived cache may go while its loads are still in flight.
class AssetCacheState : public std::enable_shared_from_this<AssetCacheState> {
public:
    bool loadFromWeb = false;
    std::optional<std::filesystem::path> localCachePath;
    std::optional<std::filesystem::path> localCacheRoot;
    std::map<std::string, AssetFileInfo> files;  // by normalised name

    // "\" becomes "/", then ASCII lower case.
    static std::string NormalizeName(std::string name);
    // The MD5, with ".mp4" for a row whose name ends in exactly ".mp4".
    static std::string CacheFileName(const AssetFileInfo& info);

    const AssetFileInfo* Find(const std::string& name) const;
    std::optional<std::filesystem::path> CachePath(const AssetFileInfo& info) const;
    // The cached copy's plain content when it is there, deciphers and has the manifest's
    // MD5; anything else counts as not cached.
    std::optional<ResProvider::Bytes> ReadCached(const AssetFileInfo& info) const;
    bool NotCached(const AssetFileInfo& info) const { return !ReadCached(info); }

    // The cached copy, else a download when allowed (stored in the folder when there is
    // one); onLoaded gets the plain content or none.
    void Load(const AssetFileInfo& info, bool allowDownload, ResProvider::BytesCallback onLoaded) const;
    // Stores content at the info's cache path, enciphered first when asked; errors only
    // leave the file uncached.
    void Store(const AssetFileInfo& info, const ResProvider::Bytes& content, bool encipher) const;

    std::int64_t FreeSpaceMb() const;
    // max(0, reserve) + the needed megabytes, rounded up, is at least the free space.
    bool IsOutOfSpace(std::int64_t totalKb, int preserveExtraSpaceMb) const;

private:
    static bool Enciphered(const AssetFileInfo& info) {
        return info.encryptLocal && !info.encryptionKey.empty();
    }
};

}  // namespace Quillane::Player
