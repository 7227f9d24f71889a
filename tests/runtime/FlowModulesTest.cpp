/*
 * Tests the modules that steer a story: jumps, conditions and expressions in General, the text box
 * margin in Experimental, and the modules for extra commands. General handles the flow commands
 * while a probe plays the plain ones, so the journal's fire lines show which path the story took.
 * Time moves by frames of about 0.033 s, and the frame counts are chosen to run well past the last
 * command. One test works on a module and a timeline directly, without the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ScopedContext.h"
#include "runtime/Engine.h"
#include "runtime/Experimental.h"
#include "runtime/General.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

// Plays what General leaves alone: the plain commands, each ending a segment after it
// when its id starts with "w".
class FlowModulesTest : public EngineFixture {
protected:
    // The modules are added in the order in which the two members are declared below, not in the
    // order written here. The last test depends on General coming before the probe.
    FlowModulesTest() : general(AddModule<General>("General")), probe(AddProbe<ProbeA>("A")) {
        probe.handles = [](const Command& command) {
            return command.id.starts_with("p") || command.id.starts_with("w");
        };
        probe.breaksAfter = [](const Command& command) { return command.id.starts_with("w"); };
        probe.journalUpdates = false;
    }
    // Takes the fire lines out of the journal, so each call reports what has been fired since the
    // one before.
    Strings Fired() { return journal.Take("A.Fire"); }

    General& general;
    ProbeA& probe;
};

TEST_F(FlowModulesTest, CommandsAfterAJumpNeverPlay) {
    Engine::SetChapter(ChapterBuilder()
                           .State("S", {Plain("p1", 1), JumpTo("j", 2, "T"), Plain("p3", 3), Plain("p4", 4)})
                           .State("T", {Plain("p5", 0)})
                           .Build(),
                       {});
    Engine::Jump("S", true, {});
    // Two hundred frames are more than six seconds. The commands at 3 s and 4 s would have fired
    // by then if the timeline had gone on past the jump.
    Frame(200);
    EXPECT_EQ(Fired(), (Strings{"A.Fire p1", "A.Fire p5"}));
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("p5"));
}

TEST_F(FlowModulesTest, ConditionsChooseTheirTarget) {
    struct Case {
        const char* name;
        std::string condition;
        bool paused;
        Strings fired;
    };
    const std::vector<Case> cases = {
        {"true goes to nextID", "x == 1", false, {"A.Fire pYes"}},
        {"false goes to elseID", "x == 2", false, {"A.Fire pNo"}},
        {"empty is false", "", false, {"A.Fire pNo"}},
        {"paused: neither jumps, also once playing again", "x == 1", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variable is set in the continuation, which runs before SetChapter returns, so it is
        // ready when the condition is evaluated at the jump.
        Engine::SetChapter(ChapterBuilder()
                               .State("S", {Cond("c", 0, c.condition, "Yes", "No")})
                               .State("Yes", {Plain("pYes", 0)})
                               .State("No", {Plain("pNo", 0)})
                               .Build(),
                           [] { Engine::GetVariables()["x"] = "1"; });
        journal.Take();
        // The condition stands at time 0 and fires even when paused. It is then used up without a
        // jump, so playing again does not bring it back.
        Engine::Jump("S", !c.paused, {});
        Engine::SetPaused(false);
        Frame(30);
        EXPECT_EQ(Fired(), c.fired);
    }
}

// An Expression runs once per prepared state, though a jump back makes the timeline pass
// it again; preparing the state again lets it run again.
TEST_F(FlowModulesTest, AnExpressionRunsOncePerPreparedState) {
    // The path is pStart, the expression, j1 to pMid, then j2 back to pStart. Each round lasts
    // well under half a second and passes the expression again, so running it each time would push
    // n far beyond 1.
    Engine::SetChapter(
        ChapterBuilder()
            .State("S", {Plain("pStart", 0), Expr("e", 0.1f, "n++"), JumpTo("j1", 0.2f, "pMid"),
                         Plain("pMid", 0.3f), JumpTo("j2", 0.4f, "pStart")})
            .Build(),
        {});
    Engine::Jump("S", true, {});
    Frame(120);
    EXPECT_GT(Fired().size(), 10u) << "the state loops between its two jumps";
    // Nothing sets n beforehand, so a missing variable counts as 0 for the increment.
    EXPECT_EQ(Engine::GetVariables().at("n"), "1");
    // Jumping to the state by its id prepares it anew, while a jump to a label inside it does not.
    // The variable keeps its value, so the second run gives 2.
    Engine::Jump("S", true, {});
    Frame(30);
    EXPECT_EQ(Engine::GetVariables().at("n"), "2");
}

TEST_F(FlowModulesTest, AStateEndingWithAnExpressionRunsItOnceAndHolds) {
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("p", 0), Expr("e", 0.5f, "n++")}).Build(), {});
    Engine::Jump("S", true, {});
    // Three seconds pass, far beyond the last command at 0.5 s; a state that started over would
    // fire p again.
    Frame(90);
    EXPECT_EQ(Engine::GetVariables().at("n"), "1");
    EXPECT_EQ(Fired(), (Strings{"A.Fire p"}));
}

// A jump or condition without a target stays where it is (it would restart the chapter
// and move the reader's save point back), with a warning.
TEST_F(FlowModulesTest, AFlowCommandWithoutATargetDoesNotJump) {
    struct Case {
        const char* name;
        std::shared_ptr<Command> flow;
    };
    // In both condition cases the branch not chosen does name T, which shows that it is not used
    // in place of the missing target.
    const std::vector<Case> cases = {
        {"jump", JumpTo("j", 0.1f, "")},
        {"condition true", Cond("c", 0.1f, "1 == 1", "", "T")},
        {"condition false", Cond("c", 0.1f, "1 == 2", "T", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SetChapter(
            ChapterBuilder().State("S", {Plain("p", 0), c.flow}).State("T", {Plain("pT", 0)}).Build(), {});
        Engine::Jump("S", true, {});
        // Starts after the jump, so the one warning counted comes from the flow command at 0.1 s.
        LogCapture log;
        Frame(30);
        EXPECT_EQ(Fired(), Strings{"A.Fire p"}) << "the chapter did not restart";
        EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
    }
}

// Stands in for the real text box and just remembers the last position it was given.
class FakeTextBox final : public ITextBoxRect {
public:
    float LocalX() const override { return x; }
    void SetLocalX(float value) override { x = value; }
    float x = 0.0f;
};

TEST_F(FlowModulesTest, TheTextBoxMarginMovesEvenWhilePaused) {
    Experimental& experimental = AddModule<Experimental>("Experimental");
    auto box = std::make_shared<FakeTextBox>();
    experimental.SetTextBoxRect(box);
    Engine::SetChapter(
        ChapterBuilder().State("S", {Margin("m0", 0, 42), Plain("w", 1), Margin("m2", 2, 7)}).Build(), {});
    Engine::Jump("S", false, {});
    EXPECT_EQ(box->x, 42.0f) << "time 0 fires while paused";
    // The margin at 2 s lies behind the segment end after w, and the jump still applies it without
    // any frame running.
    Engine::Jump("m2", false, {});
    EXPECT_EQ(box->x, 7.0f) << "a label jump while paused";

    // A text box that went is left alone.
    box.reset();
    Engine::Jump("S", false, {});
    // Getting here is the whole check: the margin at time 0 fires with no text box left to move.
    SUCCEED();
}

TEST_F(FlowModulesTest, AnExtraCommandRegisteredTwiceKeepsTheSecondCallbacks) {
    using Commands::UI::HideText;
    Strings calls;
    Engine::RegisterExtraCommand<HideText>([&](HideText& c) { calls.push_back("load1 " + c.id); },
                                           [&](HideText& c) { calls.push_back("run1 " + c.id); });
    Engine::RegisterExtraCommand<HideText>([&](HideText& c) { calls.push_back("load2 " + c.id); },
                                           [&](HideText& c) { calls.push_back("run2 " + c.id); });
    std::size_t extras = 0;
    for (Module* module : ModuleRegistry::Current().Modules()) {
        // Counts the modules for this command type; registering again must replace the callbacks
        // and not add a second module.
        if (dynamic_cast<ExtraCommandModule<HideText>*>(module)) ++extras;
    }
    EXPECT_EQ(extras, 1u);

    Engine::SetChapter(ChapterBuilder().State("S", {Make<HideText>("h", 0), Make<HideText>("", 0)}).Build(),
                       {});
    Engine::Jump("S", false, {});
    // Both load callbacks run while the state is prepared, before either run callback fires at
    // time 0. This also happens when paused, and the command without an id is played like the
    // other.
    EXPECT_EQ(calls, (Strings{"load2 h", "load2 ", "run2 h", "run2 "}));
}

// Fired again in the same state, a command with an id is skipped, one without runs again;
// a new state (BeginCommands) lets both run.
TEST(ExtraCommandModuleTest, ACommandWithAnIdRunsOncePerState) {
    // Declared first so that it outlives the module and the timeline.
    Host::ScopedContext context;
    using Commands::UI::HideText;
    Strings calls;
    auto module = std::make_shared<ExtraCommandModule<HideText>>(
        nullptr, [&](HideText& c) { calls.push_back(c.id.empty() ? "anonymous" : c.id); });
    Timeline timeline;
    ResourceSet resources;
    EXPECT_TRUE(module->Apply(timeline, Make<HideText>("h", 0), resources));
    EXPECT_TRUE(module->Apply(timeline, Make<HideText>("", 0), resources));
    // A command of another type is refused, which leaves it to other modules.
    EXPECT_FALSE(module->Apply(timeline, Make<Commands::UI::Text>("t", 0), resources));
    // A tick of no length fires what stands at time 0, so both commands run for the first time.
    timeline.Tick(0.0f);
    // Returns to the start and fires both events again; only the command without an id adds a
    // line.
    timeline.JumpTo(std::nullopt, true);
    EXPECT_EQ(calls, (Strings{"h", "anonymous", "anonymous"}));
    // Forgets which ids have run, so the next pass plays both commands.
    module->BeginCommands(timeline, {}, resources);
    timeline.JumpTo(std::nullopt, true);
    EXPECT_EQ(calls, (Strings{"h", "anonymous", "anonymous", "h", "anonymous"}));
}

TEST_F(FlowModulesTest, BuiltInModulesRegisterWithOrderZeroAndHideTheirObjects) {
    Experimental& experimental = AddModule<Experimental>("Experimental");
    // With equal order values the modules stay in the order in which they were added.
    EXPECT_EQ(ModuleRegistry::Current().Modules(), (std::vector<Module*>{&general, &probe, &experimental}));
    Engine::SetActive(false);
    EXPECT_FALSE(general.Object().ActiveSelf());
    EXPECT_FALSE(experimental.Object().ActiveSelf());
    Engine::SetActive(true);
    EXPECT_TRUE(general.Object().ActiveSelf());
}

}  // namespace
}  // namespace Quillane::Player
