#include "host/Preferences.h"

#include "host/Context.h"
#include "host/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillane::Host {
namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Writes all of text to fd, riding out short writes and interrupted calls.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is durable only once the folder itself is flushed; a folder that cannot be
// opened for that (some file systems) still has the new file, so this is best effort.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Current() {
    Preferences* preferences = Context::Current().Find<Preferences>();
    if (preferences == nullptr) throw std::logic_error("No preferences file is open");
    return *preferences;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string key, std::string value) {
    values_[std::move(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void Preferences::DeleteAll() {
    values_.clear();
}

void Preferences::Load() {
    std::error_code error;
    const auto status = std::filesystem::status(file_, error);
    if (!std::filesystem::exists(status)) return;
    auto unusable = [&](const char* why) {
        values_.clear();
        Log::Warning("Preferences file " + file_.string() + " " + why + "; starting from empty preferences");
    };
    if (!std::filesystem::is_regular_file(status)) return unusable("is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) return unusable("cannot be read");
    if (size > kMaxFileBytes) return unusable("is too large");

    std::ifstream in(file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return unusable("cannot be read");
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return unusable("is corrupt");
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) return unusable("is corrupt");
        values_[key] = value.get<std::string>();
    }
}

bool Preferences::Save() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    // Values are UTF-8 text; a stray invalid byte is written as U+FFFD rather than losing the file.
    const std::string text = root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    auto fail = [&](const std::string& what, int error) {
        Log::Error("Preferences could not be saved to " + file_.string() + ": " + what + ": " +
                   ErrnoText(error));
        return false;
    };
    const std::filesystem::path folder =
        file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return fail("the folder cannot be created", folderError.value());

    std::string pattern = (folder / (file_.filename().string() + ".tmp.XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp makes the file with mode 0600 and a name nobody else holds.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail("no temporary file", errno);
    const std::string temporary(name.data());
    auto abandon = [&](const std::string& what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(what, error);
    };
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return abandon("mode not set");
    if (!WriteAll(fd, text)) return abandon("write failed");
    if (::fsync(fd) != 0) return abandon("flush failed");
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return fail("close failed", error);
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return fail("rename failed", error);
    }
    FlushFolder(folder);
    return true;
}

}  // namespace Quillane::Host
