#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/Input.h"
#include "runtime/CountQte.h"
#include "runtime/Engine.h"
#include "runtime/QTE.h"
#include "runtime/RythmQte.h"
#include "runtime/commands/QteCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

std::shared_ptr<Command> CountGame(std::string id, float start, int count, float seconds,
                                   std::string nextID = "Yes", std::string failID = "No") {
    auto game = Make<Commands::QTE::Count>(std::move(id), start);
    game->count = count;
    game->time = seconds;
    game->nextID = std::move(nextID);
    game->failID = std::move(failID);
    return game;
}

// What the reader does in one frame, one letter per action: 'p' presses in the middle of
// the 1280 x 720 screen, 'z' at its bottom-left corner (inside), 'r' on its right edge and
// 't' on its top edge (both outside), 'n' left of it; 's' is the space key, 'x' another key.
void Act(char action, Host::Input& input) {
    switch (action) {
        case 'p': input.PressPrimary(640, 360); break;
        case 'z': input.PressPrimary(0, 0); break;
        case 'r': input.PressPrimary(1280, 360); break;
        case 't': input.PressPrimary(640, 720); break;
        case 'n': input.PressPrimary(-1, 360); break;
        case 's': input.PressKey(Host::Key::Space); break;
        case 'x': input.PressKey(Host::Key::Return); break;
        default: FAIL() << "unknown action " << action;
    }
}

// What the probe played in the first frame it played anything, and that frame.
struct Outcome {
    Strings fired;
    int frame = -1;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const std::string& line : outcome.fired) out << "'" << line << "' ";
    return out << "in frame " << outcome.frame;
}

// The games' outcomes show as the first command of state Yes or No firing (the probe plays
// every command whose id starts with "p"). Frames count from the jump into the game's
// state; the two frames after a jump have a time step of 0.
class QteTest : public EngineFixture {
protected:
    QteTest() : qte(AddModule<QTE>("QTE")), probe(AddProbe<ProbeA>("A")) {
        probe.handles = [](const Command& command) { return command.id.starts_with("p"); };
        probe.journalUpdates = false;
        host.SetInputSource([this](Host::Input& input) {
            ++frame;
            if (auto found = actions.find(frame); found != actions.end())
                for (char action : found->second) Act(action, input);
            if (everyFrame) Act(everyFrame, input);
        });
    }

    void Play(CommandList game, bool play = true) {
        Engine::SetChapter(ChapterBuilder()
                               .State("S", std::move(game))
                               .State("Yes", {Plain("pYes", 0)})
                               .State("No", {Plain("pNo", 0)})
                               .State("T", {Plain("pT", 0)})
                               .Build(),
                           {});
        Engine::Jump("S", play, {});
        frame = 0;
    }

    // Runs frames until the probe plays a command; none after limit frames.
    Outcome RunUntilFired(int limit) {
        journal.Take();
        while (frame < limit) {
            Frame();
            Strings fired = journal.Take("A.Fire");
            if (!fired.empty()) return {fired, frame};
        }
        return {};
    }

    QTE& qte;
    ProbeA& probe;
    int frame = 0;
    std::map<int, std::string> actions;
    char everyFrame = 0;
};

