#include "runtime/General.h"

#include <string>

#include "host/Log.h"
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
    if (auto jump = std::dynamic_pointer_cast<Commands::Jump>(command)) {
        timeline.AddEvent(jump->id, jump->startTime, [jump](float) {
            if (Engine::IsPlaying()) Follow(jump->nextID, *jump);
        });
        timeline.Break();
        return true;
    }
    if (auto expression = std::dynamic_pointer_cast<Commands::Expression>(command)) {
        timeline.AddEvent(expression->id, expression->startTime, [expression](float) {
            if (Engine::IsPlaying()) Engine::ExecuteOnce(*expression, expression->expression);
        });
        return true;
    }
    if (auto condition = std::dynamic_pointer_cast<Commands::Condition>(command)) {
        timeline.AddEvent(condition->id, condition->startTime, [condition](float) {
            if (!Engine::IsPlaying()) return;
            Follow(Engine::EvaluateCondition(condition->condition) ? condition->nextID : condition->elseID,
                   *condition);
        });
        timeline.Break();
        return true;
    }
    return false;
}

}  // namespace Quillane::Player
