#pragma once

#include "host/IdSource.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The two per-install identifiers the server knows the install by, kept in the current
// preferences (Host::Preferences::Current): "uuid", the user name of the token grant, and
// "guid", its password. Each is 32 lower-case hexadecimal digits, a random GUID without its
// hyphens, drawn from the secure generator and saved the moment it is made. A stored value
// other than the empty string is used as it stands, whatever its form.
//
// "guid" is a password: it is never logged, and the preferences file is owner-only.
class DeviceIdentity {
public:
    static constexpr std::string_view kUuidKey = "uuid";
    static constexpr std::string_view kGuidKey = "guid";

    static std::string GetOrCreateUuid();
    static std::string GetOrCreateGuid();
    // The user name the install uses for another story package: the MD5 of uuid followed by
    // the package name, in hexadecimal.
    static std::string GetOrCreateDebugUUID(std::string_view packageName);
    // The stored values, or the empty string; these never create one.
    static std::string GetUuid();
    static std::string GetGuid();

    // Replaces, in the current context, where new identifiers come from (a SecureIdSource
    // until then).
    static void InstallIdSource(std::unique_ptr<Host::IdSource> source);
};

}  // namespace Quillane::Player::DramaApp
