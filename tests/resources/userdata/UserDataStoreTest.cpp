/*
 * Checks that UserDataStore keeps each key as a packed file with one backup, and that reading
 * falls back to the backup when the main file is missing or damaged. A write moves an intact main
 * file to the backup's place before the new content takes over. The tests compare what the store
 * returns with the raw files on disk, and damage or plant files directly to imitate interrupted
 * saves. Keys that would leave the folder are refused by every operation, and opening a store
 * clears leftover temporary files.
 */
#include "resources/userdata/UserDataStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "resources/userdata/UserDataContainer.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's content without going through the store. The folder must already exist, so
// tests save something first.
void WriteRaw(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads one file directly, without the store's fallback, so that a test can tell the main copy
// from the backup.
std::optional<std::string> Unpacked(const fs::path& path) {
    std::optional<Bytes> plain = UserDataContainer::Unpack(ReadRaw(path));
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

class UserDataStoreTest : public ::testing::Test {
protected:
    fs::path File(const std::string& name) const { return temp.Path() / "usrdata" / name; }
    fs::path Backup(const std::string& name) const { return File(name + ".backup"); }
    // Lists files and subfolders relative to the root, sorted because directory iteration has no
    // fixed order.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(store.RootPath()))
            names.push_back(fs::relative(entry.path(), store.RootPath()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Testing::TempDir temp;
    // Declared after temp because its initializer uses that folder's path.
    UserDataStore store{temp.Path()};
};

TEST_F(UserDataStoreTest, TheFolderIsUsrdataUnderThePersistentFolder) {
    EXPECT_EQ(store.RootPath(), temp.Path() / "usrdata");
}

TEST_F(UserDataStoreTest, WritingThreeTimesKeepsTheLastAndTheOneBefore) {
    for (const char* content : {"X", "Y", "Z"}) ASSERT_TRUE(store.WriteText("save.dat", content));
    // Each write moves the previous content one place back: after X, Y and Z the main file holds
    // Z, the backup Y, and X is gone.
    EXPECT_EQ(Unpacked(File("save.dat")), "Z");
    EXPECT_EQ(Unpacked(Backup("save.dat")), "Y");
    EXPECT_EQ(store.ReadText("save.dat"), "Z");
    // No temporary files are left behind.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"save.dat", "save.dat.backup"}));
}

TEST_F(UserDataStoreTest, TheFirstWriteHasNoBackupAndWritesTheGoldenContainer) {
    ASSERT_TRUE(store.WriteText("x", "X"));
    EXPECT_EQ(ReadRaw(File("x")), (Bytes{0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x4b, 0x36, 0xb2,
                                         0xb7, 0x8b, 0x00, 0x00}));
    // With no earlier content there is nothing to move to the backup.
    EXPECT_FALSE(fs::exists(Backup("x")));
}

TEST_F(UserDataStoreTest, ADamagedMainCopyFallsBackToTheBackupWhichTheNextWriteKeeps) {
    struct Case {
        const char* label;
        std::function<void(Bytes&)> damage;
    };
    // Bytes 0 to 3 hold the compressed length, 4 to 7 the plain length and 8 to 11 the CRC, low
    // byte first. Setting byte 7 to 0x7F turns the plain length 23 into 0x7F000017; 0x80 there
    // sets the sign bit instead.
    const Case cases[] = {
        {"a deflated byte", [](Bytes& b) { b[13] ^= 0x40; }},
        {"the CRC", [](Bytes& b) { b[9] ^= 0x01; }},
        {"compressed length past the end", [](Bytes& b) { b[0] = 0x7F; }},
        {"plain length huge", [](Bytes& b) { b[7] = 0x7F; }},
        {"plain length negative", [](Bytes& b) { b[7] = 0x80; }},
        {"cut short", [](Bytes& b) { b.resize(7); }},
        {"emptied", [](Bytes& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears both copies from the previous case. On the first round nothing exists yet, and
        // deleting still succeeds.
        ASSERT_TRUE(store.Delete("s"));
        ASSERT_TRUE(store.WriteText("s", "old save"));
        ASSERT_TRUE(store.WriteText("s", "new save, damaged later"));
        Bytes main = ReadRaw(File("s"));
        c.damage(main);
        WriteRaw(File("s"), main);

        EXPECT_EQ(store.ReadText("s"), "old save");
        ASSERT_TRUE(store.WriteText("s", "newest"));
        EXPECT_EQ(store.ReadText("s"), "newest");
        // The damaged main file must not be moved over the backup, because that would destroy the
        // only readable copy. The write replaces it and leaves "old save" where it is.
        EXPECT_EQ(Unpacked(Backup("s")), "old save");
    }
}

TEST_F(UserDataStoreTest, BytesRoundTripAndEmptyTextIsNotNone) {
    const Bytes binary = {0, 1, 2, 0xFF, 0, 0x80};
    ASSERT_TRUE(store.Write("bin", binary));
    EXPECT_EQ(store.Read("bin"), binary);

    ASSERT_TRUE(store.WriteText("empty", ""));
    // An empty text still makes a container: 12 header bytes and 2 deflated ones. That is how it
    // differs from a key that was never written.
    EXPECT_EQ(ReadRaw(File("empty")).size(), 14u);
    EXPECT_EQ(store.ReadText("empty"), std::optional<std::string>(""));
    ASSERT_TRUE(store.Write("empty bytes", {}));
    EXPECT_EQ(store.Read("empty bytes"), std::optional<Bytes>(Bytes{}));
}

TEST_F(UserDataStoreTest, NoFilesReadAsNone) {
    EXPECT_EQ(store.Read("never written"), std::nullopt);
    EXPECT_EQ(store.ReadText("never written"), std::nullopt);
    // Neither opening the store nor reading from it creates the folder; that waits for the first
    // write.
    EXPECT_FALSE(fs::exists(store.RootPath()));
}

TEST_F(UserDataStoreTest, ABackupAloneIsRead) {
    ASSERT_TRUE(store.WriteText("b", "one"));
    ASSERT_TRUE(store.WriteText("b", "two"));
    // Leaves the state of a save that stopped after moving the main file away.
    fs::remove(File("b"));
    EXPECT_EQ(store.ReadText("b"), "one");
}

TEST_F(UserDataStoreTest, ASubFolderNameCreatesTheFolder) {
    ASSERT_TRUE(store.WriteText("en/backlog.txt", "line"));
    EXPECT_TRUE(fs::is_directory(store.RootPath() / "en"));
    EXPECT_EQ(store.ReadText("en/backlog.txt"), "line");
    ASSERT_TRUE(store.WriteText("deep/er/file", "d"));
    EXPECT_EQ(store.ReadText("deep/er/file"), "d");
}

TEST_F(UserDataStoreTest, NamesThatLeaveTheFolderAreRefused) {
    // The file lies directly above the store's folder, so "../outside.dat" names something real
    // that a write or delete could harm.
    std::ofstream(temp.Path() / "outside.dat") << "precious";
    // Backslashes are refused even where they would stay inside the folder, as in "en\file". The
    // last name is built with an explicit length because a plain literal would end at its zero
    // byte.
    const std::string refused[] = {
        "",
        "../outside.dat",
        "en/../../outside.dat",
        "..",
        (temp.Path() / "outside.dat").string(),
        "/tmp/abs",
        "..\\outside.dat",
        "en\\file",
        std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.WriteText(name, "overwritten"));
        EXPECT_FALSE(store.Write(name, BytesOf("overwritten")));
        EXPECT_EQ(store.Read(name), std::nullopt);
        EXPECT_EQ(store.ReadText(name), std::nullopt);
        // A refused name makes Delete return false, whereas a valid key without files returns
        // true.
        EXPECT_FALSE(store.Delete(name));
    }
    std::ifstream in(temp.Path() / "outside.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    // Two dots inside a longer segment are harmless; only a segment that is exactly ".." climbs.
    EXPECT_TRUE(UserDataStore::IsValidName("a..b/c.d"));
}

TEST_F(UserDataStoreTest, AFailedRotationWritesNothing) {
    ASSERT_TRUE(store.WriteText("r", "kept"));
    // A folder in the backup's place makes the move fail.
    fs::create_directories(Backup("r") / "blocker");
    // The move to the backup comes before the new content is put in place, so when it fails the
    // write gives up and the main file stays as it was.
    EXPECT_FALSE(store.WriteText("r", "lost"));
    EXPECT_EQ(store.ReadText("r"), "kept");
}

TEST_F(UserDataStoreTest, AWriteOverADamagedFileNeedsNoRotation) {
    ASSERT_TRUE(store.WriteText("d", "kept"));
    WriteRaw(File("d"), BytesOf("garbage"));
    fs::create_directories(Backup("d") / "blocker");
    // The same blocked backup does not matter here, because a damaged main file is not moved and
    // is simply replaced.
    EXPECT_TRUE(store.WriteText("d", "fresh"));
    EXPECT_EQ(store.ReadText("d"), "fresh");
}

TEST_F(UserDataStoreTest, DeleteRemovesBothCopies) {
    ASSERT_TRUE(store.WriteText("gone", "1"));
    ASSERT_TRUE(store.WriteText("gone", "2"));
    EXPECT_TRUE(store.Delete("gone"));
    EXPECT_FALSE(fs::exists(File("gone")));
    EXPECT_FALSE(fs::exists(Backup("gone")));
    EXPECT_EQ(store.Read("gone"), std::nullopt);
    // Deleting asks for absence, so a key without files counts as success.
    EXPECT_TRUE(store.Delete("never there"));
}

TEST_F(UserDataStoreTest, TheKeyWithASuffixIsItsOwnFile) {
    // A name ending in ".backup" or a temporary-looking suffix is an ordinary key.
    ASSERT_TRUE(store.WriteText("a.tmp-XXXXXX", "neighbour"));
    ASSERT_TRUE(store.WriteText("a", "one"));
    ASSERT_TRUE(store.WriteText("a", "two"));
    EXPECT_EQ(store.ReadText("a.tmp-XXXXXX"), "neighbour");
    // The backup of "a" is the file "a.backup", so reading that key returns the previous content
    // of "a".
    EXPECT_EQ(store.ReadText("a.backup"), "one");
}

TEST_F(UserDataStoreTest, OpeningSweepsTheTemporariesOfKilledSaves) {
    ASSERT_TRUE(store.WriteText("save", "one"));
    ASSERT_TRUE(store.WriteText("save", "two"));
    ASSERT_TRUE(store.WriteText("slots/1", "slot"));
    // What a save killed before its rename leaves, next to files that only look alike.
    const Bytes torn = BytesOf("half a container");
    // A leftover is a name followed by ".tmp-" and exactly six letters or digits. It is swept in
    // subfolders too, and even when, as with backlog, no saved file of that name exists.
    for (const char* name : {"save.tmp-a1B2c3", "slots/1.tmp-ZZZZZZ", "backlog.tmp-000000"})
        WriteRaw(File(name), torn);
    // These miss the pattern by five characters, by seven, by a space among the six and by having
    // no ".tmp-" after a name, so they must survive.
    for (const char* name : {"notes.tmp-12345", "notes.tmp-1234567", "notes.tmp-12 456", "tmp-123456"})
        WriteRaw(File(name), torn);

    // The sweep happens in the constructor, so a second store over the same folder is enough to
    // trigger it.
    const UserDataStore reopened{temp.Path()};
    EXPECT_EQ(FolderContents(),
              (std::vector<std::string>{"notes.tmp-12 456", "notes.tmp-12345", "notes.tmp-1234567", "save",
                                        "save.backup", "slots", "slots/1", "tmp-123456"}));
    // The sweep must leave finished saves untouched, including those in subfolders.
    EXPECT_EQ(reopened.ReadText("save"), "two");
    EXPECT_EQ(reopened.ReadText("slots/1"), "slot");
}

}  // namespace
}  // namespace Quillane::Player
