/*
 * Resolves the data and cache folders separately, each from its own variable first and from a
 * default under the home folder second. The home folder comes from HOME, or from the account
 * database once a default needs it. An unset, empty or relative variable counts as no value at
 * each of these steps.
 */
#include "host/AppPaths.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace Quillane::Host {
namespace {

std::optional<std::filesystem::path> AbsoluteValue(const Environment& environment, std::string_view name) {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry, and then leaves found null, so both
    // are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path home(found->pw_dir);
    if (!home.is_absolute()) return std::nullopt;
    return home;
}

}  // namespace

AppPaths AppPaths::FromEnvironment(const Environment& environment) {
    std::optional<std::filesystem::path> home = AbsoluteValue(environment, "HOME");
    auto base = [&](std::string_view variable, const char* underHome) {
        if (std::optional<std::filesystem::path> value = AbsoluteValue(environment, variable)) return *value;
        // Stored in home, so the second folder reuses the lookup. With both XDG values absolute
        // this is not reached, and a missing home does not throw.
        if (!home) home = AccountHome();
        if (!home) throw std::runtime_error("No home folder: set HOME or the XDG folders");
        return *home / underHome;
    };
    AppPaths paths;
    paths.dataFolder = base("XDG_DATA_HOME", ".local/share") / kSubfolder;
    paths.cacheFolder = base("XDG_CACHE_HOME", ".cache") / kSubfolder;
    return paths;
}

}  // namespace Quillane::Host
