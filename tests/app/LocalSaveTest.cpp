/*
 * Checks how a reader's place in a story is kept on disk: which save wins when one from the server
 * meets the stored slot, when a move is written at once or lazily, and which variables go into the
 * file. A typical test calls LoadLocal, moves with SetCommand, then runs frames, since lazy writes
 * wait for the host's clock. What was written is read back from the store, and actions passed with
 * a move are noted in a list to show which ran and how often.
 */
#include "app/LocalSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player::DramaApp {
namespace {

SaveData At(std::string episode, std::string chapter, std::string command = {},
            OrderedMap<std::string, std::string> variables = {}) {
    SaveData save;
    save.nickName = "Ann";
    save.episodeId = std::move(episode);
    save.chapterId = std::move(chapter);
    save.commandId = std::move(command);
    save.variables = std::move(variables);
    return save;
}

class LocalSaveTest : public Testing::EngineFixture {
protected:
    LocalSave& Save() { return save_; }

    // Writes a slot straight through the store, past LocalSave, so a test can set up another
    // user's slot, one in another file, or one without a save.
    void StoreSlot(const std::string& name, std::string userId, std::optional<SaveData> data) {
        LocalSaveData slot;
        slot.userId = std::move(userId);
        if (data) slot.data = std::make_shared<SaveData>(*data);
        ASSERT_TRUE(store.Write(name, *BinarySerializer::Serialize(slot)));
    }
    std::shared_ptr<LocalSaveData> StoredSlot(const std::string& name = "en/save.data") {
        TypeRegistry types;
        types.Add<LocalSaveData>();
        types.Add<SaveData>();
        const auto bytes = store.Read(name);
        if (!bytes) return nullptr;
        return BinarySerializer::Deserialize<LocalSaveData>(*bytes, types);
    }
    std::string StoredCommand() {
        const auto slot = StoredSlot();
        return slot && slot->data ? slot->data->commandId : "<none>";
    }
    // A slot loaded at chapter c1 with nothing written yet.
    void Loaded() { save_.LoadLocal("u1", "en", At("e1", "c1")); }
    int FileCount() const {
        if (!std::filesystem::exists(dir.Path())) return 0;
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
    LocalSave::Action Note(std::string what) {
        return [this, what] { actions.push_back(what); };
    }

    Testing::TempDir dir;
    UserDataStore store{dir.Path()};
    std::vector<std::string> actions;

private:
    // Declared after store, which it is built with; the component belongs to the host and is only
    // referred to here.
    LocalSave& save_ = host.CreateObject("Save").AddComponent<LocalSave>(store);
};

struct MergeRow {
    const char* name;
    // The stored slot: none, or its user, whether it holds a save, its file and its place.
    std::optional<std::string> storedUser;
    bool storedHasData;
    const char* storedFile;
    std::string episode, chapter;
    // Whose save the slot holds after the merge.
    bool keepsLocal;
};

TEST_F(LocalSaveTest, TheServerSaveIsMergedIntoTheSlot) {
    // The local save wins only when user, episode and chapter match exactly, "C1" not being "c1",
    // and the slot is this language's file or the save.data outside the language folders.
    const MergeRow rows[] = {
        {"no slot yet", std::nullopt, true, "en/save.data", "e1", "c1", false},
        {"same user, episode and chapter: the local place goes further", "u1", true, "en/save.data", "e1",
         "c1", true},
        {"another user, even further ahead", "u2", true, "en/save.data", "e1", "c1", false},
        {"a slot without a save", "u1", false, "en/save.data", "", "", false},
        {"another chapter", "u1", true, "en/save.data", "e1", "c2", false},
        {"the same chapter id in another episode", "u1", true, "en/save.data", "e2", "c1", false},
        {"chapter ids differ in case only", "u1", true, "en/save.data", "e1", "C1", false},
        {"the slot of earlier versions", "u1", true, "save.data", "e1", "c1", true},
        {"another language's slot is not this one's", "u1", true, "fr/save.data", "e1", "c1", false},
    };
    for (const MergeRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir.Path());
        if (row.storedUser) {
            StoreSlot(row.storedFile, *row.storedUser,
                      row.storedHasData
                          ? std::optional(At(row.episode, row.chapter, "local-cmd", {{"v", "local"}}))
                          : std::nullopt);
        }
        // The server's save is the same in each row, so the outcome depends on the stored slot
        // alone. Command and variable are checked together: the winner is taken whole, not mixed.
        Save().LoadLocal("u1", "en", At("e1", "c1", "server-cmd", {{"v", "server"}}));
        ASSERT_TRUE(Save().Current());
        EXPECT_EQ(Save().Current()->commandId, row.keepsLocal ? "local-cmd" : "server-cmd");
        EXPECT_EQ(*Save().Current()->variables.Find("v"), row.keepsLocal ? "local" : "server");
        // The merge itself writes nothing.
        EXPECT_EQ(FileCount(), row.storedUser ? 1 : 0);
    }
}

TEST_F(LocalSaveTest, AnUndecodableSlotIsLoggedAndGivesTheServerSave) {
    // A slot cut off halfway: the store's container is sound, the record is not.
    StoreSlot("en/save.data", "u1", At("e1", "c1", "local-cmd", {{"v", std::string(200, 'x')}}));
    auto bytes = *store.Read("en/save.data");
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(store.Write("en/save.data", bytes));
    Testing::LogCapture log;
    Save().LoadLocal("u1", "en", At("e1", "c1", "server-cmd"));
    ASSERT_TRUE(Save().Current());
    EXPECT_EQ(Save().Current()->commandId, "server-cmd");
    const auto warnings = log.Texts(Host::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 matches at the start only, so this asks for the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(warnings[0].rfind("Unable to load save data ", 0), 0u) << warnings[0];
}

TEST_F(LocalSaveTest, ALanguageCodeThatCannotNameAFolderWritesNowhere) {
    for (const char* code : {"../en", "en/x", "", "..", "a b"}) {
        SCOPED_TRACE(code);
        Testing::LogCapture log;
        Save().LoadLocal("u1", code, At("e1", "c1"));
        EXPECT_FALSE(Save().WriteNow());
        EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
    }
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(LocalSaveTest, BeforeLoadLocalNothingIsWritten) {
    Save().SetCommand("x", false, Note("saved"));
    EXPECT_FALSE(Save().WriteNow());
    EXPECT_FALSE(Save().Current());
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(LocalSaveTest, TwoLazyMovesInOneFrameWriteOnceAFrameAndTwoSecondsLaterWithTheLastAction) {
    Loaded();
    Save().SetCommand("a", true, Note("a"));
    Save().SetCommand("b", true, Note("b"));
    // The fixture runs 30 frames a second, so two seconds are 60 frames and the write comes in the
    // 61st. It carries "b", and only b's action runs, as the second move replaced the first.
    Frame(60);
    EXPECT_EQ(StoredCommand(), "<none>");
    Frame();
    EXPECT_EQ(StoredCommand(), "b");
    EXPECT_EQ(actions, std::vector<std::string>{"b"});
    Frame(120);
    EXPECT_EQ(actions, std::vector<std::string>{"b"});
}

TEST_F(LocalSaveTest, ALazyMoveToTheStoredIdDoesNothingWhileAnImmediateOneAlwaysWrites) {
    Save().LoadLocal("u1", "en", At("e1", "c1", "same"));
    // The save is already at "same", so a lazy move there starts no wait and drops its action; the
    // file stays unwritten because loading doesn't write.
    Save().SetCommand("same", true, Note("lazy"));
    EXPECT_FALSE(Save().IsWritePending());
    Frame(90);
    EXPECT_EQ(StoredCommand(), "<none>");
    EXPECT_TRUE(actions.empty());
    Save().SetCommand("same", false, Note("now"));
    EXPECT_EQ(StoredCommand(), "same");
    EXPECT_EQ(actions, std::vector<std::string>{"now"});
}

TEST_F(LocalSaveTest, AnImmediateWriteDropsThePendingLazyOneWithItsAction) {
    Loaded();
    Save().SetCommand("a", true, Note("a"));
    Frame(10);
    Save().SetCommand("b", false, Note("b"));
    EXPECT_EQ(StoredCommand(), "b");
    // The move to "a" was due 51 frames after this write, 61 less the 10 already run, so 90 frames
    // would show it had it survived.
    Frame(90);
    EXPECT_EQ(actions, std::vector<std::string>{"b"});
    EXPECT_FALSE(Save().IsWritePending());
}

TEST_F(LocalSaveTest, TheFifthRestartedLazyWriteInARowWritesAfterItsFrame) {
    Loaded();
    // Each lazy move starts the wait afresh, which alone would let a steady run of moves put the
    // write off without end. The fifth in a row is therefore written after one frame instead of
    // 61.
    for (int i = 1; i <= 4; ++i) {
        Save().SetCommand("c" + std::to_string(i), true, Note("c" + std::to_string(i)));
        Frame();
        EXPECT_EQ(StoredCommand(), "<none>") << i;
    }
    Save().SetCommand("c5", true, Note("c5"));
    Frame();
    EXPECT_EQ(StoredCommand(), "c5");
    EXPECT_EQ(actions, std::vector<std::string>{"c5"});
    // The count starts again at the write: the next lazy move waits the whole delay.
    Save().SetCommand("c6", true, Note("c6"));
    Frame(60);
    EXPECT_EQ(StoredCommand(), "c5");
    Frame();
    EXPECT_EQ(StoredCommand(), "c6");
}

TEST_F(LocalSaveTest, APendingLazyWriteIsMadeWhenTheAppPausesOrQuits) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        actions.clear();
        Loaded();
        // The ids differ because the second round loads the slot the first one wrote: a lazy move
        // to the stored "p" would do nothing, and quitting would have nothing to write.
        Save().SetCommand(quit ? "q" : "p", true, Note("saved"));
        if (quit)
            host.Quit();
        else
            host.Pause(true);
        // No frame runs in between: the write is made within the pause or quit itself.
        EXPECT_EQ(StoredCommand(), quit ? "q" : "p");
        EXPECT_EQ(actions, std::vector<std::string>{"saved"});
        EXPECT_FALSE(Save().IsWritePending());
        host.Pause(false);
    }
}

TEST_F(LocalSaveTest, ChangingLanguageWritesThePendingMoveToTheOldFileFirst) {
    Loaded();
    Save().SetCommand("old", true, {});
    // The pending move belongs to the "en" file, so it has to be written before the language
    // changes; afterwards it would land in the "fr" one or be lost.
    Save().LoadLocal("u1", "fr", At("e1", "c1", "fr-start"));
    ASSERT_TRUE(StoredSlot("en/save.data"));
    EXPECT_EQ(StoredSlot("en/save.data")->data->commandId, "old");
    EXPECT_FALSE(StoredSlot("fr/save.data"));
    EXPECT_EQ(Save().Current()->commandId, "fr-start");
}

TEST_F(LocalSaveTest, WritesTakeTheStoryVariablesOnlyWhileTheyAreLiveAndNeverThePlayer) {
    Save().LoadLocal("u1", "en", At("e1", "c1", {}, {{"kept", "1"}}));
    Engine::GetVariables() = {{"score", "7"}, {"player", "Ann"}};

    // Not live yet (the chapter is not playing): the save's own variables are written.
    ASSERT_TRUE(Save().WriteNow());
    auto slot = StoredSlot();
    EXPECT_EQ(slot->data->variables, (OrderedMap<std::string, std::string>{{"kept", "1"}}));

    Save().SetVariablesLive(true);
    ASSERT_TRUE(Save().WriteNow());
    slot = StoredSlot();
    // The live variables replace the save's own instead of joining them: "kept" is gone, and
    // "player" is left out.
    EXPECT_EQ(slot->data->variables, (OrderedMap<std::string, std::string>{{"score", "7"}}));

    // A save given to SetSave is written as given, without the player, whatever plays.
    SaveData restart = At("e1", "c1", {}, {{"player", "x"}, {"score", "0"}});
    restart.variablesInit = {{"score", "0"}, {"player", "x"}};
    // The story variables are still live with score 7, yet the file gets the given 0.
    ASSERT_TRUE(Save().SetSave(restart));
    slot = StoredSlot();
    EXPECT_EQ(slot->data->variables, (OrderedMap<std::string, std::string>{{"score", "0"}}));
    EXPECT_EQ(slot->data->variablesInit, (OrderedMap<std::string, std::string>{{"score", "0"}}));
}

// Two saves are equal when their place and nickname agree. The case of ids is ignored here, unlike
// in the merge, where "C1" counts as another chapter than "c1".
TEST(SaveDataTest, CompareIgnoresCaseAndVariables) {
    SaveData a = At("E1", "c1", "Cmd", {{"x", "1"}});
    SaveData b = At("e1", "C1", "cmd", {{"x", "2"}});
    EXPECT_TRUE(a.Compare(&b));
    EXPECT_FALSE(a.Compare(nullptr));
    b.nickName = "Bob";
    EXPECT_FALSE(a.Compare(&b));
    SaveData none, alsoNone;
    EXPECT_TRUE(none.Compare(&alsoNone));
    EXPECT_FALSE(none.EverPlayed());
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
