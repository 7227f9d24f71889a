#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Quillane::Player {

// Whole-file reads and crash-safe whole-file writes; no exceptions, failures give none
// or false.
class FileBytes {
public:
    // The bytes of a regular file, or none when it is missing, unreadable or larger than
    // maxSize.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                         std::uintmax_t maxSize);
    // Writes a fresh file next to the target, flushes it to the disk and renames it over
    // the target, so a crash leaves either the old or the new file, never a torn one.
    static bool WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Renames a file over another and makes the rename durable.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Whether a file name is one of WriteReplacing's temporaries ("<target>.tmp-" and six
    // letters or digits).
    static bool IsTemporaryName(std::string_view name);
    // Removes every such temporary below folder (a write killed before its rename leaves
    // one); links are not followed and nothing else is touched.
    static void RemoveTemporaries(const std::filesystem::path& folder);

private:
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace Quillane::Player
