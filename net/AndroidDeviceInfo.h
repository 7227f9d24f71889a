#pragma once

#include "host/Environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// What the requests tell the server about the device. On a phone these come from the
// platform; on the desktop the version is the build's, the device name says what kind of
// machine this is (never its host name, which is personal), and the country comes from
// the locale.
class AndroidDeviceInfo {
public:
    static std::string GetVersionName();
    // "Linux desktop (x86_64)"; "Linux desktop" when the machine kind is unknown.
    static std::string GetDeviceName();
    // The territory of the process's locale, or nothing when it names none ("C", "POSIX").
    static std::optional<std::string> GetCountryCode();

    // The territory of the first locale set among LC_ALL, LC_MESSAGES and LANG.
    static std::optional<std::string> CountryFromEnvironment(const Host::Environment& environment);
    // The territory of a locale name, upper case: "en_GB.UTF-8" gives "GB", "es_419" gives
    // "419"; nothing for a name without a valid one.
    static std::optional<std::string> CountryFromLocale(std::string_view locale);
};

}  // namespace Quillane::Player::DramaApp
