#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quillane::Server {

// A file the storage route serves, with the customer key its GET must carry (empty: none):
// read from its path, or held in memory when content is set.
struct StoredFile {
    std::filesystem::path path;
    std::string key;
    std::optional<std::string> content;
};

// Finds the file of a storage path already checked to be relative and free of "..".
using StorageLookup = std::function<std::optional<StoredFile>(const std::string& relativePath)>;

}  // namespace Quillane::Server
