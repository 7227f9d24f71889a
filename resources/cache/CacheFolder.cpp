/*
 * Keeps no state between calls: each method works from its arguments and asks the disk afresh.
 * FilesByStem passes every folder it takes up through IsInside before opening it, and IsInside
 * compares the lists that Components builds. File-system errors are caught in local error codes,
 * where ListFiles gives up the whole listing and FilesByStem goes on with what it has.
 */
#include "resources/cache/CacheFolder.h"

#include <system_error>

#include "host/Files.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Components(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error) full = path;
    std::vector<fs::path> parts;
    for (const fs::path& part : full.lexically_normal()) {
        // A path ending in a separator yields an empty last component; dropping it makes "cache/"
        // and "cache" compare equal.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace

bool CacheFolder::Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The folder has to exist before the write, and when it can't be created the write isn't
    // tried.
    return Host::Files::CreateFolder(path.parent_path()) &&
           Host::Files::WriteReplacing(path, bytes, Host::Files::kPrivate, Host::Files::Sync::None).ok;
}

// Purely textual: symbolic links are not resolved, so two routes to one folder count as different.
bool CacheFolder::IsInside(const fs::path& path, const fs::path& folder) {
    const std::vector<fs::path> inner = Components(path);
    const std::vector<fs::path> outer = Components(folder);
    // Also keeps inner[i] in range below.
    if (outer.size() > inner.size()) return false;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        if (inner[i] != outer[i]) return false;
    }
    // Equal paths end up here too, so a folder is inside itself.
    return true;
}

std::optional<std::vector<fs::path>> CacheFolder::ListFiles(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return std::nullopt;
    std::vector<fs::path> files;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return std::nullopt;
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        // The status is that of the link itself, so a link to a folder is listed like a file.
        if (!statusError && !fs::is_directory(status)) files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator and stops the loop as if the
    // folder were done; this check tells the two apart.
    if (error) return std::nullopt;
    return files;
}

std::map<std::string, fs::path> CacheFolder::FilesByStem(const fs::path& root, const fs::path& skip) {
    std::map<std::string, fs::path> files;
    // A work list rather than recursion, so a deep tree can not exhaust the stack.
    std::vector<fs::path> folders{root};
    while (!folders.empty()) {
        const fs::path folder = std::move(folders.back());
        folders.pop_back();
        if (IsInside(folder, skip)) continue;
        std::error_code error;
        std::vector<fs::path> below;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code statusError;
            const fs::file_status status = it->symlink_status(statusError);
            if (statusError) continue;
            if (fs::is_directory(status)) {
                // Folders are taken from the back of the work list, so these are added reversed:
                // for A and B the list ends B, A, and A is visited first.
                below.push_back(it->path());
            } else {
                // Only the last extension goes: "x.png" and "x.txt" share the key "x", while
                // "a.tar.gz" becomes "a.tar".
                files[it->path().stem().string()] = it->path();
            }
        }
        // Visited in the order they were listed.
        folders.insert(folders.end(), below.rbegin(), below.rend());
    }
    return files;
}

}  // namespace Quillane::Player
