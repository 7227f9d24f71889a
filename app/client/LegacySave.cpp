/*
 * Merges the variables of a JSON body into a save, and looks up the text a binary command map
 * holds for a command id. Parse filters the body into typed maps first, and AddVariables then
 * copies them over. Input that cannot be parsed gives an empty result or leaves the save
 * unchanged.
 */
#include "app/client/LegacySave.h"

#include "host/Log.h"
#include "net/wire/WireText.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>

namespace Quillane::Player::DramaApp {

namespace {

// Numbers beyond a float's range become its infinities rather than undefined values.
float ToFloat(double value) {
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

std::optional<LegacySave::LegacyVarsData> LegacySave::Parse(std::string_view body) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the next test covers both cases.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    LegacyVarsData vars;
    if (const auto svar = json.find("svar"); svar != json.end() && svar->is_object()) {
        for (const auto& [key, value] : svar->items()) {
            // An unsuitable entry is skipped on its own; the rest of the section is still taken.
            if (!key.empty() && value.is_string()) vars.svar[key] = value.get<std::string>();
        }
    }
    if (const auto fvar = json.find("fvar"); fvar != json.end() && fvar->is_object()) {
        for (const auto& [key, value] : fvar->items()) {
            if (!key.empty() && value.is_number()) vars.fvar[key] = ToFloat(value.get<double>());
        }
    }
    return vars;
}

void LegacySave::AddVariables(std::string_view body, SaveData& save) {
    const std::optional<LegacyVarsData> vars = Parse(body);
    if (!vars) return;
    for (const auto& [key, value] : vars->svar) {
        // Existing values are overwritten, and the initial set gets the same value as the current
        // one.
        save.variables[key] = value;
        save.variablesInit[key] = value;
    }
    // Runs after the texts, so a name found in both sections ends up with its number, stored as
    // text.
    for (const auto& [key, value] : vars->fvar) {
        const std::string number = FloatText(value);
        save.variables[key] = number;
        save.variablesInit[key] = number;
    }
}

std::optional<std::string> LegacySave::RemappedCommand(std::span<const std::uint8_t> remap,
                                                       std::int32_t commandId) {
    std::optional<BinaryValue> value;
    try {
        value = BinarySerializer::Deserialize(remap);
    } catch (const BinaryFormatError& error) {
        Host::Log::Warning(std::string("a command map is damaged (") + error.what() + ")");
        return std::nullopt;
    }
    if (!value || value->GetKind() != BinaryValue::Kind::Map || value->IsObject()) return std::nullopt;
    std::map<std::int32_t, std::string> positions;
    for (const auto& [key, entry] : value->AsMap()) {
        // Entries of other kinds are ignored; for a repeated key the first one is kept.
        if (key.GetKind() == BinaryValue::Kind::Int && entry.GetKind() == BinaryValue::Kind::String)
            positions.emplace(key.AsInt(), entry.AsString());
    }
    // Finds the first key not below the id, which needs the sorted map. With keys 10 and 20, id 10
    // gives the entry of 10, 11 gives that of 20, and 21 gives none.
    const auto found = positions.lower_bound(commandId);
    if (found == positions.end()) return std::nullopt;
    return found->second;
}

}  // namespace Quillane::Player::DramaApp
