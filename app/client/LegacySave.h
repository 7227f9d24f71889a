#pragma once

#include "app/SaveData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// What a save of the older app generation carries: its JSON body with "fvar" (numbers) and
// "svar" (texts), and the per-chapter ".remap" file from old command positions to command
// ids. Both come from outside and may be anything.
class LegacySave {
public:
    // The body: numbers and texts by variable name.
    struct LegacyVarsData {
        Player::OrderedMap<std::string, float> fvar;
        SaveData::Variables svar;
    };

    // None when the body is no JSON object; entries of the wrong kind are passed over.
    static std::optional<LegacyVarsData> Parse(std::string_view body);
    // Puts the body's texts as they are, then its numbers as invariant text, into both
    // variable maps of the save; a body that is no JSON object adds nothing.
    static void AddVariables(std::string_view body, SaveData& save);
    // The command id of the first old position at or after commandId; none when the file is
    // damaged, is no such map or has no such position.
    static std::optional<std::string> RemappedCommand(std::span<const std::uint8_t> remap,
                                                      std::int32_t commandId);
};

}  // namespace Quillane::Player::DramaApp
