#include "host/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "host/AsciiText.h"

namespace Quillane::Host {
namespace {

namespace fs = std::filesystem;

// mkstemp's template: the six characters it replaces with random letters and digits.
constexpr std::string_view kMkstempTemplate = "XXXXXX";

// Closes a descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

Files::WriteResult Failed(std::string_view step, int error) {
    return {false, std::string(step) + ": " + std::error_code(error, std::generic_category()).message()};
}

// Rides out short writes and interrupted calls.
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

// A rename is durable only once the folder itself is flushed; a folder that cannot be
// opened for that (some file systems) still has the new file, so this is best effort.
void SyncFolder(const fs::path& folder) {
    Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Files::Read(const fs::path& path, std::uintmax_t maxSize) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;  // the file shrank while we read it
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

Files::WriteResult Files::WriteReplacing(const fs::path& path, std::span<const std::uint8_t> bytes,
                                         fs::perms mode, Sync sync) {
    const fs::path folder = path.parent_path();
    // mkstemp never opens an existing file, so the temporary can not clobber a neighbour.
    std::string pattern = (folder / TemporaryPattern(path.filename().string())).string();
    Descriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.Get() < 0) return Failed("no temporary file", errno);
    const std::string temporary = pattern;
    auto abandon = [&](std::string_view step, int error) {
        file.Close();
        ::unlink(temporary.c_str());
        return Failed(step, error);
    };
    if (::fchmod(file.Get(), static_cast<mode_t>(mode)) != 0) return abandon("mode not set", errno);
    if (!WriteAll(file.Get(), bytes)) return abandon("write failed", errno);
    if (sync == Sync::FileAndFolder && ::fsync(file.Get()) != 0) return abandon("flush failed", errno);
    if (!file.Close()) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed("close failed", error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed("rename failed", error);
    }
    if (sync == Sync::FileAndFolder) SyncFolder(folder);
    return {true, {}};
}

Files::WriteResult Files::WriteReplacing(const fs::path& path, std::string_view text, fs::perms mode,
                                         Sync sync) {
    return WriteReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, mode,
                          sync);
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolder(to.parent_path());
    return true;
}

bool Files::CreateFolder(const fs::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && fs::is_directory(folder, error);
}

std::optional<std::int64_t> Files::FreeSpaceMb(const fs::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    const unsigned long long bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return static_cast<std::int64_t>(bytes / (1024ull * 1024ull));
}

std::string Files::TemporaryPattern(std::string_view fileName) {
    std::string pattern(fileName);
    pattern += kTemporarySuffix;
    pattern += kMkstempTemplate;
    return pattern;
}

bool Files::IsTemporaryName(std::string_view fileName) {
    if (fileName.size() <= kTemporarySuffix.size() + kMkstempTemplate.size()) return false;
    const std::string_view random = fileName.substr(fileName.size() - kMkstempTemplate.size());
    const std::string_view suffix = fileName.substr(
        fileName.size() - kMkstempTemplate.size() - kTemporarySuffix.size(), kTemporarySuffix.size());
    return suffix == kTemporarySuffix &&
           std::all_of(random.begin(), random.end(), [](char c) { return IsAsciiLetterOrDigit(c); });
}

void Files::RemoveTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        if (IsTemporaryName(it->path().filename().string())) fs::remove(it->path(), statusError);
    }
}

}  // namespace Quillane::Host
