/*
 * CommandPreprocessor::ExpandCommands turns each authored line into a text and a wait, and these
 * tests fix where the two go, when they start and where the wait leads. Both Describe functions
 * render the expanded commands as short strings, so a whole list can be compared in one step and a
 * failure reads like a script. Other commands keep their order, null entries vanish and the input
 * list keeps its entries. Old transition commands are the exception to leaving things alone: they
 * are changed in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/ScopedContext.h"
#include "runtime/CommandPreprocessor.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Commands::UI::Text;
using Commands::UI::WaitInput;

// One expanded command as text: "text L1 @0 'Ann: hi'", "wait L1 @1 -> B", "A @0".
std::string Describe(const Command& command) {
    char time[16];
    // %g drops trailing zeros, so 1.5f reads '1.5' and 0 reads '0', as the table writes them.
    std::snprintf(time, sizeof time, "%g", static_cast<double>(command.startTime));
    if (const auto* text = dynamic_cast<const Text*>(&command)) {
        // Texts have fresh ids, so they are shown by what they say.
        return "text '" + text->speaker + ": " + text->text + "' @" + time;
    }
    if (const auto* wait = dynamic_cast<const WaitInput*>(&command)) {
        // A wait keeps the id of its line, so the id can be shown and compared. An empty target
        // means there is nowhere to go on to.
        return "wait " + wait->id + " @" + time + " -> " + (wait->nextID.empty() ? "none" : wait->nextID);
    }
    return command.id + " @" + time;
}

std::vector<std::string> Describe(const CommandList& commands) {
    std::vector<std::string> lines;
    // A null entry is shown instead of skipped, so one left behind by the expansion would fail the
    // comparison.
    for (const auto& command : commands) lines.push_back(command ? Describe(*command) : "empty");
    return lines;
}

TEST(CommandPreprocessorTest, ExpansionTable) {
    struct Case {
        const char* name;
        CommandList commands;
        std::string nextState;
        std::vector<std::string> expected;
    };
    Host::ScopedContext context;
    // In the first row, L1 at 1 ends a stretch that began with A at 0, so its text goes before A
    // at 0 and its wait stays at 1, leading to the next command, B. The next stretch starts with B
    // at 1.5, where L2's text goes; L2 is last, so its wait leads to the next state, S. A wait or
    // choice already in the list also ends a stretch. With nothing between it and the line, the
    // text takes the line's own time.
    const std::vector<Case> cases = {
        {"a text from the stretch's start, the wait in the line's place",
         {Plain("A", 0), Line("L1", 1, "Ann", "one"), Plain("B", 1.5f), Line("L2", 3, "Bo", "two")},
         "S",
         {"text 'Ann: one' @0", "A @0", "wait L1 @1 -> B", "text 'Bo: two' @1.5", "B @1.5",
          "wait L2 @3 -> S"}},
        {"a line right after a wait",
         {Wait("W", 0, "x"), Line("L", 2, "", "hello")},
         "S",
         {"wait W @0 -> x", "text ': hello' @2", "wait L @2 -> S"}},
        {"no lines: the same commands in the same order",
         {Plain("A", 0), Wait("W", 1, "B"), Plain("B", 2)},
         "S",
         {"A @0", "wait W @1 -> B", "B @2"}},
        {"two lines in a row: the first continues at the second's id",
         {Line("L1", 1, "A", "x"), Line("L2", 2, "B", "y")},
         "S",
         {"text 'A: x' @1", "wait L1 @1 -> L2", "text 'B: y' @2", "wait L2 @2 -> S"}},
        {"the last line of the last state continues at none",
         {Line("L", 1, "A", "x")},
         "",
         {"text 'A: x' @1", "wait L @1 -> none"}},
        {"empty entries are left out, also where the text would take its time",
         {Wait("W", 0, "x"), nullptr, Plain("A", 0.5f), nullptr, Line("L", 2, "A", "x"), nullptr},
         "S",
         {"wait W @0 -> x", "text 'A: x' @0.5", "A @0.5", "wait L @2 -> S"}},
        {"an empty entry right at the insertion point",
         {nullptr, Line("L", 2, "A", "x")},
         "S",
         {"text 'A: x' @2", "wait L @2 -> S"}},
        {"a choice is a wait too",
         {Pick("C", 1, "go"), Plain("A", 1.5f), Line("L", 3, "A", "x")},
         "S",
         {"C @1", "text 'A: x' @1.5", "A @1.5", "wait L @3 -> S"}},
        {"nothing", {}, "S", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies the pointers and not the commands, so the loop below proves that the entries are
        // the same objects; the next test looks at a line's contents.
        const CommandList before = c.commands;
        const CommandList expanded = CommandPreprocessor::ExpandCommands(c.commands, c.nextState);
        EXPECT_EQ(Describe(expanded), c.expected);
        // The input list is left as it was: same entries, same lines.
        ASSERT_EQ(c.commands.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(c.commands[i], before[i]);
    }
}

TEST(CommandPreprocessorTest, TextsGetFreshIdsAndLinesStayUntouched) {
    Host::ScopedContext context;
    auto line = Line("L", 1, "Ann", "hi");
    const CommandList expanded = CommandPreprocessor::ExpandCommands({line}, "S");
    ASSERT_EQ(expanded.size(), 2u);
    EXPECT_FALSE(expanded[0]->id.empty());
    // Line and wait share the id 'L', which keeps jumps to the line working. The text needs
    // another id, or two commands would answer to one label.
    EXPECT_NE(expanded[0]->id, "L");
    EXPECT_NE(expanded[1], line) << "the wait is a new command";
    const auto& content = static_cast<const Commands::Content&>(*line);
    EXPECT_EQ(content.text, "hi");
    EXPECT_EQ(content.id, "L");
}

TEST(CommandPreprocessorTest, OldTransitionFormsAreFixedInPlace) {
    Host::ScopedContext context;
    using Commands::Scene2D::ObjectTransition;
    auto fadeOut = Make<ObjectTransition>("t", 0);
    fadeOut->type = ObjectTransition::Type::FadeOut;
    const CommandList expanded = CommandPreprocessor::ExpandCommands({fadeOut}, "S");
    ASSERT_EQ(expanded.size(), 1u);
    // The very same object comes back with its type and direction rewritten, so a caller who holds
    // the command sees the change too. FadeOut becomes Fade with outTransition set.
    EXPECT_EQ(expanded[0], fadeOut);
    EXPECT_EQ(fadeOut->type, ObjectTransition::Type::Fade);
    EXPECT_TRUE(fadeOut->outTransition);
}

}  // namespace
}  // namespace Quillane::Player
