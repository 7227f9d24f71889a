#include "runtime/CommandPreprocessor.h"

#include <cstddef>
#include <string>

#include "runtime/CommandTable.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {

CommandList CommandPreprocessor::ExpandCommands(const CommandList& commands, std::string_view nextStateId) {
    // Old forms fixed and empty entries dropped first, so that every later look at a
    // neighbour finds a command.
    CommandList input;
    input.reserve(commands.size());
    std::size_t lines = 0;
    for (const auto& command : commands) {
        std::shared_ptr<Command> current = command;
        if (auto* legacy = dynamic_cast<LegacyCommand*>(current.get())) current = legacy->LegacyFix();
        if (!current) continue;
        if (CommandAs<Commands::Content>(*current, CommandMatch::Derived)) ++lines;
        input.push_back(std::move(current));
    }

    // Built front to back: an insertion only moves the commands of the current stretch.
    CommandList list;
    list.reserve(input.size() + lines);
    std::size_t insertion = 0;  // just after the last wait so far
    for (std::size_t i = 0; i < input.size(); ++i) {
        const std::shared_ptr<Command>& command = input[i];
        if (CommandAs<BlockingCommand>(*command, CommandMatch::Derived)) {
            list.push_back(command);
            insertion = list.size();
            continue;
        }
        const auto* line = CommandAs<Commands::Content>(*command, CommandMatch::Derived);
        if (!line) {
            list.push_back(command);
            continue;
        }
        auto text = std::make_shared<Commands::UI::Text>();
        text->speaker = line->speaker;
        text->text = line->text;
        text->startTime = insertion < list.size() ? list[insertion]->startTime : line->startTime;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(insertion), std::move(text));

        auto wait = std::make_shared<Commands::UI::WaitInput>();
        wait->id = line->id;
        wait->startTime = line->startTime;
        wait->nextID = i + 1 < input.size() ? input[i + 1]->id : std::string(nextStateId);
        list.push_back(std::move(wait));
        insertion = list.size();
    }
    return list;
}

}  // namespace Quillane::Player