// A game at time 0 starts with its state. 2 s of 1/30 s steps in float leave a sliver
// after 60 steps, so with the two zero frames after the jump it ends in frame 63; 1 s ends
// after 30 steps, in frame 32.
TEST_F(QteTest, ACountLastsItsWholeTimeAndSucceedsOnEnoughPresses) {
    struct Case {
        const char* name;
        int count;
        float seconds;
        std::map<int, std::string> actions;
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"three taps in the first second still wait for the time",
         3,
         2.0f,
         {{3, "p"}, {10, "p"}, {20, "p"}},
         {{"A.Fire pYes"}, 63}},
        {"two taps of three fail", 3, 2.0f, {{3, "p"}, {10, "p"}}, {{"A.Fire pNo"}, 63}},
        {"the space key counts as a press", 3, 2.0f, {{3, "s"}, {4, "s"}, {5, "p"}}, {{"A.Fire pYes"}, 63}},
        {"presses off the screen do not count",
         3,
         2.0f,
         {{3, "r"}, {4, "t"}, {5, "n"}, {6, "p"}, {7, "s"}},
         {{"A.Fire pNo"}, 63}},
        {"the bottom-left corner is on the screen", 1, 1.0f, {{3, "z"}}, {{"A.Fire pYes"}, 32}},
        {"other keys do not count", 1, 1.0f, {{3, "x"}}, {{"A.Fire pNo"}, 32}},
        {"pointer and space in one frame are one press", 2, 1.0f, {{3, "ps"}}, {{"A.Fire pNo"}, 32}},
        {"presses in the zero-time frames after the jump count",
         2,
         1.0f,
         {{1, "p"}, {2, "s"}},
         {{"A.Fire pYes"}, 32}},
        {"a press in the last frame counts", 1, 1.0f, {{32, "p"}}, {{"A.Fire pYes"}, 32}},
        {"a press after the last frame is too late", 1, 1.0f, {{33, "p"}}, {{"A.Fire pNo"}, 32}},
        {"taps beyond the count change nothing",
         2,
         1.0f,
         {{3, "p"}, {4, "p"}, {5, "p"}, {6, "s"}},
         {{"A.Fire pYes"}, 32}},
        {"count 0 succeeds without a tap", 0, 1.0f, {}, {{"A.Fire pYes"}, 32}},
        {"count 0 succeeds whatever the taps", 0, 1.0f, {{3, "p"}}, {{"A.Fire pYes"}, 32}},
        {"a negative count succeeds", -1, 1.0f, {}, {{"A.Fire pYes"}, 32}},
        {"time 0 ends in the first frame", 1, 0.0f, {}, {{"A.Fire pNo"}, 1}},
        {"time 0: the first frame's tap counts", 1, 0.0f, {{1, "p"}}, {{"A.Fire pYes"}, 1}},
        {"a negative time ends in the first frame", 0, -5.0f, {}, {{"A.Fire pYes"}, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions = c.actions;
        Play({CountGame("q", 0, c.count, c.seconds)});
        EXPECT_EQ(RunUntilFired(100), c.expected);
        EXPECT_EQ(qte.Current(), nullptr) << "the game is forgotten";
        EXPECT_TRUE(Engine::IsPlaying());
    }
}

// A game at time 0 that starts in the middle of a state starts and ends in one frame: the
// modules update after the timeline's tick.
TEST_F(QteTest, ATimeZeroGameInsideAStateEndsInTheFrameItStarts) {
    struct Case {
        const char* name;
        int count;
        char everyFrame;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"no tap fails", 1, 0, "A.Fire pNo"},
        {"that frame's tap counts", 1, 'p', "A.Fire pYes"},
        {"only that frame counts", 2, 's', "A.Fire pNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        everyFrame = c.everyFrame;
        Play({Plain("pMark", 0.5f), CountGame("q", 0.5f, c.count, 0.0f)});
        EXPECT_EQ(RunUntilFired(100).fired, (Strings{"A.Fire pMark", c.result}));
    }
}

TEST_F(QteTest, ThePlayerSeesTheRunningCount) {
    actions = {{3, "p"}, {4, "s"}};
    Play({CountGame("q", 0, 5, 2.5f)});
    ASSERT_NE(qte.RunningCount(), nullptr);
    EXPECT_EQ(qte.RunningCount()->Required(), 5);
    EXPECT_EQ(qte.RunningCount()->Time(), 2.5f);
    EXPECT_EQ(qte.RunningCount()->Presses(), 0);
    Frame(4);
    ASSERT_NE(qte.RunningCount(), nullptr);
    EXPECT_EQ(qte.RunningCount()->Presses(), 2);
    EXPECT_FLOAT_EQ(qte.RunningCount()->TimeLeft(), 2.5f - 2.0f / 30.0f);
    EXPECT_EQ(qte.RunningCount()->Time(), 2.5f);
}

// Time runs and taps count while the story is paused; the game's jump leaves the reader's
// pause in force, and the story goes on once resumed.
TEST_F(QteTest, AGameEndingWhilePausedJumpsAndStaysPaused) {
    everyFrame = 'p';
    Play({CountGame("q", 0, 3, 1.0f)});
    Engine::SetPaused(true);
    EXPECT_EQ(RunUntilFired(100), (Outcome{{"A.Fire pYes"}, 32}));
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("pYes")) << "the success state is installed";
    Engine::SetPaused(false);
    Frame(3);
    EXPECT_TRUE(Engine::IsPlaying());
}

