/*
 * Follows a chapter through the engine: setting it, preparing a state, jumping to states and
 * labels, loading a saved position and resetting. Preparing a state collects its resources, waits
 * for their files, offers each command to the modules and then starts the timeline, and the
 * journal shows these steps in order. FakeFiles counts loads and releases and can hold loads back,
 * which lets a test act in the middle of a load. Completion callbacks are checked as well, because
 * they run even when a request is dropped or leads nowhere.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/providers/ResProviders.h"
#include "runtime/Engine.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

// Answers each data load at once with nothing. The tests need it as an object that can be swapped,
// since a different provider object is what makes the engine release its resources.
class NoFiles final : public ResProvider {
public:
    void LoadDataImplementation(const std::string&, BytesCallback onLoaded) override {
        onLoaded(std::nullopt);
    }
};

class EnginePlaybackTest : public EngineFixture {
protected:
    // A probe that schedules every command, ends a segment after each "w..." command like
    // a wait, and journals nothing per frame.
    ProbeModule& Player(ProbeModule& probe) {
        // A test may replace this afterwards through the returned reference, as the label test
        // does to leave some commands unplayed.
        probe.handles = [](const Command&) { return true; };
        probe.breaksAfter = [](const Command& command) { return command.id.starts_with("w"); };
        probe.journalUpdates = false;
        return probe;
    }
};

// The cast is unchecked, so the indexes must point at a Choice; a null entry or another command
// type is not allowed here.
const std::string& PurchaseOf(const Chapter& chapter, std::size_t state, std::size_t command) {
    return static_cast<const Commands::UI::Choice&>(*chapter.states[state]->commands[command]).purchaseID();
}

TEST_F(EnginePlaybackTest, ChoicesWithoutAPurchaseIdAreNumberedByStateAndOrder) {
    auto chapter = ChapterBuilder("ch7")
                       .State("A", {Pick("a1", 0, "one"), Plain("x", 0), Pick("a2", 0, "two")})
                       .State("B", {Plain("y", 0)})
                       .State("C", {Pick("c1", 0, "kept", "gold"), Pick("c2", 0, "new")})
                       .Build();
    // Null entries are added before SetChapter, which must pass over them while it numbers the
    // choices.
    chapter->states.push_back(nullptr);
    chapter->states[1]->commands.push_back(nullptr);
    Engine::SetChapter(chapter, {});
    // The first number counts states and the second counts choices within one. State B has no
    // choice and takes no number, so C gets 1 although its index is 2. The choice that keeps
    // "gold" uses no number either, so the next one in C gets 0.
    EXPECT_EQ(PurchaseOf(*chapter, 0, 0), "choice_ch7_0_0");
    EXPECT_EQ(PurchaseOf(*chapter, 0, 2), "choice_ch7_0_1");
    EXPECT_EQ(PurchaseOf(*chapter, 2, 0), "gold");
    EXPECT_EQ(PurchaseOf(*chapter, 2, 1), "choice_ch7_1_0");
    EXPECT_EQ(Engine().CurrentChapter(), chapter);
}

// Every module collects, every module is asked about every command (also after another
// took it), and a module that fails is dropped for that call only.
TEST_F(EnginePlaybackTest, PreparationCallsEveryModuleInOrderDespiteAFailingOne) {
    ProbeA& a = AddProbe<ProbeA>("A");
    ProbeB& b = AddProbe<ProbeB>("B");
    ProbeC& c = AddProbe<ProbeC>("C");
    for (ProbeModule* probe :
         {static_cast<ProbeModule*>(&a), static_cast<ProbeModule*>(&b), static_cast<ProbeModule*>(&c)}) {
        probe->journalUpdates = false;
    }
    // A takes p and C takes q, so each command has one player while all three modules are still
    // asked about both.
    a.handles = [](const Command& command) { return command.id == "p"; };
    c.handles = [](const Command& command) { return command.id == "q"; };
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("p", 0), Plain("q", 1)}).Build(), {});
    journal.Take();

    b.throwIn = "CollectResources";
    Engine::Jump("S", true, {});
    // Collecting is finished for all modules before the first command is offered, and each command
    // goes to all modules before the next one. B fails while collecting and is still called in the
    // later steps. Only p fires, since q stands at 1 s.
    EXPECT_EQ(journal.Take(),
              (Strings{"A.CollectResources 2", "B.CollectResources 2", "C.CollectResources 2", "A.Apply p",
                       "B.Apply p", "C.Apply p", "A.Apply q", "B.Apply q", "C.Apply q", "A.BeginCommands 2",
                       "B.BeginCommands 2", "C.BeginCommands 2", "A.BeginCommands 2", "B.BeginCommands 2",
                       "C.BeginCommands 2", "A.Fire p"}));

    b.throwIn = "Apply";
    Engine::Jump("S", true, {});
    Strings lines = journal.Take("A.Apply");
    // B throws for both commands, yet A before it and C after it are still asked.
    EXPECT_EQ(lines, (Strings{"A.Apply p", "A.Apply q"}));
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("q")) << "C still scheduled q";

    b.throwIn = "BeginCommands";
    Engine::Jump("S", true, {});
    EXPECT_EQ(journal.Take("C.BeginCommands").size(), 2u);
}

TEST_F(EnginePlaybackTest, ACommandNobodyPlaysStillServesAsALabelWhenItHasAnId) {
    // Only "early" is played. "label" gets its place on the timeline through its id alone, and the
    // command with neither a player nor an id gets no label.
    Player(AddProbe<ProbeA>("A")).handles = [](const Command& command) { return command.id == "early"; };
    Engine::SetChapter(
        ChapterBuilder().State("S", {Plain("early", 1), Plain("label", 2), Plain("", 3)}).Build(), {});
    Engine::Jump("S", true, {});
    EXPECT_TRUE(Engine::HasLabel("label"));
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("label"));
    journal.Take();
    Engine::Jump("label", false, {});
    EXPECT_EQ(Engine().CurrentTimeline().Position(), Timeline::ToMilliseconds(2.0f));
    // A jump to a label in the current state does not collect or apply again. It calls
    // BeginCommands with all three commands, then fires what lies before the label.
    EXPECT_EQ(journal.Take(), (Strings{"A.BeginCommands 3", "A.Fire early"}))
        << "what precedes the label fires";
}

// BeginCommands runs twice in a state's first frame, and what stands at time 0 fires even
// when the engine is paused; later events wait for playing.
TEST_F(EnginePlaybackTest, TimeZeroOfAStateFiresEvenWhilePaused) {
    Player(AddProbe<ProbeA>("A"));
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("zero", 0), Plain("one", 1)}).Build(), {});
    journal.Take();
    Engine::Jump("S", false, {});
    EXPECT_EQ(journal.Take(), (Strings{"A.CollectResources 2", "A.Apply zero", "A.Apply one",
                                       "A.BeginCommands 2", "A.BeginCommands 2", "A.Fire zero"}));
    // Sixty frames are about two seconds, well past the command at 1 s, so silence here shows that
    // a paused timeline stands still.
    Frame(60);
    EXPECT_EQ(journal.Take(), Strings{});
    Engine::SetPaused(false);
    // Forty frames cover more than one second even if two of them count no time.
    Frame(40);
    EXPECT_EQ(journal.Take(), Strings{"A.Fire one"});
}

// With the same provider a file both states use stays loaded; what only the old state
// used is released once the new state is in. A new provider releases everything first.
TEST_F(EnginePlaybackTest, ResourcesAreTakenOverAcrossStatesAndReleasedOnAProviderChange) {
    // Set before the first jump so that S1 and S2 are prepared under the same provider object.
    ResProviders::SetCurrent(std::make_shared<NoFiles>());
    AddProbe<ProbeA>("A").collect = CollectSounds();
    FakeFiles& files = FakeFiles::Current();
    Engine::SetChapter(ChapterBuilder()
                           .State("S1", {Sound("s1", 0, "shared.ogg"), Sound("s2", 0, "one.ogg")})
                           .State("S2", {Sound("t1", 0, "shared.ogg"), Sound("t2", 0, "two.ogg")})
                           .Build(),
                       {});
    Engine::Jump("S1", true, {});
    Engine::Jump("S2", true, {});
    // The shared file is loaded once for both states. one.ogg belongs to S1 alone and is released
    // after the jump to S2.
    EXPECT_EQ(files.loads, (std::map<std::string, int>{{"one.ogg", 1}, {"shared.ogg", 1}, {"two.ogg", 1}}));
    EXPECT_EQ(files.releases, (std::map<std::string, int>{{"one.ogg", 1}}));

    // From here loads stay open, which makes the moment between the release of the old set and the
    // arrival of the new one visible.
    files.onDemand = true;
    // A second object of the same class counts as a change; the engine goes by the object and not
    // by its type.
    ResProviders::SetCurrent(std::make_shared<NoFiles>());
    Engine::Jump("S1", true, {});
    // Two loads less one release leave one live use of the shared file.
    EXPECT_EQ(files.Live("shared.ogg"), 1) << "the new set's own load has started";
    EXPECT_EQ(files.releases.at("shared.ogg"), 1) << "released before the new load";
    EXPECT_EQ(files.releases.at("two.ogg"), 1);
    EXPECT_EQ(files.loads.at("shared.ogg"), 2);
    files.CompleteAll();
    EXPECT_EQ(files.Live("one.ogg"), 1);
    EXPECT_EQ(files.Live("two.ogg"), 0);
}

// A reset while a state loads: the jump asked for meanwhile is dropped with a warning (its
// callback still runs), the state is never installed, its files are released, and its own
// completion still comes once the load ends.
TEST_F(EnginePlaybackTest, AResetWhileLoadingInstallsNothingAndStillCompletes) {
    ProbeModule& a = Player(AddProbe<ProbeA>("A"));
    a.collect = CollectSounds();
    FakeFiles& files = FakeFiles::Current();
    // Keeps S in its loading state until CompleteAll, so that the other requests and the reset
    // fall into the middle of the load.
    files.onDemand = true;
    Engine::SetChapter(
        ChapterBuilder().State("S", {Sound("s", 0, "s.ogg")}).State("T", {Plain("t", 0)}).Build(), {});
    Strings calls;
    Engine::Jump("S", true, [&] { calls.push_back("S done"); });
    {
        // The capture lives in its own block, so it counts just the two warnings of the dropped
        // requests.
        LogCapture log;
        Engine::Jump("T", true, [&] { calls.push_back("T dropped"); });
        Engine::Load("T", [&] { calls.push_back("load dropped"); });
        EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 2u);
    }
    EXPECT_EQ(calls, (Strings{"T dropped", "load dropped"}));
    journal.Take();

    Engine::Reset();
    // The reset ends the loading state at once, although the file itself has not arrived yet.
    EXPECT_FALSE(Engine::IsLoading());
    // The file arrives after the reset. This late end of the load runs the callback of S and gives
    // the file back, but no command reaches a module.
    files.CompleteAll();
    EXPECT_EQ(calls, (Strings{"T dropped", "load dropped", "S done"}));
    EXPECT_EQ(journal.Take("A.Apply"), Strings{});
    EXPECT_FALSE(Engine().CurrentTimeline().HasEvent("s"));
    EXPECT_EQ(Engine().StateTimeline(), nullptr);
    EXPECT_EQ(files.Live("s.ogg"), 0);
    EXPECT_EQ(Engine().CurrentChapter(), nullptr);
}

TEST_F(EnginePlaybackTest, ResetEndsPlaybackAndShowsModulesAnEmptyState) {
    Player(AddProbe<ProbeA>("A"));
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("p", 0)}).Build(), {});
    Engine::Jump("S", true, {});
    // The reference is kept across the reset to show that callers may hold on to the table.
    VariableTable& table = Engine::GetVariables();
    table["x"] = "1";
    journal.Take();
    Engine::Reset();
    // The modules reset first and then see a state with no commands, so they can drop what they
    // held for the old one. BeginCommands comes once here, not twice as in a real state.
    EXPECT_EQ(journal.Take(), (Strings{"A.ResetModule", "A.CollectResources 0", "A.BeginCommands 0"}));
    EXPECT_TRUE(table.empty()) << "the handed-out table is emptied, not replaced";
    EXPECT_EQ(&Engine::GetVariables(), &table);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_FALSE(Engine::HasLabel("p"));
}

// The app shell's start: its SetChapter continuation loads the saved position, and
// everything is ready when SetChapter returns.
TEST_F(EnginePlaybackTest, SetChapterThenLoadIsSynchronous) {
    Player(AddProbe<ProbeA>("A"));
    auto chapter = ChapterBuilder()
                       .State("S1", {Plain("a", 0)})
                       .State("S2", {Plain("b1", 0), Plain("w1", 1), Plain("b2", 2), Plain("b3", 3)})
                       .Build();
    Strings calls;
    // The continuation runs inside SetChapter, when the labels of the new chapter can already be
    // found.
    Engine::SetChapter(chapter, [&] {
        // Written before the load, which has to leave variables alone; the check after the
        // callback relies on it.
        Engine::GetVariables()["saved"] = "yes";
        EXPECT_TRUE(Engine::HasLabel("b2"));
        Engine::Load("b2", [&] {
            calls.push_back("ready at " + std::to_string(Engine().CurrentTimeline().Position()));
        });
    });
    EXPECT_EQ(calls, Strings{"ready at 1999"}) << "the label jump came before the callback";
    EXPECT_TRUE(Engine::IsPlaying());
    EXPECT_EQ(Engine::GetVariables().at("saved"), "yes");
    const Strings fired = journal.Take("A.Fire");
    // The load fires what precedes b2 and b2 itself, going past the segment end after w1. b3 at 3
    // s stays ahead.
    EXPECT_EQ(fired, (Strings{"A.Fire b1", "A.Fire w1", "A.Fire b2"}));
}

TEST_F(EnginePlaybackTest, LoadForms) {
    // The marker "*" selects the form of Load that takes one id, which may name a state or a
    // command.
    struct Case {
        const char* name;
        std::string stateId, commandId;  // a single id when stateId is "*"
        std::string expectedState;       // the state whose labels are on the timeline; "" none
        int32_t position;
    };
    const std::vector<Case> cases = {
        {"a state id alone", "*", "S2", "S2", 0},
        {"a command id alone finds its state", "*", "b2", "S2", 1999},
        {"state and command", "S2", "b2", "S2", 1999},
        {"nothing: the first state", "", "", "S1", 0},
        {"an unknown command changes nothing", "*", "nowhere", "", 0},
    };
    Player(AddProbe<ProbeA>("A"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SetChapter(ChapterBuilder()
                               .State("S1", {Plain("a", 0)})
                               .State("S2", {Plain("b1", 0), Plain("w", 1), Plain("b2", 2)})
                               .Build(),
                           {});
        journal.Take();
        bool ready = false;
        if (c.stateId == "*") {
            Engine::Load(c.commandId, [&] { ready = true; });
        } else {
            Engine::Load(c.stateId, c.commandId, [&] { ready = true; });
        }
        // The callback runs in each case, also for the unknown command.
        EXPECT_TRUE(ready);
        // One reset per load, and that includes the load which finds no target.
        EXPECT_EQ(journal.Take("A.ResetModule").size(), 1u) << "the modules reset first";
        // The unknown command also looks for b1 and expects it to be missing, as no state was
        // installed.
        const std::string label = c.expectedState == "S1" ? "a" : "b1";
        EXPECT_EQ(Engine().CurrentTimeline().HasEvent(label), !c.expectedState.empty());
        if (!c.expectedState.empty()) {
            EXPECT_EQ(Engine().CurrentTimeline().Position(), c.position);
        }
    }
}

TEST_F(EnginePlaybackTest, LabelsAndJumpsWithoutAChapterOrStates) {
    EXPECT_FALSE(Engine::HasLabel("x"));
    bool done = false;
    // No chapter is set yet. The callback has to run all the same, or a caller waiting for the
    // jump would hang.
    Engine::Jump("x", true, [&] { done = true; });
    EXPECT_TRUE(done) << "a label jump to nowhere still completes";

    auto chapter = ChapterBuilder().Build();
    Engine::SetChapter(chapter, {});
    done = false;
    // No label means the first state. Without any state there is nothing to prepare, and the jump
    // completes at once.
    Engine::Jump({}, true, [&] { done = true; });
    EXPECT_TRUE(done) << "a chapter without states: a label jump";

    // The null command must be passed over both by the label search and by the jump below.
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("p", 0), nullptr}).Build(), {});
    EXPECT_TRUE(Engine::HasLabel("S"));
    EXPECT_TRUE(Engine::HasLabel("p"));
    EXPECT_FALSE(Engine::HasLabel("q"));
    // Commands without an id are allowed, so an empty string must not count as a label.
    EXPECT_FALSE(Engine::HasLabel(""));
    Engine::Jump({}, true, {});
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("p")) << "none is the first state";
}

TEST_F(EnginePlaybackTest, TextsGetTheVariablesValues) {
    Engine::GetVariables()["name"] = "Ann";
    // Spaces and an equals sign around the name are accepted. A variable that is not set becomes
    // empty text, which leaves "Hi Ann, !".
    EXPECT_EQ(Engine::SubstituteVariables("Hi <variable name/>, <variable = missing />!"), "Hi Ann, !");
    EXPECT_EQ(Engine::SubstituteVariables(""), "");
}

}  // namespace
}  // namespace Quillane::Player
