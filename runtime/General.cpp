/*
 * Turns jump, condition and expression commands into timeline events that steer the engine. Apply
 * runs while a state is prepared and only picks a handler, which schedules the event; the decision
 * falls when the event fires, and only if the engine is playing. Jumps and conditions go through
 * Follow to Engine::Jump, expressions to Engine::ExecuteOnce, so a condition sees the variables as
 * they stand at that moment.
 */
#include "runtime/General.h"

#include <string>

#include "host/Log.h"
#include "runtime/CommandTable.h"
#include "runtime/Engine.h"
#include "runtime/commands/FlowCommands.h"

namespace Quillane::Player {
namespace {

// A jump without a target would restart the chapter and move the reader's save point back,
// so it stays where it is instead, as for a target that is no label.
void Follow(const std::string& target, const Command& command) {
    if (target.empty()) {
        Host::Log::Warning("flow command '" + command.id + "' has no target; playback stays where it is");
        return;
    }
    Engine::Jump(target, true, {});
}

}  // namespace

bool General::Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                    IResourceGetter& /*resources*/) {
    using Handler = void (*)(Timeline&, const std::shared_ptr<Command>&);
    // Built on the first call and kept for later ones. The unchecked casts in the handlers rely on
    // the table's match by exact type.
    static const CommandTable<Handler> handlers = [] {
        using Held = const std::shared_ptr<Command>&;
        CommandTable<Handler> table;
        table.On<Commands::Jump>(CommandMatch::Exact, [](Timeline& timeline, Held command) {
            auto jump = std::static_pointer_cast<Commands::Jump>(command);
            timeline.AddEvent(jump->id, jump->startTime, [jump](float) {
                if (Engine::IsPlaying()) Follow(jump->nextID, *jump);
            });
            // Called while scheduling, whether or not the jump is followed later, so the commands
            // after it land outside this segment in any case.
            timeline.Break();
        });
        table.On<Commands::Expression>(CommandMatch::Exact, [](Timeline& timeline, Held command) {
            auto expression = std::static_pointer_cast<Commands::Expression>(command);
            timeline.AddEvent(expression->id, expression->startTime, [expression](float) {
                if (Engine::IsPlaying()) Engine::ExecuteOnce(*expression, expression->expression);
            });
        });
        table.On<Commands::Condition>(CommandMatch::Exact, [](Timeline& timeline, Held command) {
            auto condition = std::static_pointer_cast<Commands::Condition>(command);
            timeline.AddEvent(condition->id, condition->startTime, [condition](float) {
                if (!Engine::IsPlaying()) return;
                // With a false condition and an empty elseID, Follow only warns and no jump is
                // made.
                Follow(
                    Engine::EvaluateCondition(condition->condition) ? condition->nextID : condition->elseID,
                    *condition);
            });
            timeline.Break();
        });
        return table;
    }();
    const Handler* handler = handlers.Find(*command);
    if (!handler) return false;
    (*handler)(timeline, command);
    return true;
}

}  // namespace Quillane::Player
