#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// The program's one way to read and write whole files. Nothing here throws; failures give
// none or false.
//
// A write goes to a fresh temporary file in the target's folder, gets its mode, and is
// renamed over the target, so readers see the old file or the new one, never a torn one.
// With Sync::FileAndFolder the file and then its folder are flushed to the disk, so a crash
// right after the write still finds the new file.
class Files {
public:
    enum class Sync {
        FileAndFolder,
        // For files that can be made again (cache copies checked by their MD5, frame dumps):
        // the rename still never shows a torn file, but a crash may lose the new one.
        None,
    };

    // Readable and writable by the owner alone: secrets, saves, caches.
    static constexpr std::filesystem::perms kPrivate =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // Also readable by everyone: what the user asked to have written (packed stories, pictures).
    static constexpr std::filesystem::perms kShared =
        kPrivate | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

    // How a write ended: ok, or the step that failed with the system's reason.
    struct WriteResult {
        bool ok = false;
        std::string failure;
        explicit operator bool() const { return ok; }
    };

    // The bytes of a regular file, or none when it is missing, unreadable or larger than
    // maxSize.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                         std::uintmax_t maxSize);
    // Replaces path with bytes as described above; the folder must exist. On failure the
    // target is as it was and no temporary file is left.
    static WriteResult WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                      std::filesystem::perms mode, Sync sync = Sync::FileAndFolder);
    static WriteResult WriteReplacing(const std::filesystem::path& path, std::string_view text,
                                      std::filesystem::perms mode, Sync sync = Sync::FileAndFolder);
    // Renames a file over another and flushes the folder, so the rename survives a crash.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Creates the folder and every missing folder above it; true when it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& folder);
    // Free megabytes of the file system holding the folder, or none.
    static std::optional<std::int64_t> FreeSpaceMb(const std::filesystem::path& folder);

    // Temporary files are named after their target: its name, kTemporarySuffix and six random
    // letters or digits ("save.dat.tmp-a1B2c3"), so a temporary a crash left behind can be told.
    static constexpr std::string_view kTemporarySuffix = ".tmp-";
    static std::string TemporaryPattern(std::string_view fileName);
    static bool IsTemporaryName(std::string_view fileName);
    // Removes every such temporary below folder; links are not followed and nothing else is
    // touched.
    static void RemoveTemporaries(const std::filesystem::path& folder);
};

}  // namespace Quillane::Host
