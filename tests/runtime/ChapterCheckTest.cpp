// What an author hears when a chapter loads, and what a jump to nowhere does at play time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ChapterCheck.h"
#include "runtime/ChapterLoader.h"
#include "runtime/Engine.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

// The type name is set after construction, since the constructor is given just the id and the
// start time. It is the text the check quotes when it says the command plays as nothing.
std::shared_ptr<Command> Unknown(std::string id, std::string type) {
    auto command = Make<ChapterLoader::UnknownCommand>(std::move(id), 0.0f);
    command->SetTypeName(std::move(type));
    return command;
}

std::shared_ptr<Command> Question(std::string id, std::string yes, std::string no) {
    auto command = Make<Commands::UI::PopupYesNo>(std::move(id), 0.0f);
    command->nextYesID = std::move(yes);
    command->nextNoID = std::move(no);
    return command;
}

std::shared_ptr<Command> PickTo(std::string id, std::string next) {
    auto command = Make<Commands::UI::Choice>(std::move(id), 0.0f);
    command->nextID = std::move(next);
    return command;
}

TEST(ChapterCheckTest, EachProblemIsOneLineNamingTheCommand) {
    // Targets that exist give no line: 'B' is a state, 'b-line' is a command in a state other than
    // the jump's own, and the empty next of 'w' names nothing to look up. The lookup spans the
    // whole chapter, and 'to-b' can name a state that is added later.
    const auto chapter =
        ChapterBuilder("ch")
            .State("A",
                   {JumpTo("to-b", 0, "B"), JumpTo("to-label", 0, "b-line"), JumpTo("to-nowhere", 0, "C"),
                    Unknown("holo", "Quillane.Player.Commands.Future.Hologram")})
            .State("B", {Line("b-line", 0, "", "Hi"), Wait("w", 0, ""), Wait("w-lost", 0, "typo"),
                         PickTo("pick", "A"), PickTo("pick-lost", "D"), Question("ask", "A", "E"),
                         Cond("if", 0, "x > 1", "A", "F")})
            .Build();
    // The lists are compared as vectors, so order and count matter as much as wording: problems
    // come in state order, then command order. A question is checked per answer, so 'ask' is
    // reported for 'E' alone, as its yes leads to the existing 'A'. 'if' likewise gives one line,
    // for 'F'.
    EXPECT_EQ(
        ChapterCheck::Problems(*chapter),
        (Strings{
            "chapter 'ch': command 'to-nowhere' jumps to 'C', which no state or command of the chapter has",
            "chapter 'ch': command 'holo' has the unknown type 'Quillane.Player.Commands.Future.Hologram'; "
            "it plays as nothing",
            "chapter 'ch': command 'w-lost' goes on to 'typo', which no state or command of the chapter has",
            "chapter 'ch': command 'pick-lost' is a choice to 'D', which no state or command of the chapter "
            "has",
            "chapter 'ch': command 'ask' answers to 'E', which no state or command of the chapter has",
            "chapter 'ch': command 'if' jumps to 'F', which no state or command of the chapter has",
        }));
}

class MissedJumpTest : public EngineFixture {};

// A jump to nowhere leaves the story where it was: it is logged, or told to the one who
// asked to hear of it.
TEST_F(MissedJumpTest, AJumpToNowhereIsWarnedOrReported) {
    Engine::SetChapter(ChapterBuilder("ch").State("A", {Plain("a", 0), Plain("b", 1)}).Build(), {});
    Engine::Jump("A", false, {});
    Frame(2);
    {
        // The inner scope ends this capture before the second one below begins.
        LogCapture log;
        // 'b' is a command of the state entered above, so this jump succeeds as a label and adds
        // nothing to the log. Just the second jump may produce the single expected warning.
        Engine::Jump("b", false, {});
        Engine::Jump("nowhere", false, {});
        EXPECT_EQ(
            log.Texts(Host::LogLevel::Warning),
            Strings{"a jump to 'nowhere' found no state of the chapter and no label of the state; the story "
                    "stays where it is"});
    }
    Strings missed;
    // The id arrives as a view, and emplace_back builds a string of its own from it, so the text
    // can still be compared after the call has returned.
    Engine::SetMissedJumpHandler([&missed](std::string_view id) { missed.emplace_back(id); });
    LogCapture log;
    Engine::Jump("b", false, {});
    Engine::Jump("nowhere", false, {});
    EXPECT_EQ(missed, Strings{"nowhere"});
    // With a handler set, the report takes the place of the warning; the same two jumps now log
    // none.
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning), Strings{});
}

}  // namespace
}  // namespace Quillane::Player
