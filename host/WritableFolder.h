#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillane::Host {

// Makes folder (and its parents) when missing and checks that a file can be written in it,
// so a run finds out before it starts, not at its first save. None when it can; else why
// not, in a few words.
std::optional<std::string> PrepareWritableFolder(const std::filesystem::path& folder);

}  // namespace Quillane::Host
