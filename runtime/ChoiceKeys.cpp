#include "runtime/ChoiceKeys.h"

#include <string>

#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {

void AssignChoiceKeys(Chapter& chapter) {
    int statesWithKeys = 0;
    for (const auto& state : chapter.states) {
        if (!state) continue;
        int keys = 0;
        for (const auto& command : state->commands) {
            auto* choice = dynamic_cast<Commands::UI::Choice*>(command.get());
            if (!choice || !choice->purchaseID().empty()) continue;
            choice->SetPurchaseID("choice_" + chapter.id + "_" + std::to_string(statesWithKeys) + "_" +
                                  std::to_string(keys));
            ++keys;
        }
        if (keys > 0) ++statesWithKeys;
    }
}

}  // namespace Quillane::Player
