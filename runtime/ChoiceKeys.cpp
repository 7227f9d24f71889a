/*
 * Numbers the choices of a chapter in file order, so the keys stay the same as long as that order
 * does.
 */
#include "runtime/ChoiceKeys.h"

#include <string>

#include "runtime/CommandTable.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {

void AssignChoiceKeys(Chapter& chapter) {
    int statesWithKeys = 0;
    for (const auto& state : chapter.states) {
        if (!state) continue;
        int keys = 0;
        for (const auto& command : state->commands) {
            auto* choice =
                command ? CommandAs<Commands::UI::Choice>(*command, CommandMatch::Derived) : nullptr;
            // A second run changes nothing, since the keys given by the first now count as
            // purchase ids.
            if (!choice || !choice->purchaseID().empty()) continue;
            choice->SetPurchaseID("choice_" + chapter.id + "_" + std::to_string(statesWithKeys) + "_" +
                                  std::to_string(keys));
            ++keys;
        }
        // In chapter "c1", a state without choices, one with two and one with one give
        // choice_c1_0_0, choice_c1_0_1 and choice_c1_1_0.
        if (keys > 0) ++statesWithKeys;
    }
}

}  // namespace Quillane::Player
