/*
 * Converts the reader's save to and from its two stored forms. StaticType describes the members
 * for the binary format, while ToJson and FromJson handle the server's text with a few small
 * helpers. In JSON an empty text or map is written as null, and reading turns null back into
 * empty, so the two directions agree. A new member has to be added to the field list and to both
 * JSON methods, or one of the forms loses it.
 */
#include "app/SaveData.h"

#include "host/TextCase.h"
#include "resources/binary/RecordDeclaration.h"

#include <nlohmann/json.hpp>

namespace Quillane::Player::DramaApp {

const TypeInfo& SaveData::StaticType() {
    static const TypeInfo type = RecordDeclaration<SaveData>("Quillane.Player.DramaApp.SaveData")
                                     .Field<&SaveData::nickName>("nickName")
                                     .Field<&SaveData::episodeId>("episodeId")
                                     .Field<&SaveData::chapterId>("chapterId")
                                     .Field<&SaveData::commandId>("commandId")
                                     .Field<&SaveData::variables>("variables")
                                     .Field<&SaveData::variablesInit>("variablesInit")
                                     .Build();
    return type;
}

bool SaveData::Compare(const SaveData* other) const {
    if (!other) return false;
    const auto same = [](const std::string& a, const std::string& b) {
        return Host::TextCase::Lower(a) == Host::TextCase::Lower(b);
    };
    return same(commandId, other->commandId) && same(chapterId, other->chapterId) &&
           same(episodeId, other->episodeId) && same(nickName, other->nickName);
}

namespace {

nlohmann::ordered_json TextOrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

nlohmann::ordered_json MapOrNull(const SaveData::Variables& map) {
    if (map.empty()) return nlohmann::ordered_json();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

std::string TextOf(const nlohmann::ordered_json& object, const char* name) {
    const auto found = object.find(name);
    // A missing member, a null and a number all give the empty text, so a partial save still
    // loads.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Entries whose value is no text are left out; so is a member that is no object.
SaveData::Variables MapOf(const nlohmann::ordered_json& object, const char* name) {
    SaveData::Variables map;
    const auto found = object.find(name);
    if (found == object.end() || !found->is_object()) return map;
    for (const auto& [key, value] : found->items()) {
        // {"a":"1","b":2} gives a map with "a" alone; without this test, get would throw on the
        // number.
        if (value.is_string()) map[key] = value.get<std::string>();
    }
    return map;
}

}  // namespace

std::string SaveData::ToJson() const {
    // The ordered type keeps the members in the order they are assigned; the plain json type would
    // sort them by name.
    nlohmann::ordered_json json;
    json["nickName"] = TextOrNull(nickName);
    json["episodeId"] = TextOrNull(episodeId);
    json["chapterId"] = TextOrNull(chapterId);
    json["commandId"] = TextOrNull(commandId);
    json["variables"] = MapOrNull(variables);
    json["variablesInit"] = MapOrNull(variablesInit);
    return json.dump();
}

std::shared_ptr<SaveData> SaveData::FromJson(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object, so the next
    // check covers both bad syntax and a wrong top-level kind.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto save = std::make_shared<SaveData>();
    save->nickName = TextOf(json, "nickName");
    save->episodeId = TextOf(json, "episodeId");
    save->chapterId = TextOf(json, "chapterId");
    save->commandId = TextOf(json, "commandId");
    save->variables = MapOf(json, "variables");
    save->variablesInit = MapOf(json, "variablesInit");
    return save;
}

}  // namespace Quillane::Player::DramaApp
