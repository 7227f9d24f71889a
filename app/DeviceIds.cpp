#include "app/DeviceIds.h"

#include "app/UG.h"
#include "host/Log.h"
#include "host/Preferences.h"
#include "net/DeviceIdentity.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player::DramaApp {
namespace {

const TypeRegistry& UgRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        types.Add<UG>();
        return types;
    }();
    return registry;
}

std::shared_ptr<UG> ReadUg(const UserDataStore& store) {
    const auto bytes = store.Read(UG::kFileName);
    if (!bytes) return nullptr;
    try {
        return BinarySerializer::Deserialize<UG>(*bytes, UgRecords());
    } catch (const BinaryFormatError&) {
        // The identifiers are then made afresh when first needed; the reason would only
        // echo bytes of a file that holds a password.
        Host::Log::Warning("the stored copy of the install identifiers is unreadable");
        return nullptr;
    }
}

}  // namespace

void EnsureDeviceIds(UserDataStore& store) {
    Host::Preferences& preferences = Host::Preferences::Current();
    const std::string uuidKey(DeviceIdentity::kUuidKey);
    const std::string guidKey(DeviceIdentity::kGuidKey);
    if (preferences.GetString(uuidKey).empty() || preferences.GetString(guidKey).empty()) {
        const auto copy = ReadUg(store);
        if (copy && !copy->u.empty() && !copy->g.empty()) {
            preferences.SetString(uuidKey, copy->u);
            preferences.SetString(guidKey, copy->g);
            preferences.Save();
        }
    }
    if (store.Read(UG::kFileName)) return;
    UG ids;
    ids.u = DeviceIdentity::GetOrCreateUuid();
    ids.g = DeviceIdentity::GetOrCreateGuid();
    const auto bytes = BinarySerializer::Serialize(ids);
    if (!bytes || !store.Write(UG::kFileName, *bytes)) {
        Host::Log::Warning("the install identifiers could not be copied to the user data store");
    }
}

}  // namespace Quillane::Player::DramaApp