TEST_F(QteTest, AGameWithoutATargetEndsWithoutAJump) {
    struct Case {
        const char* name;
        char everyFrame;
        std::string nextID;
        std::string failID;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"success without nextID", 'p', "", "No", "finished! True"},
        {"failure without failID", 0, "Yes", "", "finished! False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        everyFrame = c.everyFrame;
        Play({CountGame("q", 0, 1, 0.2f, c.nextID, c.failID), Plain("pAfter", 1)});
        LogCapture log;
        EXPECT_EQ(RunUntilFired(60), Outcome{}) << "the story holds at the game";
        EXPECT_EQ(log.Texts(Host::LogLevel::Info), Strings{c.logged});
        EXPECT_EQ(qte.Current(), nullptr);
        EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("q"));
    }
}

TEST_F(QteTest, TheResultIsLoggedOnceAsWritten) {
    struct Case {
        char everyFrame;
        const char* logged;
    };
    for (const Case& c : {Case{'p', "finished! True"}, Case{0, "finished! False"}}) {
        SCOPED_TRACE(c.logged);
        everyFrame = c.everyFrame;
        Play({CountGame("q", 0, 1, 0.2f)});
        LogCapture log;
        Frame(30);
        EXPECT_EQ(log.Texts(Host::LogLevel::Info), Strings{c.logged});
    }
}

// A new state drops a running game: it neither ends nor jumps later.
TEST_F(QteTest, ANewStateDropsARunningGame) {
    everyFrame = 'p';
    Play({CountGame("q", 0, 1, 1.0f)});
    Frame(5);
    ASSERT_NE(qte.Current(), nullptr);
    Engine::Jump("T", true, {});
    EXPECT_EQ(qte.Current(), nullptr);
    LogCapture log;
    EXPECT_EQ(RunUntilFired(60), Outcome{});
    EXPECT_EQ(log.Texts(Host::LogLevel::Info), Strings{});
}

std::shared_ptr<Command> RythmGame(std::string id, float start, std::vector<std::string> frames) {
    auto game = Make<Commands::QTE::Rythm>(std::move(id), start);
    game->bkgImg = "back.png";
    game->markImg = "mark.png";
    game->frames = std::move(frames);
    game->nextID = "Yes";
    game->failID = "No";
    return game;
}

TEST_F(QteTest, ARythmLoadsItsFramePicturesAndNeverFinishes) {
    everyFrame = 's';
    Play({Plain("pStart", 0), RythmGame("r", 0.1f, {"f1.png", "f2.png"}), Plain("pAfter", 0.2f)});
    const std::shared_ptr<ResourceSet>& resources = Engine().Resources();
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->Contains("f1.png"));
    EXPECT_TRUE(resources->Contains("f2.png"));
    EXPECT_FALSE(resources->Contains("back.png")) << "only the frames are preloaded";
    EXPECT_FALSE(resources->Contains("mark.png"));
    EXPECT_EQ(resources->Count(), 2u);

    LogCapture log;
    EXPECT_EQ(RunUntilFired(300), Outcome{}) << "no jump and nothing after the game";
    ASSERT_NE(qte.Current(), nullptr);
    EXPECT_NE(dynamic_cast<const RythmQte*>(qte.Current()), nullptr);
    EXPECT_EQ(qte.RunningCount(), nullptr);
    EXPECT_EQ(log.Texts(Host::LogLevel::Info), Strings{});

    Engine::Jump("T", true, {});
    EXPECT_EQ(qte.Current(), nullptr);
}

TEST_F(QteTest, TheModuleComesFirstAndPlaysOnlyItsGames) {
    qte.Object().SetActive(false);
    EXPECT_EQ(ModuleRegistry::Current().Modules(), (std::vector<Module*>{&probe}));
    qte.Object().SetActive(true);
    EXPECT_EQ(ModuleRegistry::Current().Modules(), (std::vector<Module*>{&qte, &probe}))
        << "in front of the others";
    Timeline timeline;
    ResourceSet resources;
    EXPECT_TRUE(qte.Apply(timeline, CountGame("q", 1, 1, 1), resources));
    EXPECT_TRUE(qte.Apply(timeline, RythmGame("r", 2, {}), resources));
    EXPECT_FALSE(qte.Apply(timeline, Plain("h", 3), resources));
    EXPECT_EQ(timeline.SegmentCount(), 3u) << "each game ends its segment";
}

// A game whose event fires after the module went starts nothing.
TEST_F(QteTest, AnEventOutlivingTheModuleDoesNothing) {
    Timeline timeline;
    ResourceSet resources;
    qte.Apply(timeline, CountGame("q", 0, 1, 1), resources);
    qte.Object().Destroy();
    Frame();
    timeline.Tick(0.0f);
    SUCCEED();
}

}  // namespace
}  // namespace Quillane::Player
