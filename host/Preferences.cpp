/*
 * Holds string pairs in memory, filled from a JSON file once at construction. Setting and deleting
 * touch only the map, so changes reach the disk when Save is called and are lost otherwise. Load
 * either takes the whole file or leaves the map empty.
 */
#include "host/Preferences.h"

#include "host/Context.h"
#include "host/Files.h"
#include "host/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace Quillane::Host {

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
    // The map's std::less<> comparator lets find take a string_view without building a string.
    // Deleting an absent key does nothing.
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void Preferences::DeleteAll() {
    values_.clear();
}

void Preferences::Load() {
    std::error_code error;
    const auto status = std::filesystem::status(file_, error);
    // No warning here: a missing file is the normal state before the first Save.
    if (!std::filesystem::exists(status)) return;
    auto unusable = [&](const char* why) {
        // Needed because the loop below may already have stored some values when it meets a bad
        // one.
        values_.clear();
        Log::Warning("Preferences file " + file_.string() + " " + why + "; starting from empty preferences");
    };
    // Checked before opening, since reading something like a named pipe could block.
    if (!std::filesystem::is_regular_file(status)) return unusable("is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) return unusable("cannot be read");
    // Tested before the read, so an oversized file is not loaded into memory; exactly
    // kMaxFileBytes still passes.
    if (size > kMaxFileBytes) return unusable("is too large");

    const std::optional<std::vector<std::uint8_t>> text = Files::Read(file_, kMaxFileBytes);
    if (!text) return unusable("cannot be read");
    // The false turns parse exceptions off; malformed text gives a discarded value instead, tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return unusable("is corrupt");
    for (const auto& [key, value] : root.items()) {
        // One wrong type rejects the whole file: {"a": "x", "b": 1} stores a, then clears it again
        // at b.
        if (!value.is_string()) return unusable("is corrupt");
        values_[key] = value.get<std::string>();
    }
}

bool Preferences::Save() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    // Values are UTF-8 text; a stray invalid byte is written as U+FFFD rather than losing the file.
    const std::string text = root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // A bare file name has no parent path, so the working directory stands in.
    const std::filesystem::path folder =
        file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    // The file is written only once its folder is there; both kinds of failure end in the same log
    // line and result.
    Files::WriteResult written = Files::CreateFolder(folder)
                                     ? Files::WriteReplacing(file_, text, Files::kPrivate)
                                     : Files::WriteResult{false, "the folder cannot be created"};
    if (!written) Log::Error("Preferences could not be saved to " + file_.string() + ": " + written.failure);
    return written.ok;
}

}  // namespace Quillane::Host
