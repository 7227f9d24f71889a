#include "resources/providers/FileResProvider.h"

#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "resources/FileBytes.h"
#include "resources/providers/RelativeName.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;

// Files first, then sub-folders; symbolic links to folders are not followed, so a link
// cycle can not make the walk endless.
void Walk(const fs::path& folder, std::size_t rootLength, std::vector<std::string>& out) {
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError) continue;
        if (fs::is_directory(status)) {
            folders.push_back(it->path());
        } else {
            out.push_back(it->path().string().substr(rootLength));
        }
    }
    for (const fs::path& sub : folders) Walk(sub, rootLength, out);
}

}  // namespace

FileResProvider::FileResProvider(std::filesystem::path basePath) : basePath_(std::move(basePath)) {}

bool FileResProvider::TryGetUrl(const std::string& name, std::optional<std::string>& url) {
    url.reset();
    if (!RelativeName::StaysInside(name)) return true;
    const fs::path path = basePath_ / name;
    std::error_code error;
    if (fs::is_regular_file(path, error) && !error) url = path.string();
    return true;
}

void FileResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    std::optional<std::string> path;
    TryGetUrl(name, path);
    std::optional<Bytes> bytes;
    if (path) bytes = FileBytes::Read(*path, std::numeric_limits<std::uintmax_t>::max());
    if (onLoaded) onLoaded(std::move(bytes));
}

bool FileResProvider::ListImplementation(const std::string& subPath, const ListCallback& onReady) {
    std::error_code error;
    const fs::path root = subPath.empty() ? basePath_ : basePath_ / subPath;
    if (!RelativeName::StaysInside(subPath) || !fs::is_directory(root, error) || error) {
        if (onReady) onReady(std::nullopt);
        return false;
    }
    std::vector<std::string> names;
    Walk(root, root.string().size(), names);
    if (onReady) onReady(std::move(names));
    return true;
}

}  // namespace Quillane::Player
