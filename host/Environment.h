#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {

// Reads one environment variable; nothing when it is unset. Code that depends on the
// environment takes one of these, so a test can hand it a table instead.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

}  // namespace Quillane::Host
