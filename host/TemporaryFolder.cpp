/*
 * Makes a uniquely named folder and ties its removal to one owning object. An empty path_ means
 * that nothing is owned, and Remove then does nothing.
 */
#include "host/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace Quillane::Host {

std::optional<TemporaryFolder> TemporaryFolder::Make(const std::string& prefix, std::string& error) {
    std::error_code failure;
    const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        error = "no temporary folder: " + failure.message();
        return std::nullopt;
    }
    // mkdtemp replaces the six X with random letters and digits.
    const std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the final name into its argument, so it gets a mutable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryFolder(std::filesystem::path(name.data()));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path has an unspecified value; uncleared, it could make other's destructor
    // delete the folder this object now owns.
    other.path_.clear();
}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder&& other) noexcept {
    if (this != &other) {
        // The folder held so far goes first, since its path is about to be overwritten.
        Remove();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

TemporaryFolder::~TemporaryFolder() {
    Remove();
}

void TemporaryFolder::Remove() {
    if (path_.empty()) return;
    // With an error_code a failed removal does not throw, which would end the process from a
    // destructor or noexcept move.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
}

}  // namespace Quillane::Host
