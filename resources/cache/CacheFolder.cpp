#include "resources/cache/CacheFolder.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Components(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error) full = path;
    std::vector<fs::path> parts;
    for (const fs::path& part : full.lexically_normal()) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

bool CacheFolder::Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    const fs::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool CacheFolder::IsInside(const fs::path& path, const fs::path& folder) {
    const std::vector<fs::path> inner = Components(path);
    const std::vector<fs::path> outer = Components(folder);
    if (outer.size() > inner.size()) return false;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        if (inner[i] != outer[i]) return false;
    }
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
        if (!statusError && !fs::is_directory(status)) files.push_back(it->path());
    }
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
                below.push_back(it->path());
            } else {
                files[it->path().stem().string()] = it->path();
            }
        }
        // Visited in the order they were listed.
        folders.insert(folders.end(), below.rbegin(), below.rend());
    }
    return files;
}

std::optional<std::int64_t> CacheFolder::FreeSpaceMb(const fs::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    const unsigned long long bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return static_cast<std::int64_t>(bytes / (1024ull * 1024ull));
}

}  // namespace Quillane::Player
