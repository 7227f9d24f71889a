#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillane::Player {

// The file-system side of the asset cache. Nothing here throws; failures give none or false.
class CacheFolder {
public:
    // Creates the folder if needed and replaces path with bytes. Not flushed to the disk: a
    // copy lost to a crash fails its MD5 check and is fetched again.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // path is folder or lies below it, compared component by component after making both
    // absolute and lexically normal ("cache10" is not inside "cache1").
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
    // The entries of the folder that are not folders; none when it can not be listed.
    static std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder);
    // Every file below root by its name without extension (a later one replaces an
    // earlier one), leaving out the folder skip and everything in it. Links to folders are
    // not followed; a folder that can not be read is passed over.
    static std::map<std::string, std::filesystem::path> FilesByStem(const std::filesystem::path& root,
                                                                    const std::filesystem::path& skip);
};

}  // namespace Quillane::Player
