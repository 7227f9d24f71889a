#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "resources/providers/ResProvider.h"

namespace Quillane::Player {

// Reads resources from a local folder; every load completes inside the call. Names that
// would leave the folder (absolute, "..", or through a symbolic link to a file or folder
// outside it) are treated as missing.
class FileResProvider : public ResProvider {
public:
    explicit FileResProvider(std::filesystem::path basePath);

    const std::filesystem::path& BasePath() const { return basePath_; }

    // The file's path when it exists, else none; always true.
    bool TryGetUrl(const std::string& name, std::optional<std::string>& url) override;
    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override;
    // Every file below the folder joined with subPath, depth first, a folder's files
    // before its sub-folders, each with the folder's path cut off (so it starts with the
    // separator). A missing folder or a subPath outside the folder gives none and false.
    bool ListImplementation(const std::string& subPath, const ListCallback& onReady) override;

private:
    // The real path of the file of name once every link is followed, when it is a regular
    // file inside the folder's own real path.
    std::optional<std::filesystem::path> Resolve(const std::string& name) const;

    std::filesystem::path basePath_;
};

}  // namespace Quillane::Player
