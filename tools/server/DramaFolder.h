#pragma once

#include "tools/server/DramaDescription.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Server {

// A drama as the server serves it from its folder: the description "server.json", the
// text tables, and every file it names with its MD5, plus the manifest made from them.
class DramaFolder {
public:
    struct File {
        std::string path;  // relative to the folder, also its name in the manifest
        std::string md5;
        std::uintmax_t size = 0;
    };
    using TextTable = std::vector<std::pair<std::string, std::string>>;

    // Reads and checks the folder; throws std::runtime_error saying what is missing or wrong.
    static DramaFolder Load(const std::filesystem::path& folder);

    const DramaDescription& Description() const { return description_; }
    const std::filesystem::path& Folder() const { return folder_; }
    const std::vector<File>& Files() const { return files_; }
    const File* FindPath(const std::string& path) const;
    const File* FindHash(const std::string& md5) const;
    // The manifest document and its MD5, served under ManifestPath().
    const std::string& Manifest() const { return manifest_; }
    const std::string& ManifestHash() const { return manifestHash_; }
    static constexpr const char* ManifestPath() { return "manifest.xml"; }
    // The text table of a language of this drama; null for another id.
    const TextTable* Texts(std::int32_t languageId) const;
    // The episode's 1-based position; 0 for an id the drama does not have.
    std::int32_t EpisodeNumber(std::int32_t episodeId) const;

private:
    std::filesystem::path folder_;
    DramaDescription description_;
    std::vector<File> files_;
    std::string manifest_;
    std::string manifestHash_;
    std::map<std::int32_t, TextTable> texts_;
};

}  // namespace Quillane::Server
