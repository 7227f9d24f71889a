#include "host/WritableFolder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Quillane::Host {

std::optional<std::string> PrepareWritableFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) return failure.message();
    if (!std::filesystem::is_directory(folder, failure)) return "not a folder";
    // A real file, as a save makes one: a folder's mode bits alone do not tell (root, ACLs,
    // a read-only mount).
    const std::filesystem::path probe = folder / ".quillane-write-check";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0 && errno != EEXIST) return std::strerror(errno);
    if (file >= 0) ::close(file);
    // A check file left by a run that was killed: removing it tells as much.
    std::filesystem::remove(probe, failure);
    if (failure) return failure.message();
    return std::nullopt;
}

}  // namespace Quillane::Host
