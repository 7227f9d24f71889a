#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player {

// The app's own small files (saves, settings, the backlog, queued analytics) in the
// "usrdata" folder of the persistent-data folder. Each file is a container that detects
// damage; before a valid file is replaced it becomes the ".backup" copy, and reading
// falls back to that copy. Names are relative to the folder and may hold sub-folders;
// names that would leave it are refused. Nothing here raises: failures are false or none.
class UserDataStore {
public:
    // Opening the store removes the temporaries that writes killed halfway left in it.
    explicit UserDataStore(std::filesystem::path persistentDataPath);

    std::filesystem::path RootPath() const;

    bool Write(std::string_view name, std::span<const std::uint8_t> bytes);
    bool WriteText(std::string_view name, std::string_view text);
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // Removes the file and its backup where they exist; false only for a refused name.
    bool Delete(std::string_view name);

    // Empty, absolute, with a ".." segment, a backslash or a NUL: refused.
    static bool IsValidName(std::string_view name);

private:
    std::filesystem::path PathOf(std::string_view name) const;
    static std::filesystem::path BackupOf(const std::filesystem::path& path);
    bool Save(std::string_view name, std::span<const std::uint8_t> bytes, bool keepBackup);
    std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view name, bool tryBackup) const;
    static std::optional<std::vector<std::uint8_t>> ReadContainer(const std::filesystem::path& path);

    std::filesystem::path root_;
};

}  // namespace Quillane::Player
