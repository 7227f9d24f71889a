#include "app/client/StringMapFile.h"

#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"

namespace Quillane::Player::DramaApp {

std::optional<Player::OrderedMap<std::string, std::string>> ReadStringMapFile(const UserDataStore& store,
                                                                              std::string_view name) {
    const auto bytes = store.Read(name);
    if (!bytes) return std::nullopt;
    std::optional<BinaryValue> value;
    try {
        value = BinarySerializer::Deserialize(*bytes);
    } catch (const BinaryFormatError& error) {
        Host::Log::Warning(std::string(name) + " is damaged (" + error.what() + ")");
        return std::nullopt;
    }
    if (!value || value->GetKind() != BinaryValue::Kind::Map || value->IsObject()) return std::nullopt;
    Player::OrderedMap<std::string, std::string> map;
    for (const auto& [key, entry] : value->AsMap()) {
        if (key.GetKind() != BinaryValue::Kind::String) continue;
        if (entry.GetKind() == BinaryValue::Kind::String)
            map[key.AsString()] = entry.AsString();
        else if (entry.IsNone())
            map[key.AsString()] = std::string();
    }
    return map;
}

bool WriteStringMapFile(UserDataStore& store, std::string_view name,
                        const Player::OrderedMap<std::string, std::string>& map) {
    const auto bytes = BinarySerializer::Serialize(map);
    return bytes && store.Write(name, *bytes);
}

}  // namespace Quillane::Player::DramaApp
