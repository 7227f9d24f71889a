/*
 * Checks a loaded chapter in two passes and returns its problems as text, changing nothing. The
 * first pass gathers the ids of the states and commands; the second asks each command for its
 * targets and reports those not among them. Problems come in file order, and an empty list means
 * none were found. Empty entries are skipped in both passes.
 */
#include "runtime/ChapterCheck.h"

#include <memory>
#include <set>
#include <string_view>

#include "runtime/ChapterLoader.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/QteCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {
namespace {

// The ids a command goes on to, with what the story does there.
std::vector<std::pair<const char*, const std::string*>> TargetsOf(const Command& command) {
    using namespace Commands;
    if (const auto* jump = dynamic_cast<const Jump*>(&command)) return {{"jumps", &jump->nextID}};
    if (const auto* condition = dynamic_cast<const Condition*>(&command))
        return {{"jumps", &condition->nextID}, {"jumps", &condition->elseID}};
    // The cast also takes classes derived from Choice, so a premium choice has its target checked
    // too.
    if (const auto* choice = dynamic_cast<const UI::Choice*>(&command))
        return {{"is a choice", &choice->nextID}};
    if (const auto* wait = dynamic_cast<const UI::WaitInput*>(&command)) return {{"goes on", &wait->nextID}};
    if (const auto* question = dynamic_cast<const UI::PopupYesNo*>(&command))
        return {{"answers", &question->nextYesID}, {"answers", &question->nextNoID}};
    if (const auto* count = dynamic_cast<const QTE::Count*>(&command))
        return {{"ends its game", &count->nextID}, {"ends its game", &count->failID}};
    if (const auto* rythm = dynamic_cast<const QTE::Rythm*>(&command))
        return {{"ends its game", &rythm->nextID}, {"ends its game", &rythm->failID}};
    if (const auto* clickable = dynamic_cast<const Scene2D::SetObjectClickable*>(&command))
        return {{"goes on when tapped", &clickable->nextID}};
    // Any other command names no target, so the caller's loop has nothing to do for it.
    return {};
}

}  // namespace

std::vector<std::string> ChapterCheck::Problems(const Chapter& chapter) {
    // The views point into the id strings of the chapter, which must stay unchanged while the set
    // is in use. An id used twice is held once.
    std::set<std::string_view> ids;
    // This pass has to end before the first target is looked up: a command of the first state may
    // jump to the third.
    for (const auto& state : chapter.states) {
        if (!state) continue;
        ids.insert(state->id);
        for (const auto& command : state->commands)
            if (command) ids.insert(command->id);
    }

    std::vector<std::string> problems;
    const std::string where = "chapter '" + chapter.id + "': command '";
    for (const auto& state : chapter.states) {
        if (!state) continue;
        for (const auto& command : state->commands) {
            if (!command) continue;
            if (const auto* unknown = dynamic_cast<const ChapterLoader::UnknownCommand*>(command.get())) {
                problems.push_back(where + command->id + "' has the unknown type '" + unknown->TypeName() +
                                   "'; it plays as nothing");
                continue;
            }
            // A Condition with nextID "a" and elseID "b", where only "a" exists, gives one line,
            // for "b"; with neither there it gives two.
            for (const auto& [what, target] : TargetsOf(*command)) {
                // Empty is none: the story stays (or the chapter goes on) by design.
                if (target->empty() || ids.contains(*target)) continue;
                problems.push_back(where + command->id + "' " + what + " to '" + *target +
                                   "', which no state or command of the chapter has");
            }
        }
    }
    return problems;
}

}  // namespace Quillane::Player
