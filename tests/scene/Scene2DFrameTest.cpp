/*
 * Runs a chapter of two states through whole engine frames and checks how clicks and updates reach
 * scene objects. State A shows the objects under test, and state B is known by its "b-start"
 * event, so a jump shows up in the current timeline. Tests either send a tap through the host's
 * input source for one frame or call OnInput on the scene directly when they need its return
 * value. Play has to come first, since it starts the scene and enters state A.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Log.h"
#include "runtime/Engine.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using Testing::ChapterBuilder;
using Testing::Plain;

// Taps and updates through the engine's frames: canvas units are screen pixels here.
class Scene2DFrameTest : public Testing::SceneFixture {
protected:
    Scene2DFrameTest() {
        // The tap is handed over once and then cleared, so the press lasts for a single read of
        // the input and later frames see none.
        host.SetInputSource([this](Host::Input& input) {
            if (!tap) return;
            input.PressPrimary(tap->x, tap->y);
            tap.reset();
        });
    }

    // State A shows the objects; B shows none of them.
    void Play(std::vector<Description> descriptions, CommandList objects) {
        Start(1280, 720, {"bg", "fg"}, std::move(descriptions));
        objects.push_back(Plain("a-end", 5));
        // Only B contains "b-start", which is what InStateB looks for.
        Engine::SetChapter(ChapterBuilder("ch").State("A", objects).State("B", {Plain("b-start", 0)}).Build(),
                           nullptr);
        Engine::Jump("A", true, nullptr);
        Frame();
    }
    void Tap(float x, float y) {
        tap = Host::Vector2{x, y};
        Frame();
    }
    bool InStateB() { return Engine().CurrentTimeline().HasEvent("b-start"); }

    // Empty while no tap is waiting.
    std::optional<Host::Vector2> tap;
};

TEST_F(Scene2DFrameTest, ATapOnAClickableObjectJumpsToItsNextIdOnce) {
    Play({Probe("button", "fg", 100, 100, 200, 100)}, {Add("b", "button")});
    SceneObject* button = Build("b", "button");
    ASSERT_NE(button, nullptr);
    struct Step {
        const char* what;
        float x, y;
        std::string nextId;
        bool shown;
        bool jumps;
    };
    // The steps share one button covering 100 to 300 by 100 to 200. The jump has to come last,
    // because state B does not have the button and the pointer is of no use after it.
    const Step steps[] = {
        {"a miss", 50, 50, "B", true, false},
        {"not clickable", 150, 150, "", true, false},
        {"hidden", 150, 150, "B", false, false},
        {"a hit near the far corner", 299, 199, "B", true, true},
    };
    for (const Step& step : steps) {
        button->nextId = step.nextId;
        button->SetShown(step.shown);
        Tap(step.x, step.y);
        EXPECT_EQ(InStateB(), step.jumps) << step.what;
    }
    EXPECT_EQ(Scene().FindObject("b"), nullptr) << "state B does not add the button";
}

TEST_F(Scene2DFrameTest, TheStatesClickableCommandMakesTheObjectTakeOneTap) {
    namespace Cmd = Commands::Scene2D;
    // The time decides whether the command has run by the tap: 0 has, while 3 lies beyond the few
    // frames played here.
    const auto clickable = [](std::string nextId, float at) {
        auto command = Testing::Make<Cmd::SetObjectClickable>("click", at);
        command->objectID = "b";
        command->nextID = std::move(nextId);
        return command;
    };
    const auto remove = [](float at) {
        auto command = Testing::Make<Cmd::RemoveObject>("remove", at);
        command->objectID = "b";
        return command;
    };
    struct Case {
        const char* what;
        CommandList commands;
        bool jumps;
    };
    // In the last two rows the order at time 0 matters: the button is made clickable first and
    // then removed or added again. Adding it again leaves it without a next id, so the tap does
    // nothing.
    const Case cases[] = {
        {"clickable", {Add("b", "button"), clickable("B", 0)}, true},
        {"not yet clickable", {Add("b", "button"), clickable("B", 3)}, false},
        {"no next id", {Add("b", "button"), clickable("", 0)}, false},
        {"removed", {Add("b", "button"), clickable("B", 0), remove(0)}, false},
        {"added again after", {Add("b", "button"), clickable("B", 0), Add("b", "button")}, false},
    };
    for (const Case& c : cases) {
        Play({Probe("button", "fg", 100, 100, 200, 100)}, c.commands);
        // A frame before the tap lets the commands at 0 take effect, and one after it leaves room
        // for the jump to show.
        Frame();
        Tap(150, 150);
        Frame();
        EXPECT_EQ(InStateB(), c.jumps) << c.what;
    }
}

TEST_F(Scene2DFrameTest, TheTapIsTakenOnlyOnce) {
    Play({Probe("button", "fg", 100, 100, 200, 100)}, {Add("b", "button")});
    SceneObject* button = Build("b", "button");
    // No state of the chapter has this name, yet the tap is still taken and the id cleared.
    button->nextId = "nowhere";
    EXPECT_TRUE(Scene().OnInput(150, 150, 1280, 720));
    EXPECT_TRUE(button->nextId.empty());
    EXPECT_FALSE(Scene().OnInput(150, 150, 1280, 720)) << "a second tap does nothing";
}

TEST_F(Scene2DFrameTest, OverlappingClickablesGiveTheTapToTheFrontMostOne) {
    // Both objects come from the same description and cover the same area, so the point (10, 10)
    // hits both and only their draw order can decide.
    Play({Probe("card", "fg", 0, 0, 400, 400)}, {Add("front", "card"), Add("back", "card")});
    SceneObject* front = Build("front", "card");
    SceneObject* back = Build("back", "card");
    front->nextId = "F";
    back->nextId = "K";
    // front was added first, so "back" draws in front until front is pushed forward.
    EXPECT_TRUE(Scene().OnInput(10, 10, 1280, 720));
    EXPECT_TRUE(back->nextId.empty());
    EXPECT_EQ(front->nextId, "F");
    // The first tap emptied this id, so it is set again; otherwise the front object would be the
    // only clickable one and the second tap would prove nothing about order.
    back->nextId = "K";
    Scene().BringToFront(*front);
    EXPECT_TRUE(Scene().OnInput(10, 10, 1280, 720));
    EXPECT_TRUE(front->nextId.empty());
    EXPECT_EQ(back->nextId, "K");
}

TEST_F(Scene2DFrameTest, AFailingObjectUpdateIsLoggedOnceAndTheOthersStillUpdate) {
    auto broken = std::static_pointer_cast<Testing::ProbeNode::Description>(Probe("broken", "bg"));
    broken->throwsOnUpdate = true;
    // Starts before Play because the broken object may already fail in the frame that Play runs,
    // and the error is logged only once.
    Testing::LogCapture capture;
    // The state's add commands build both objects as it starts.
    Play({broken, Probe("fine", "bg")}, {Add("first", "broken"), Add("second", "fine")});
    // Updates have already been counted during Play, so the test compares differences instead of
    // totals.
    const int before = log.updates["fine"];
    const int brokenBefore = log.updates["broken"];
    Frame(3);
    EXPECT_EQ(log.updates["fine"] - before, 3);
    // The failing object is still updated on each of the three frames; only the repeated log entry
    // is held back.
    EXPECT_EQ(log.updates["broken"] - brokenBefore, 3);
    const std::vector<std::string> errors = capture.Texts(Host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one error names the scene object, "first", and carries the exception's text, made from
    // the probe's id "broken".
    EXPECT_NE(errors[0].find("first"), std::string::npos);
    EXPECT_NE(errors[0].find("probe broken broke"), std::string::npos);
}

}  // namespace
}  // namespace Quillane::Player
