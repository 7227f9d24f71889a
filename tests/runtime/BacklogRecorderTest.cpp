/*
 * Plays short chapters through the engine and checks what the backlog recorder makes of their
 * texts, in memory and in the store. Texts reach the recorder as timeline events: frames fire
 * them, the recorder substitutes variables and adds a line to the part for the current state, and
 * a save writes the finished part to a UserDataStore. LoadBacklog comes before SaveBacklog in
 * these tests because it also sets the key the save writes under. The fixture's recorder and store
 * last for a whole test, so tests that loop over cases clear the backlog before each one. The last
 * test drives the recorder with a bare timeline instead of the engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Context.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/Engine.h"
#include "runtime/LanguageCode.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

// The speaker comes last and defaults to empty because most cases need only a text; a line without
// a speaker is recorded without the "name: " prefix.
std::shared_ptr<Command> Shown(std::string id, float time, std::string text, bool disableTyping = false,
                               std::string speaker = {}) {
    auto line = Make<Commands::UI::Text>(std::move(id), time);
    line->speaker = std::move(speaker);
    line->text = std::move(text);
    line->disableTyping = disableTyping;
    return line;
}

// A recorder registered as the app shell does, over a store in a fresh folder. Nothing
// else plays the texts, so their ids are plain labels.
class BacklogRecorderTest : public EngineFixture {
protected:
    BacklogRecorderTest() : store(folder.Path()), recorder(std::make_shared<BacklogRecorder>(&store)) {
        // The registry holds a second reference beside the fixture's own. Registering another
        // recorder later takes this one's place, which the restart and replacement tests rely on.
        Engine::RegisterModule(recorder, true, 0);
    }

    // Sets the chapter and plays its first state to its end.
    void Start(ChapterBuilder chapter, const std::string& state) {
        Engine::SetChapter(chapter.Build(), {});
        Engine::Jump(state, true, {});
        // At 1/30 s a frame this is 2 s, past the latest text in the chapters played this way,
        // which stands at 0.5 s.
        Frame(60);
    }
    // The id may name a state or a command inside the current state, as in Go("B") and Go("s3").
    void Go(const std::string& id) {
        Engine::Jump(id, true, {});
        Frame(60);
    }

    // Declaration order matters: the store is built from the folder's path, and the recorder keeps
    // working through a pointer to the store.
    TempDir folder;
    UserDataStore store;
    std::shared_ptr<BacklogRecorder> recorder;
};

TEST_F(BacklogRecorderTest, ALineIsTheSpeakerAndTheTextAfterSubstitution) {
    struct Case {
        const char* name;
        std::string speaker;
        std::string text;
        std::string expected;
    };
    // An empty speaker is judged after substitution: an unset variable gives nothing, so "Who?"
    // gets no prefix. An empty text is still recorded, with its speaker, as "Mia: ".
    const std::vector<Case> cases = {
        {"speaker and text", "Mia", "Hello there.", "Mia: Hello there.\n"},
        {"no speaker", "", "The rain stopped.", "The rain stopped.\n"},
        {"variables in both", "<variable player/>", "I am <variable player/>, <variable age/>.",
         "Ann: I am Ann, 20.\n"},
        {"a speaker that substitutes to nothing", "<variable nobody/>", "Who?", "Who?\n"},
        {"an empty text", "Mia", "", "Mia: \n"},
        {"UTF-8 as it stands", "Léa", "Ça va ? 日本", "Léa: Ça va ? 日本\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->ClearBacklog();
        Engine::SetChapter(ChapterBuilder().State("S", {Shown("t", 0.1f, c.text, false, c.speaker)}).Build(),
                           [] {
                               // The variables have to be in place by the time the text at 0.1 s
                               // fires, since that is when the line gets its final wording.
                               Engine::GetVariables()["player"] = "Ann";
                               Engine::GetVariables()["age"] = "20";
                           });
        Engine::Jump("S", true, {});
        Frame(30);
        EXPECT_EQ(recorder->GetBacklogText(), c.expected);
    }
}

// A text shown again unchanged with typing off is the same line; the comparison is of the
// text as written, before the variables go in.
TEST_F(BacklogRecorderTest, ARepeatWithTypingOffIsRecordedOnce) {
    struct Case {
        const char* name;
        Player::CommandList lines;
        std::string expected;
    };
    // In the third from last case "Hi" is compared with "Bye", the text just before it, so it is
    // recorded again. In the speaker case the second line is dropped along with its new speaker.
    // In the last case both tags read "same" but differ as written, so both lines stay.
    const std::vector<Case> cases = {
        {"repeat with typing off", {Shown("a", 0.1f, "Hi"), Shown("b", 0.2f, "Hi", true)}, "Hi\n"},
        {"repeat with typing on", {Shown("a", 0.1f, "Hi"), Shown("b", 0.2f, "Hi")}, "Hi\nHi\n"},
        {"typing off but another text", {Shown("a", 0.1f, "Hi"), Shown("b", 0.2f, "Bye", true)}, "Hi\nBye\n"},
        {"only the last text counts",
         {Shown("a", 0.1f, "Hi"), Shown("b", 0.2f, "Bye"), Shown("c", 0.3f, "Hi", true)},
         "Hi\nBye\nHi\n"},
        {"the speaker is not compared",
         {Shown("a", 0.1f, "Hi", false, "Mia"), Shown("b", 0.2f, "Hi", true, "Léa")},
         "Mia: Hi\n"},
        {"different tags with equal values",
         {Shown("a", 0.1f, "<variable x/>"), Shown("b", 0.2f, "<variable y/>", true)},
         "same\nsame\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case opens with a text that has typing on, so its first line is recorded whatever
        // text the case before ended with.
        recorder->ClearBacklog();
        Engine::SetChapter(ChapterBuilder().State("S", c.lines).Build(), [] {
            Engine::GetVariables()["x"] = "same";
            Engine::GetVariables()["y"] = "same";
        });
        Engine::Jump("S", true, {});
        Frame(30);
        EXPECT_EQ(recorder->GetBacklogText(), c.expected);
    }
}

TEST_F(BacklogRecorderTest, ARepeatIsComparedBeforeSubstitution) {
    Engine::SetChapter(ChapterBuilder()
                           .State("S", {Shown("a", 0.1f, "Score <variable n/>"),
                                        Shown("b", 1.0f, "Score <variable n/>", true)})
                           .Build(),
                       [] { Engine::GetVariables()["n"] = "1"; });
    Engine::Jump("S", true, {});
    Frame(10);
    // Ten frames, a third of a second, have recorded "a" as "Score 1". The next thirty reach about
    // 1.3 s and pass "b" at 1.0 s; comparing the substituted texts would find "Score 2" different
    // and add a second line.
    Engine::GetVariables()["n"] = "2";
    Frame(30);
    EXPECT_EQ(recorder->GetBacklogText(), "Score 1\n")
        << "the same text as written, though it reads differently now";
}

// The lines of the state being played are kept apart until the next state is prepared; a
// save takes only the states already left.
TEST_F(BacklogRecorderTest, ASaveInTheMiddleOfAStateLeavesThatStateOut) {
    // Loading from the still empty store serves to set the key, so the saves below go to
    // "en/backlog". KeyFor returns an optional, which can be dereferenced here because "en" is an
    // accepted code.
    recorder->LoadBacklog(*BacklogRecorder::KeyFor("en"));
    Start(ChapterBuilder()
              .State("A", {Shown("a1", 0, "A one"), Shown("a2", 0.5f, "A two", false, "Mia")})
              .State("B", {Shown("b1", 0.2f, "B one")}),
          "A");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\nMia: A two\n") << "a text at time 0 is recorded once";
    EXPECT_TRUE(recorder->SaveBacklog());
    // An empty string rather than nullopt: the save did write the file, but no state had been left
    // yet.
    EXPECT_EQ(store.ReadText("en/backlog"), ""s);

    Go("B");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\nMia: A two\nB one\n");
    EXPECT_TRUE(recorder->SaveBacklog());
    EXPECT_EQ(store.ReadText("en/backlog"), "A one\nMia: A two\n"s);

    // The app starts again in B: the loaded lines, and B's once it plays.
    auto restarted = std::make_shared<BacklogRecorder>(&store);
    // Takes the fixture recorder's place, so only the new one hears B's texts after the jump
    // below.
    Engine::RegisterModule(restarted, true, 0);
    restarted->LoadBacklog("en/backlog");
    EXPECT_EQ(restarted->GetBacklogText(), "A one\nMia: A two\n");
    Go("B");
    EXPECT_EQ(restarted->GetBacklogText(), "A one\nMia: A two\nB one\n");
}

// The probe ends a segment after "w", as a wait does; a jump to a label of an earlier
// segment fires the state's begin event again with the texts before the label.
TEST_F(BacklogRecorderTest, AJumpBackInsideAStateRecordsItsLinesAgainOnce) {
    ProbeA& waits = AddProbe<ProbeA>("A");
    // Only "w" belongs to the probe, and the segment breaks after it. S therefore plays as s1, s2,
    // w and then s3, and no number of frames gets past "w" without a jump.
    waits.handles = [](const Command& command) { return command.id == "w"; };
    waits.breaksAfter = waits.handles;
    waits.journalUpdates = false;
    Start(ChapterBuilder()
              .State("A", {Shown("a1", 0.1f, "A one")})
              .State("S", {Shown("s1", 0.1f, "one"), Shown("s2", 0.2f, "two"), Plain("w", 0.25f),
                           Shown("s3", 0.3f, "three")}),
          "A");
    Go("S");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\none\ntwo\n") << "held at the wait";
    Go("s3");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\none\ntwo\nthree\n");
    // Going back starts the state's part over: "one" comes from the repeated begin event, "two"
    // from playing on, and "three" is dropped until its segment is entered again. "A one" is
    // untouched because it belongs to a state already left.
    Go("s2");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\none\ntwo\n");
    Go("s3");
    EXPECT_EQ(recorder->GetBacklogText(), "A one\none\ntwo\nthree\n");
}

TEST_F(BacklogRecorderTest, LoadingAKeyNeverWrittenKeepsOnlyTheCurrentState) {
    Start(ChapterBuilder().State("A", {Shown("a1", 0.1f, "A one")}).State("B", {Shown("b1", 0.1f, "B one")}),
          "A");
    Go("B");
    ASSERT_EQ(recorder->GetBacklogText(), "A one\nB one\n");
    // The finished part is replaced by what the key holds, here nothing, so "A one" goes; "B one"
    // is still in the current part and stays.
    recorder->LoadBacklog("fr/backlog");
    EXPECT_EQ(recorder->GetBacklogText(), "B one\n");
    EXPECT_EQ(store.ReadText("fr/backlog"), std::nullopt) << "loading writes nothing";
}

// The app shell's restart: clear, then save, so the next load starts empty.
TEST_F(BacklogRecorderTest, ClearingEmptiesBothPartsAndSavesAnEmptyBacklog) {
    recorder->LoadBacklog("en/backlog");
    Start(ChapterBuilder().State("A", {Shown("a1", 0.1f, "A one")}).State("B", {Shown("b1", 0.1f, "B one")}),
          "A");
    Go("B");
    ASSERT_TRUE(recorder->SaveBacklog());
    recorder->ClearBacklog();
    EXPECT_EQ(recorder->GetBacklogText(), "");
    // The store held "A one" from the first save; this one overwrites it with an empty text, which
    // the load below reads back.
    ASSERT_TRUE(recorder->SaveBacklog());
    recorder->LoadBacklog("en/backlog");
    EXPECT_EQ(recorder->GetBacklogText(), "");
    EXPECT_EQ(store.ReadText("en/backlog"), ""s);
}

TEST_F(BacklogRecorderTest, ASavedBacklogLoadsBackThroughTheStore) {
    recorder->LoadBacklog("pt-BR/backlog");
    Start(ChapterBuilder()
              .State("A", {Shown("a1", 0.1f, "Olá, <variable player/>!", false, "Léa"),
                           Shown("a2", 0.2f, "日本語")})
              .State("B", {Shown("b1", 0.1f, "fim")}),
          "A");
    Go("B");
    ASSERT_TRUE(recorder->SaveBacklog());
    EXPECT_TRUE(fs::exists(store.RootPath() / "pt-BR" / "backlog"));

    // This recorder is never registered and so hears no texts; whatever it holds must have come
    // from the store.
    BacklogRecorder reader(&store);
    reader.LoadBacklog("pt-BR/backlog");
    // No variable "player" is set in this test, so its tag leaves nothing between the comma and
    // the exclamation mark. "fim" is absent because B was still the current state at the save.
    EXPECT_EQ(reader.GetBacklogText(), "Léa: Olá, !\n日本語\n");
    // A second save keeps the first as the backup, and still reads back the same.
    ASSERT_TRUE(recorder->SaveBacklog());
    EXPECT_TRUE(fs::exists(store.RootPath() / "pt-BR" / "backlog.backup"));
    reader.LoadBacklog("pt-BR/backlog");
    EXPECT_EQ(reader.GetBacklogText(), "Léa: Olá, !\n日本語\n");
}

TEST_F(BacklogRecorderTest, WithoutAGivenStoreTheContextsStoreServes) {
    BacklogRecorder unbound;
    // Loading without a store is harmless; the save then reports failure through its return value.
    unbound.LoadBacklog("en/backlog");
    EXPECT_FALSE(unbound.SaveBacklog()) << "no store anywhere";

    ASSERT_TRUE(store.WriteText("en/backlog", "kept\n"));
    // A second store over the same folder, so it finds the text written just above. The recorder
    // was built before this store was set and still uses it: the context is asked at the time of
    // use, not at construction.
    Host::Context::Current().Set(std::make_unique<UserDataStore>(folder.Path()));
    unbound.LoadBacklog("en/backlog");
    EXPECT_EQ(unbound.GetBacklogText(), "kept\n");
    EXPECT_TRUE(unbound.SaveBacklog());
    Host::Context::Current().Clear<UserDataStore>();
}

TEST(LanguageCodeTest, OnlyLettersDigitsUnderscoresAndHyphensAreSafe) {
    struct Case {
        std::string code;
        bool safe;
    };
    // The code becomes the folder part of the key, so separators, dots and colons are refused, and
    // letters means ASCII letters only. The s suffix keeps the embedded NUL in the string; without
    // it the literal would end there and read as plain "en", which is accepted.
    const std::vector<Case> cases = {
        {"en", true},        {"pt-BR", true},  {"zh_Hant", true}, {"EN2", true},  {"", false},
        {"..", false},       {"../en", false}, {"en/..", false},  {"a/b", false}, {"/etc", false},
        {"en\\x", false},    {"C:", false},    {"e n", false},    {"en.", false}, {"en\0x"s, false},
        {"\xC3\xA9", false}, {"en\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSafeLanguageCode(c.code), c.safe) << '"' << c.code << '"';
        const std::optional<std::string> key = BacklogRecorder::KeyFor(c.code);
        EXPECT_EQ(key, c.safe ? std::optional<std::string>(c.code + "/backlog") : std::nullopt) << c.code;
    }
}

// A key that would leave the store's folder is refused by the store itself: nothing is read
// from there, nothing written.
TEST_F(BacklogRecorderTest, AKeyLeavingTheStoreIsRefused) {
    UserDataStore outside(folder.Path() / "other");
    ASSERT_TRUE(outside.WriteText("en/backlog", "someone else's\n"));
    ASSERT_TRUE(store.WriteText("en/backlog", "mine\n"));
    // The store's root is the "usrdata" folder inside the temporary one, so one step up and then
    // down through "other" reaches the second store's file.
    const std::string escaping = "../other/usrdata/en/backlog";
    ASSERT_TRUE(fs::exists(store.RootPath() / escaping)) << "the key does name the other file";

    for (const std::string& key : {escaping, "/etc/backlog"s, "..\\other\\backlog"s, "../backlog"s}) {
        SCOPED_TRACE(key);
        // A load keeps the current state's lines, so without this the "B" of the case before would
        // still be there after it.
        recorder->ClearBacklog();
        recorder->LoadBacklog(key);
        EXPECT_EQ(recorder->GetBacklogText(), "");
        // Leaving A for B gives the recorder a finished line, so a save that went through would
        // change a file.
        Start(ChapterBuilder().State("A", {Shown("a1", 0.1f, "A one")}).State("B", {Shown("b1", 0.1f, "B")}),
              "A");
        Go("B");
        EXPECT_FALSE(recorder->SaveBacklog());
    }
    EXPECT_EQ(outside.ReadText("en/backlog"), "someone else's\n"s);
    EXPECT_EQ(store.ReadText("en/backlog"), "mine\n"s);
    // Where "../backlog" would land if followed; the next check covers the same key with its
    // leading dots dropped.
    EXPECT_FALSE(fs::exists(folder.Path() / "backlog"));
    EXPECT_FALSE(fs::exists(folder.Path() / "usrdata" / "backlog"));
}

// A recorder replaced in the middle of a state leaves events on the timeline that still
// fire; they record nothing.
TEST_F(BacklogRecorderTest, AReplacedRecordersEventsRecordNothing) {
    Engine::SetChapter(ChapterBuilder().State("A", {Shown("a1", 1.0f, "late")}).Build(), {});
    Engine::Jump("A", true, {});
    // Five frames are about 0.17 s, so the event for the text at 1.0 s is still waiting when the
    // recorder is replaced.
    Frame(5);
    auto next = std::make_shared<BacklogRecorder>(&store);
    std::weak_ptr<BacklogRecorder> old = recorder;
    // With the fixture's reference gone, registering the next recorder destroys the old one. Its
    // pending event then has to cope with a recorder that no longer exists.
    recorder.reset();
    Engine::RegisterModule(next, true, 0);
    EXPECT_TRUE(old.expired()) << "the registry held the only reference";
    Frame(60);
    EXPECT_EQ(next->GetBacklogText(), "") << "the new recorder was not asked about this state";
}

TEST_F(BacklogRecorderTest, TextsStayTheTextModulesAndAreNoLabelsOfTheRecorder) {
    Timeline timeline;
    ResourceSet resources;
    // False means the recorder does not claim the command, even though it has put an event for the
    // text on the timeline.
    EXPECT_FALSE(recorder->Apply(timeline, Shown("t", 0.5f, "x"), resources));
    EXPECT_FALSE(recorder->Apply(timeline, Plain("h", 0.5f), resources));
    // The event is not filed under the text's id, so that label stays free for the module that
    // shows the text.
    EXPECT_FALSE(timeline.HasEvent("t"));
    timeline.Tick(1.0f);
    EXPECT_EQ(recorder->GetBacklogText(), "x\n") << "only the text got an event";
}

}  // namespace
}  // namespace Quillane::Player
