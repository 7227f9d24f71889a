// The server's copy of a save: its JSON body (the current form, or the older generation's
// variables) and the older generation's command map file.
// Links: quillane_app
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app/SaveData.h"
#include "app/client/LegacySave.h"
#include "fuzz/FuzzInput.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    const std::string_view text = Fuzz::Text(data, size);
    if (const auto save = SaveData::FromJson(text)) {
        // What was read is written back and reads the same.
        const auto again = SaveData::FromJson(save->ToJson());
        if (!again || again->ToJson() != save->ToJson())
            throw std::logic_error("a save does not survive its JSON");
    }
    SaveData legacy;
    LegacySave::AddVariables(text, legacy);
    if (legacy.variables != legacy.variablesInit) throw std::logic_error("the two variable maps differ");
    LegacySave::RemappedCommand(Fuzz::Bytes(data, size), 7);
    return 0;
}
