#include "resources/userdata/UserDataStore.h"

#include <system_error>
#include <utility>

#include "host/Files.h"
#include "resources/TextDecoder.h"
#include "resources/providers/RelativeName.h"
#include "resources/userdata/UserDataContainer.h"

namespace Quillane::Player {

namespace fs = std::filesystem;

UserDataStore::UserDataStore(fs::path persistentDataPath) : root_(std::move(persistentDataPath) / "usrdata") {
    // A save killed between writing its temporary and renaming it leaves the temporary
    // behind; the file it was meant to replace (or its backup) is still whole.
    Host::Files::RemoveTemporaries(root_);
}

fs::path UserDataStore::RootPath() const {
    return root_;
}

bool UserDataStore::IsValidName(std::string_view name) {
    return !name.empty() && name.find('\\') == std::string_view::npos && RelativeName::StaysInside(name);
}

fs::path UserDataStore::PathOf(std::string_view name) const {
    return root_ / fs::path(name);
}

fs::path UserDataStore::BackupOf(const fs::path& path) {
    fs::path backup = path;
    backup += ".backup";
    return backup;
}

bool UserDataStore::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    return Save(name, bytes, true);
}

bool UserDataStore::WriteText(std::string_view name, std::string_view text) {
    return Save(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, true);
}

std::optional<std::vector<std::uint8_t>> UserDataStore::Read(std::string_view name) const {
    return ReadFile(name, true);
}

std::optional<std::string> UserDataStore::ReadText(std::string_view name) const {
    std::optional<std::vector<std::uint8_t>> bytes = Read(name);
    if (!bytes) return std::nullopt;
    return TextDecoder::Utf8(*bytes);
}

bool UserDataStore::Delete(std::string_view name) {
    if (!IsValidName(name)) return false;
    const fs::path path = PathOf(name);
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(BackupOf(path), ignored);
    return true;
}

std::optional<std::vector<std::uint8_t>> UserDataStore::ReadContainer(const fs::path& path) {
    std::optional<std::vector<std::uint8_t>> container =
        Host::Files::Read(path, UserDataContainer::MaxContainerLength());
    if (!container) return std::nullopt;
    return UserDataContainer::Unpack(*container);
}

std::optional<std::vector<std::uint8_t>> UserDataStore::ReadFile(std::string_view name,
                                                                 bool tryBackup) const {
    if (!IsValidName(name)) return std::nullopt;
    const fs::path path = PathOf(name);
    if (std::optional<std::vector<std::uint8_t>> plain = ReadContainer(path)) return plain;
    if (!tryBackup) return std::nullopt;
    return ReadContainer(BackupOf(path));
}

// The backup always holds the last version that read back valid before the latest
// write. The new container goes to a flushed temporary file renamed over the main one,
// and the rotation is a rename over the old backup, so at every moment at least one of
// the two files holds a valid version.
bool UserDataStore::Save(std::string_view name, std::span<const std::uint8_t> bytes, bool keepBackup) {
    if (!IsValidName(name)) return false;
    const fs::path path = PathOf(name);
    if (!Host::Files::CreateFolder(path.parent_path())) return false;
    if (keepBackup && ReadFile(name, false) && !Host::Files::Rename(path, BackupOf(path))) return false;
    return Host::Files::WriteReplacing(path, UserDataContainer::Pack(bytes), Host::Files::kPrivate).ok;
}

}  // namespace Quillane::Player
