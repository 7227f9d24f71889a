/*
 * Loads the given drama folders once, at construction, and answers lookups over them by package,
 * drama id, language id or storage path. The constructor lets no two dramas share an identifier,
 * so each lookup can stop at its first match. Results are pointers into the library's own dramas
 * and last no longer than it does; null means there is no match. StoragePath and Find are the two
 * directions of one mapping.
 */
#include "tools/server/DramaLibrary.h"

#include <set>
#include <stdexcept>

namespace Quillane::Server {

DramaLibrary::DramaLibrary(const std::vector<std::filesystem::path>& folders) {
    // These sets span the whole loop, so a folder is compared with those loaded before it, and a
    // language id repeated inside one drama is caught too.
    std::set<std::int32_t> ids;
    std::set<std::string> packages;
    std::set<std::int32_t> languages;
    for (const std::filesystem::path& folder : folders) {
        DramaFolder drama = DramaFolder::Load(folder);
        const DramaDescription& description = drama.Description();
        if (!ids.insert(description.dramaId).second || !packages.insert(description.package).second)
            throw std::runtime_error(folder.string() + ": another drama has the same drama id or package");
        for (const DramaDescription::Language& language : description.languages) {
            if (!languages.insert(language.id).second)
                throw std::runtime_error(folder.string() + ": another drama has the language id " +
                                         std::to_string(language.id));
        }
        // The move comes last because description refers into drama. Folder order is kept, and it
        // matters: ProgressHandlers takes the start balance from the first drama.
        dramas_.push_back(std::move(drama));
    }
}

const DramaFolder* DramaLibrary::ByPackage(const std::string& package) const {
    for (const DramaFolder& drama : dramas_) {
        if (drama.Description().package == package) return &drama;
    }
    return nullptr;
}

const DramaFolder* DramaLibrary::ById(std::int32_t dramaId) const {
    for (const DramaFolder& drama : dramas_) {
        if (drama.Description().dramaId == dramaId) return &drama;
    }
    return nullptr;
}

const DramaFolder* DramaLibrary::ByLanguage(std::int32_t languageId) const {
    for (const DramaFolder& drama : dramas_) {
        if (Language(drama, languageId)) return &drama;
    }
    return nullptr;
}

const DramaDescription::Language* DramaLibrary::Language(const DramaFolder& drama, std::int32_t languageId) {
    for (const DramaDescription::Language& language : drama.Description().languages) {
        if (language.id == languageId) return &language;
    }
    return nullptr;
}

std::string DramaLibrary::StoragePath(const DramaFolder& drama, const std::string& path) {
    return std::to_string(drama.Description().dramaId) + "/" + path;
}

std::optional<StoredFile> DramaLibrary::Find(const std::string& storagePath) const {
    // Splitting at the first slash leaves the others to the path: "7/img/a.png" gives id "7" and
    // path "img/a.png".
    const std::size_t slash = storagePath.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string id = storagePath.substr(0, slash);
    const std::string path = storagePath.substr(slash + 1);
    for (const DramaFolder& drama : dramas_) {
        // Ids are compared as text, so "07" or "x" simply matches no drama and there is no number
        // parsing that could fail.
        if (std::to_string(drama.Description().dramaId) != id) continue;
        const std::string& key = drama.Description().storageKey;
        // The manifest exists only in memory, so its answer carries the content and an empty file
        // path; a file from the folder carries its path and empty content. This test comes first,
        // so the generated manifest wins over a listed file of the same name.
        if (path == DramaFolder::ManifestPath()) return StoredFile{{}, key, drama.Manifest()};
        // Only the files the drama names are served, never anything else of its folder.
        if (const DramaFolder::File* file = drama.FindPath(path))
            return StoredFile{drama.Folder() / file->path, key, {}};
    }
    return std::nullopt;
}

}  // namespace Quillane::Server
