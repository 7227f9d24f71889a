#pragma once

#include "tools/server/DramaFolder.h"
#include "tools/server/StoredFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Server {

// The dramas the server serves. Their files are stored under "<drama id>/<path>".
class DramaLibrary {
public:
    // Throws std::runtime_error for a folder that does not load, or two dramas sharing a
    // drama id, a package or a language id.
    explicit DramaLibrary(const std::vector<std::filesystem::path>& folders);

    const std::vector<DramaFolder>& Dramas() const { return dramas_; }
    const DramaFolder* ByPackage(const std::string& package) const;
    const DramaFolder* ById(std::int32_t dramaId) const;
    // The drama that has the language, and the language.
    const DramaFolder* ByLanguage(std::int32_t languageId) const;
    static const DramaDescription::Language* Language(const DramaFolder& drama, std::int32_t languageId);

    // Storage path of a drama's file, and the file a storage path names.
    static std::string StoragePath(const DramaFolder& drama, const std::string& path);
    std::optional<StoredFile> Find(const std::string& storagePath) const;

private:
    std::vector<DramaFolder> dramas_;
};

}  // namespace Quillane::Server
