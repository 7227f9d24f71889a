/*
 * Reads and replaces whole files through POSIX descriptors, which a small scope guard closes on
 * every return path. A write goes to a temporary sibling first and reaches the target only through
 * a rename, after which the folder is flushed as well. The name pattern of those siblings is
 * shared by the writer and the clean-up walk, so both must change together.
 */
#include "resources/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillane::Player {
namespace {

constexpr std::string_view temporaryMark = ".tmp-";
constexpr std::size_t temporaryLetters = 6;  // mkstemp's XXXXXX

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
    // Forgets the descriptor before closing it, so the destructor can not close the number a
    // second time. The result matters because close may report a delayed write error.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> FileBytes::Read(const std::filesystem::path& path,
                                                         std::uintmax_t maxSize) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    struct stat info {};
    // The checks query the open descriptor, not the path, so they describe the very file that is
    // read below. A size equal to maxSize still passes.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // One read may return fewer bytes than asked, and a signal may interrupt it; neither counts as
    // a failure.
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

bool FileBytes::WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // mkstemp never opens an existing file, so the temporary can not clobber a neighbour.
    std::string pattern = path.string() + std::string(temporaryMark) + std::string(temporaryLetters, 'X');
    Descriptor file(::mkstemp(pattern.data()));
    if (file.Get() < 0) return false;
    // mkstemp has replaced the X letters in pattern by now, so this is the real name.
    const std::filesystem::path temporary = pattern;
    bool written = ::fchmod(file.Get(), 0600) == 0;
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t put = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    // The data must be on the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    written = written && ::fsync(file.Get()) == 0;
    // Close stands first so that it runs even when an earlier step has failed.
    written = file.Close() && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool FileBytes::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolder(to.parent_path());
    return true;
}

bool FileBytes::IsTemporaryName(std::string_view name) {
    // At least one character must precede the mark: "a.tmp-AbC123" has 12 and goes on,
    // ".tmp-AbC123" has 11 and is refused.
    if (name.size() <= temporaryMark.size() + temporaryLetters) return false;
    const std::string_view letters = name.substr(name.size() - temporaryLetters);
    const std::string_view mark =
        name.substr(name.size() - temporaryLetters - temporaryMark.size(), temporaryMark.size());
    return mark == temporaryMark && std::all_of(letters.begin(), letters.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

void FileBytes::RemoveTemporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        // is_regular_file follows links, hence the separate link test. Errors here go to
        // statusError, so one unreadable entry does not end the walk.
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        if (IsTemporaryName(it->path().filename().string())) fs::remove(it->path(), statusError);
    }
}

void FileBytes::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current directory.
    Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

}  // namespace Quillane::Player
