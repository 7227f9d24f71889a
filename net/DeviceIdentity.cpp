/*
 * Makes the install's two identifiers on first use and gives the stored ones back afterwards. Both
 * GetOrCreate methods share one helper and differ only in the preference key, while the plain
 * getters just read. New values come from the source in NetGlobals, which InstallIdSource can
 * replace.
 */
#include "net/DeviceIdentity.h"

#include "host/Md5.h"
#include "host/Preferences.h"
#include "net/NetGlobals.h"

#include <algorithm>
#include <utility>

namespace Quillane::Player::DramaApp {
namespace {

std::string GetOrCreate(std::string_view key) {
    Host::Preferences& preferences = Host::Preferences::Current();
    std::string value = preferences.GetString(key);
    if (!value.empty()) return value;
    value = NetGlobals::Current().identitySource->NewId();
    // The usual 36-character form of a GUID loses its four hyphens and becomes 32 characters.
    value.erase(std::remove(value.begin(), value.end(), '-'), value.end());
    preferences.SetString(std::string(key), value);
    // A failed save is logged by the store; the value still serves this run.
    preferences.Save();
    return value;
}

}  // namespace

std::string DeviceIdentity::GetOrCreateUuid() {
    return GetOrCreate(kUuidKey);
}

std::string DeviceIdentity::GetOrCreateGuid() {
    return GetOrCreate(kGuidKey);
}

std::string DeviceIdentity::GetOrCreateDebugUUID(std::string_view packageName) {
    // Creates and saves the uuid if there is none yet, so the result stays the same on later runs.
    return Host::Md5::Hex(GetOrCreateUuid() + std::string(packageName));
}

std::string DeviceIdentity::GetUuid() {
    return Host::Preferences::Current().GetString(kUuidKey);
}

std::string DeviceIdentity::GetGuid() {
    return Host::Preferences::Current().GetString(kGuidKey);
}

void DeviceIdentity::InstallIdSource(std::unique_ptr<Host::IdSource> source) {
    // Affects only identifiers not yet stored. The source must not be null, as GetOrCreate calls
    // it unchecked.
    NetGlobals::Current().identitySource = std::move(source);
}

}  // namespace Quillane::Player::DramaApp
