/*
 * Turns a video held in memory into a playable file named after the MD5 of its content, so equal
 * bytes share one file. Ensure hashes the bytes, returns an existing file only if its content
 * still hashes to its own name, and otherwise creates the folder and writes the file anew. Nothing
 * is remembered between calls except what lies in the folder.
 */
#include "media/VideoCacheFile.h"

#include "host/AppPaths.h"
#include "host/Files.h"
#include "host/Md5.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quillane::Player {
std::string VideoCacheFile::Md5Hex(std::span<const std::uint8_t> bytes) {
    return Host::Md5::Hex(bytes);
}

std::vector<std::uint8_t> VideoCacheFile::Read(const std::filesystem::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes =
        Host::Files::Read(path, std::numeric_limits<std::uintmax_t>::max());
    // There is no fallback here, unlike in Ensure, where a failed read only means that the file
    // has to be written.
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

std::filesystem::path VideoCacheFile::Ensure(const std::filesystem::path& folder,
                                             std::span<const std::uint8_t> bytes) {
    const std::string hex = Md5Hex(bytes);
    const std::filesystem::path target = folder / (hex + ".mp4");
    const std::optional<std::vector<std::uint8_t>> cached =
        Host::Files::Read(target, std::numeric_limits<std::uintmax_t>::max());
    // The name alone proves nothing about the content: a cut or altered copy hashes differently
    // and is replaced below.
    if (cached && Md5Hex(*cached) == hex) return target;
    if (!Host::Files::CreateFolder(folder)) throw std::runtime_error("cannot create " + folder.string());
    // The copy is checked by its MD5 before every reuse, so it needs no flush to the disk.
    const Host::Files::WriteResult written =
        Host::Files::WriteReplacing(target, bytes, Host::Files::kPrivate, Host::Files::Sync::None);
    if (!written) throw std::runtime_error("cannot write " + target.string() + ": " + written.failure);
    return target;
}

std::filesystem::path VideoCacheFile::DefaultFolder() {
    try {
        return Host::AppPaths::FromEnvironment().cacheFolder / "temp";
    } catch (const std::runtime_error&) {
        // Reached when the app's folders cannot be worked out from the environment.
        return std::filesystem::temp_directory_path() / Host::AppPaths::kSubfolder;
    }
}

}  // namespace Quillane::Player
