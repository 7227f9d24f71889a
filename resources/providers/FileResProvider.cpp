#include "resources/providers/FileResProvider.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "host/Files.h"
#include "resources/providers/RelativeName.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;

// Whether the real path path lies within the real path root.
bool Within(const fs::path& root, const fs::path& path) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// Files first, then sub-folders; symbolic links to folders are not followed, so a link
// cycle can not make the walk endless, and a link that leads out of the folder (realRoot)
// is left out.
void Walk(const fs::path& folder, std::size_t rootLength, const fs::path& realRoot,
          std::vector<std::string>& out) {
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError) continue;
        if (fs::is_directory(status)) {
            folders.push_back(it->path());
            continue;
        }
        if (fs::is_symlink(status)) {
            const fs::path target = fs::canonical(it->path(), statusError);
            if (statusError || !Within(realRoot, target)) continue;
        }
        out.push_back(it->path().string().substr(rootLength));
    }
    for (const fs::path& sub : folders) Walk(sub, rootLength, realRoot, out);
}

}  // namespace

FileResProvider::FileResProvider(std::filesystem::path basePath) : basePath_(std::move(basePath)) {}

std::optional<fs::path> FileResProvider::Resolve(const std::string& name) const {
    if (!RelativeName::StaysInside(name)) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(basePath_, error);
    if (error) return std::nullopt;
    const fs::path path = fs::canonical(basePath_ / name, error);
    if (error || !Within(root, path) || !fs::is_regular_file(path, error) || error) return std::nullopt;
    return path;
}

bool FileResProvider::TryGetUrl(const std::string& name, std::optional<std::string>& url) {
    url.reset();
    if (Resolve(name)) url = (basePath_ / name).string();
    return true;
}

void FileResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    std::optional<Bytes> bytes;
    // The resolved path is read, so a link changed after the check is not followed.
    if (const std::optional<fs::path> path = Resolve(name)) {
        bytes = Host::Files::Read(*path, std::numeric_limits<std::uintmax_t>::max());
    }
    if (onLoaded) onLoaded(std::move(bytes));
}

bool FileResProvider::ListImplementation(const std::string& subPath, const ListCallback& onReady) {
    std::error_code error;
    const fs::path root = subPath.empty() ? basePath_ : basePath_ / subPath;
    if (!RelativeName::StaysInside(subPath) || !fs::is_directory(root, error) || error) {
        if (onReady) onReady(std::nullopt);
        return false;
    }
    const fs::path realRoot = fs::canonical(basePath_, error);
    if (error || !Within(realRoot, fs::canonical(root, error)) || error) {
        if (onReady) onReady(std::nullopt);
        return false;
    }
    std::vector<std::string> names;
    Walk(root, root.string().size(), realRoot, names);
    if (onReady) onReady(std::move(names));
    return true;
}

}  // namespace Quillane::Player
