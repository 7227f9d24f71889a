/*
 * CommandTable maps command classes to handlers, here plain ints so that a result shows which
 * entry was chosen. An Exact entry serves its own class alone; a Derived one also serves
 * subclasses, with the lookup going up through the base classes until an entry fits. CommandAs
 * applies the same two kinds of match to a cast, without a table.
 */
#include "runtime/CommandTable.h"

#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillane::Player {
namespace {

namespace Scene = Commands::Scene2D;
namespace UI = Commands::UI;

TEST(CommandTableTest, AnExactEntryTakesItsClassAloneAndADerivedOneItsSubclassesToo) {
    CommandTable<int> table;
    table.On<UI::Choice>(CommandMatch::Derived, 1)
        .On<UI::Text>(CommandMatch::Exact, 2)
        .On<Scene::MoveCameraID>(CommandMatch::Exact, 3)
        .On<Scene::MoveCamera>(CommandMatch::Derived, 4);
    // One command and the handler value it must find.
    struct Case {
        const char* what;
        std::shared_ptr<Command> command;
        int handler;  // 0: none
    };
    const Case cases[] = {
        {"the class of a derived entry", std::make_shared<UI::Choice>(), 1},
        {"a subclass of a derived entry", std::make_shared<UI::PremiumChoice>(), 1},
        {"the class of an exact entry", std::make_shared<Scene::MoveCameraID>(), 3},
        // The exact entry of its base passes it by; the nearest derived entry takes it.
        {"a subclass of an exact entry", std::make_shared<Scene::MoveCameraIDS>(), 4},
        {"another subclass of a derived base", std::make_shared<Scene::MoveCameraXY>(), 4},
        {"a class of no entry", std::make_shared<UI::HideText>(), 0},
    };
    for (const Case& c : cases) {
        const int* found = table.Find(*c.command);
        // Find returns a null pointer when no entry fits; it is turned into 0, a value that no
        // entry uses.
        EXPECT_EQ(found ? *found : 0, c.handler) << c.what;
    }
    EXPECT_EQ(*table.Find(UI::Text::StaticType()), 2);
    // Registering a class again replaces its earlier handler, so 5 is found and no longer 2.
    table.On<UI::Text>(CommandMatch::Exact, 5);
    EXPECT_EQ(*table.Find(UI::Text::StaticType()), 5);
}

TEST(CommandTableTest, CommandAsFollowsTheSameRule) {
    const std::shared_ptr<Command> premium = std::make_shared<UI::PremiumChoice>();
    // A PremiumChoice is a Choice, but an exact match wants the very class and gives null.
    EXPECT_EQ(CommandAs<UI::Choice>(*premium, CommandMatch::Exact), nullptr);
    EXPECT_EQ(CommandAs<UI::Choice>(*premium, CommandMatch::Derived), premium.get());
    EXPECT_EQ(CommandAs<UI::PremiumChoice>(premium, CommandMatch::Exact), premium);
    EXPECT_EQ(CommandAs<UI::Text>(premium, CommandMatch::Derived), nullptr);
    // An empty pointer is allowed and gives an empty result, so callers needn't test it first.
    EXPECT_EQ(CommandAs<UI::Text>(std::shared_ptr<Command>(), CommandMatch::Derived), nullptr);
}

}  // namespace
}  // namespace Quillane::Player
