/*
 * Reads and writes the user settings as a single serialized record in the user data store. The
 * overloads without a store look one up in the current host context and pass it on. Reading falls
 * back to default values when there is no store, no file or damaged data, and the name read from
 * is kept in fileName, which Write uses as its target.
 */
#include "app/LocalUserSettings.h"

#include "host/Context.h"
#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/RecordDeclaration.h"
#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player::DramaApp {
namespace {

const TypeRegistry& SettingsRecords() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        types.Add<LocalUserSettings>();
        return types;
    }();
    return registry;
}

}  // namespace

const TypeInfo& LocalUserSettings::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<LocalUserSettings, PlayerSettings>("Quillane.Player.DramaApp.LocalUserSettings")
            .Field<&LocalUserSettings::language>("language")
            .Field<&LocalUserSettings::lastAskedForReviewTime>("lastAskedForReviewTime")
            .Field<&LocalUserSettings::userReviewedAsPerfect>("userReviewedAsPerfect")
            .Field<&LocalUserSettings::fileName>("fileName")
            .Build();
    return type;
}

LocalUserSettings LocalUserSettings::Read(std::string_view name) {
    if (const UserDataStore* store = Host::Context::Current().Find<UserDataStore>())
        return Read(*store, name);
    LocalUserSettings defaults;
    defaults.fileName = name;
    return defaults;
}

LocalUserSettings LocalUserSettings::Read(const UserDataStore& store, std::string_view name) {
    LocalUserSettings settings;
    if (const auto bytes = store.Read(name)) {
        try {
            if (auto read = BinarySerializer::Deserialize<LocalUserSettings>(*bytes, SettingsRecords())) {
                settings = *read;
            }
        } catch (const BinaryFormatError& error) {
            // Only format errors are turned into defaults; other exceptions reach the caller.
            Host::Log::Warning(std::string("the settings in ") + std::string(name) + " are damaged (" +
                               error.what() + "); using the defaults");
        }
    }
    // Set after the read because the record stores a fileName of its own, which the assignment
    // above may have brought in.
    settings.fileName = name;
    return settings;
}

bool LocalUserSettings::Write() const {
    UserDataStore* store = Host::Context::Current().Find<UserDataStore>();
    return store && Write(*store);
}

bool LocalUserSettings::Write(UserDataStore& store) const {
    const auto bytes = BinarySerializer::Serialize(*this);
    // When serialization yields nothing, the && stops before the store is touched, so an existing
    // file stays as it was.
    return bytes && store.Write(fileName, *bytes);
}

}  // namespace Quillane::Player::DramaApp
