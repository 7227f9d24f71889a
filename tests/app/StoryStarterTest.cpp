// Starting a story: where it resumes, what the variables hold, and what a start that can
// not be made leaves of the reader's save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "tests/app/StoryAppFixture.h"
#include "tests/support/ChapterBuilder.h"

namespace Quillane::Testing {
namespace {

// The lines cover both kinds of place to resume at, a state and a line within it. The two tags in
// the texts show whether the name and the saved variables are in place before the first text is
// drawn.
std::shared_ptr<Player::Chapter> TwoStates() {
    return ChapterBuilder("ch")
        .State("A", {Line("a1", 0, "Ann", "Hello <variable player/>."),
                     Line("a2", 0, "Ann", "You have <variable coins/> coins."), Line("a3", 0, "", "Bye.")})
        .State("B", {Line("b1", 0, "", "In B.")})
        .Build();
}

class StoryStarterTest : public StoryAppFixture {
protected:
    // Writes the save to the store because Start() reads it back from there. The coins are always
    // 7, and episode and chapter are left as they are. Without a nickname argument the saved
    // nickname is made empty, not kept from an earlier call.
    void Saved(std::string commandId, std::string nickname = {}) {
        saves.Save().commandId = std::move(commandId);
        saves.Save().nickname = std::move(nickname);
        saves.Save().variables.Set("coins", "7");
        ASSERT_TRUE(saves.Write());
    }
};

TEST_F(StoryStarterTest, FreshStartPlaysTheFirstStateWithTheDefaultName) {
    PutChapter(TwoStates());
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(ui.Speaker(), "Ann");
    EXPECT_EQ(ui.Text(), "Hello Sam.");
    EXPECT_EQ(Player::Engine::GetVariables().at("player"), "Sam");
}

// The first text the story holds at is the one after the saved wait, in its state, with
// the saved variables and the saved name in place.
TEST_F(StoryStarterTest, ResumeFollowsTheSavedWait) {
    struct Case {
        std::string saved;
        std::string nickname;
        std::string firstText;
        std::string player;
    };
    // The saved place may be a line or a state: "B" leads to the first line of that state, the
    // same text as "b1". An empty saved nickname gives the story's default name, Sam.
    const std::vector<Case> cases = {
        {"a2", "Ada", "You have 7 coins.", "Ada"},
        {"a3", "", "Bye.", "Sam"},
        {"B", "Ada", "In B.", "Ada"},
        {"b1", "", "In B.", "Sam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        PutChapter(TwoStates());
        Saved(c.saved, c.nickname);
        ASSERT_EQ(Start(), std::nullopt);
        ASSERT_TRUE(RunUntilReady());
        EXPECT_EQ(ui.Text(), c.firstText);
        EXPECT_EQ(Player::Engine::GetVariables().at("coins"), "7");
        EXPECT_EQ(Player::Engine::GetVariables().at("player"), c.player);
        // Reaching the first text must not move the saved place, so a reader who leaves here
        // resumes at the same point.
        EXPECT_EQ(StoredSave().commandId, c.saved);
    }
}

TEST_F(StoryStarterTest, AnotherChapterStartsAtItsBeginningAndBecomesTheSavedOne) {
    PutChapter(ChapterBuilder("ch2").State("C", {Line("c1", 0, "", "Chapter two.")}).Build());
    // PutChapter() can only write "ch.bin", so the packed bytes are copied to the name the second
    // chapter is read from.
    files->files["ch2.bin"] = files->files["ch.bin"];
    Saved("a2");
    ASSERT_EQ(Start(1, 2), std::nullopt);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(ui.Text(), "Chapter two.");
    const auto stored = StoredSave();
    EXPECT_EQ(stored.chapter, 2);
    // "a2" is a place in the first chapter and means nothing in the second, so it is cleared,
    // while the variables carry over from chapter to chapter.
    EXPECT_EQ(stored.commandId, "");
    ASSERT_TRUE(stored.variables.Find("coins"));
}

TEST_F(StoryStarterTest, UnknownSavedPlaceStartsTheChapterAndWritesTheClearedSave) {
    PutChapter(TwoStates());
    // No state or line has this id. Only the place is dropped: the coins must survive in the
    // store.
    Saved("gone-in-an-update");
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(ui.Text(), "Hello Sam.");
    const auto stored = StoredSave();
    EXPECT_EQ(stored.commandId, "");
    ASSERT_TRUE(stored.variables.Find("coins"));
    EXPECT_EQ(*stored.variables.Find("coins"), "7");
}

// A chapter that does not exist or does not load is an error, and the reader's save is
// left as it was.
TEST_F(StoryStarterTest, FailedStartKeepsTheSave) {
    struct Case {
        const char* name;
        int episode;
        int chapter;
        bool chapterFile;
    };
    // Episodes and chapters count from 1, so chapter 0 is out of range just as chapter 3 of two
    // is. In the last row the chapter is in the story, but only "ch.bin" was put in the provider,
    // so its file cannot be read.
    const Case cases[] = {
        {"no such episode", 2, 1, true},
        {"no such chapter", 1, 3, true},
        {"chapter 0", 1, 0, true},
        {"chapter file missing", 1, 1, false},
        {"another chapter's file missing", 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The provider outlives a row, so without this the missing file row would find the chapter
        // of the row before.
        files->files.clear();
        if (c.chapterFile) PutChapter(TwoStates());
        Saved("a2", "Ada");
        const auto error = Start(c.episode, c.chapter);
        ASSERT_NE(error, std::nullopt);
        // The error has to fit on one line.
        EXPECT_EQ(error->find('\n'), std::string::npos);
        const auto stored = StoredSave();
        EXPECT_EQ(stored.commandId, "a2");
        EXPECT_EQ(stored.nickname, "Ada");
        EXPECT_EQ(stored.episode, 1);
        EXPECT_EQ(stored.chapter, 1);
    }
}

}  // namespace
}  // namespace Quillane::Testing
