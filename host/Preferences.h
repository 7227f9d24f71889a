#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {

// The per-install key-value store (string keys, string values) in one file of the caller's
// choosing. The file is a JSON object of strings. Save writes a temporary file next to it,
// flushes it to disk, then renames it over the old one, so a crash leaves either the old or
// the new file, never a torn one. The file is readable by its owner only: it holds secrets.
//
// A file that is missing reads as empty; one that is unreadable, too large or not an object
// of strings reads as empty too, with a warning, and is replaced at the next Save.
class Preferences {
public:
    // Files larger than this are not preferences of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    explicit Preferences(std::filesystem::path file);

    // The preferences the program opened into the current context (Context::Set); throws
    // std::logic_error when none were.
    static Preferences& Current();

    bool HasKey(std::string_view key) const;
    // The stored value, or fallback when the key is absent.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. False, logged, when it could not be written; the file
    // on disk is then left as it was.
    bool Save() const;

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Quillane::Host
