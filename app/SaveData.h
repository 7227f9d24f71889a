#pragma once

#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The reader's save: where the story stands and its variables. Kept locally with the binary
// object format and sent to the server as JSON text. As in every record of ours, the empty
// text stands for none and an empty map for no map.
struct SaveData : public Record {
    QUILLANE_RECORD()

public:
    using Variables = Player::OrderedMap<std::string, std::string>;

    std::string nickName;  // none until the reader chose a name once
    std::string episodeId;
    std::string chapterId;
    std::string commandId;  // none: the chapter starts at its beginning
    Variables variables;
    Variables variablesInit;  // the variables the chapter began with

    bool EverPlayed() const { return !nickName.empty(); }
    // Same position and name, compared ignoring case; the variables are not compared.
    bool Compare(const SaveData* other) const;

    // A JSON object with the six member names; none stays null.
    std::string ToJson() const;
    // None when the text is no JSON object. Members of the wrong kind are left empty.
    static std::shared_ptr<SaveData> FromJson(std::string_view text);
};

}  // namespace Quillane::Player::DramaApp
