/*
 * Turns a manifest row into content, first from the cache folder and then, if allowed, from the
 * web. ReadCached and Store mirror each other: both take the path from CachePath and the same pass
 * phrase and key, so what one writes the other can read. The row's MD5 both names the file and
 * proves its content. Load ties them together and stores a download before handing it on.
 */
#include "resources/cache/AssetCacheState.h"

#include "host/AsciiText.h"
#include "host/Files.h"
#include "host/Md5.h"
#include "resources/cache/AssetCacheSettings.h"
#include "resources/cache/AssetDownload.h"
#include "resources/cache/CacheCipher.h"
#include "resources/cache/CacheFolder.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

namespace Quillane::Player {

namespace fs = std::filesystem;

std::string AssetCacheState::NormalizeName(std::string name) {
    for (char& c : name) {
        c = c == '\\' ? '/' : Host::LowerAscii(c);
    }
    return name;
}

std::string AssetCacheState::CacheFileName(const AssetFileInfo& info) {
    // The extension is compared with case, on the row's own spelling: "a.mp4" gives the MD5 plus
    // ".mp4", "a.MP4" the bare MD5. CleanUp relies on getting the same name here as CachePath
    // does.
    return fs::path(info.name).extension() == ".mp4" ? info.md5 + ".mp4" : info.md5;
}

const AssetFileInfo* AssetCacheState::Find(const std::string& name) const {
    const auto found = files.find(NormalizeName(name));
    // The pointer leads into the map, so it is valid only as long as this state lives and the row
    // stays in place.
    return found == files.end() ? nullptr : &found->second;
}

std::optional<fs::path> AssetCacheState::CachePath(const AssetFileInfo& info) const {
    if (!localCachePath) return std::nullopt;
    return *localCachePath / CacheFileName(info);
}

std::optional<ResProvider::Bytes> AssetCacheState::ReadCached(const AssetFileInfo& info) const {
    const std::optional<fs::path> path = CachePath(info);
    if (!path) return std::nullopt;
    std::optional<ResProvider::Bytes> bytes =
        Host::Files::Read(*path, std::numeric_limits<std::uintmax_t>::max());
    if (!bytes) return std::nullopt;
    if (!Enciphered(info)) {
        if (!Host::Md5::SameHex(Host::Md5::Hex(*bytes), info.md5)) return std::nullopt;
        return bytes;
    }
    std::optional<ResProvider::Bytes> plain = CacheCipher::Decipher(
        *bytes, AssetCacheSettings::Current().passPhrase, info.encryptionKey, CipherStrength::Bits256);
    if (!plain) return std::nullopt;
    // The copy carries no length: the manifest's digest tells the content from the padding.
    const std::optional<std::size_t> length =
        Host::Md5::LengthMatching(*plain, info.md5, CacheCipher::BlockSize(CipherStrength::Bits256) - 1);
    if (!length) return std::nullopt;
    plain->resize(*length);
    return plain;
}

void AssetCacheState::Store(const AssetFileInfo& info, const ResProvider::Bytes& content,
                            bool encipher) const {
    const std::optional<fs::path> path = CachePath(info);
    if (!path) return;
    if (!encipher) {
        CacheFolder::Write(*path, content);
        return;
    }
    const std::optional<ResProvider::Bytes> enciphered = CacheCipher::Encipher(
        content, AssetCacheSettings::Current().passPhrase, info.encryptionKey, CipherStrength::Bits256);
    // When enciphering fails nothing is written; the content is not stored in plain instead.
    if (enciphered) CacheFolder::Write(*path, *enciphered);
}

void AssetCacheState::Load(const AssetFileInfo& info, bool allowDownload,
                           ResProvider::BytesCallback onLoaded) const {
    if (std::optional<ResProvider::Bytes> cached = ReadCached(info)) {
        if (onLoaded) onLoaded(std::move(cached));
        return;
    }
    if (!allowDownload) {
        if (onLoaded) onLoaded(std::nullopt);
        return;
    }
    // The callback may run after the caller has gone, so it owns the state and a copy of the row.
    // shared_from_this needs this object to be held by a shared_ptr already.
    AssetDownload::Start(info.url, AssetCacheSettings::Current().maxRetries, info.encryptionKey, info.md5,
                         [self = shared_from_this(), info,
                          onLoaded = std::move(onLoaded)](std::optional<ResProvider::Bytes> bytes) {
                             // Storing comes first because the next line moves the bytes away. It
                             // has no result to check: the caller gets the content even if no copy
                             // was written.
                             if (bytes) self->Store(info, *bytes, Enciphered(info));
                             if (onLoaded) onLoaded(std::move(bytes));
                         });
}

std::int64_t AssetCacheState::FreeSpaceMb() const {
    if (!localCachePath) return 0;
    const AssetCacheSettings& settings = AssetCacheSettings::Current();
    const std::optional<std::int64_t> free = settings.freeSpaceMb ? settings.freeSpaceMb(*localCachePath)
                                                                  : Host::Files::FreeSpaceMb(*localCachePath);
    return free.value_or(0);
}

bool AssetCacheState::IsOutOfSpace(std::int64_t totalKb, int preserveExtraSpaceMb) const {
    // Adding 1023 rounds up: 2049 KB need 3 MB, and with a reserve of 10 the answer is true at 13
    // MB free and false at 14. Equality counts as full, so without a folder, where the free space
    // is 0, even a total of 0 is out of space.
    return std::max(0, preserveExtraSpaceMb) + (totalKb + 1023) / 1024 >= FreeSpaceMb();
}

}  // namespace Quillane::Player
