/*
 * Exercises the Files helpers on real files below a TempDir. Writes are checked for content, mode,
 * failure text and for what they leave in the folder, since a temporary file is renamed over the
 * target. Reads are checked against a size cap, and the name test against the pattern that marks
 * such temporaries.
 */
#include "host/Files.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Directory iteration has no set order, so the names are sorted to compare equal to a fixed list.
// Comparing the whole listing also shows up a leftover temporary.
std::vector<std::string> FolderContents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, AWriteReplacesTheFileWithTheModeAskedForAndLeavesNoTemporary) {
    struct Case {
        fs::perms mode;
        Files::Sync sync;
    };
    for (const Case c :
         {Case{Files::kPrivate, Files::Sync::FileAndFolder}, Case{Files::kShared, Files::Sync::None}}) {
        Testing::TempDir dir;
        const fs::path file = dir.Path() / "save.dat";
        // The target exists beforehand with shared permissions, so in the private case the second
        // write must set its own mode and not keep the old file's.
        ASSERT_TRUE(Files::WriteReplacing(file, "old", Files::kShared));
        const Files::WriteResult written = Files::WriteReplacing(file, Bytes{1, 2, 3}, c.mode, c.sync);
        ASSERT_TRUE(written) << written.failure;
        EXPECT_EQ(Files::Read(file, 3), (Bytes{1, 2, 3}));
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, c.mode);
        EXPECT_EQ(FolderContents(dir.Path()), std::vector<std::string>{"save.dat"});
    }
}

TEST(FilesTest, AFailedWriteSaysWhyAndLeavesTheTargetAsItWas) {
    Testing::TempDir dir;
    const Files::WriteResult missing =
        Files::WriteReplacing(dir.Path() / "no" / "file", "x", Files::kPrivate);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.failure, "no temporary file: No such file or directory");

    // A folder in the target's place can not be renamed over.
    fs::create_directory(dir.Path() / "taken");
    const Files::WriteResult taken = Files::WriteReplacing(dir.Path() / "taken", "x", Files::kPrivate);
    EXPECT_FALSE(taken);
    // Only the prefix is compared, as the rest is the system's text for the error.
    EXPECT_EQ(taken.failure.rfind("rename failed: ", 0), 0u) << taken.failure;
    EXPECT_TRUE(fs::is_directory(dir.Path() / "taken"));
    // The temporary was already written when the rename failed, so the failure path has to remove
    // it.
    EXPECT_EQ(FolderContents(dir.Path()), std::vector<std::string>{"taken"});
}

TEST(FilesTest, ReadGivesNoneForWhatIsNotARegularFileWithinTheCap) {
    Testing::TempDir dir;
    ASSERT_TRUE(Files::WriteReplacing(dir.Path() / "four", "1234", Files::kPrivate));
    // The cap is inclusive: four bytes fit a cap of 4, while a cap of 3 gives nothing at all and
    // not a shortened read.
    EXPECT_EQ(Files::Read(dir.Path() / "four", 4), (Bytes{'1', '2', '3', '4'}));
    EXPECT_EQ(Files::Read(dir.Path() / "four", 3), std::nullopt);
    EXPECT_EQ(Files::Read(dir.Path() / "missing", 100), std::nullopt);
    EXPECT_EQ(Files::Read(dir.Path(), 1 << 20), std::nullopt);
}

TEST(FilesTest, CreateFolderMakesEveryMissingFolderAndRefusesAFileInTheWay) {
    Testing::TempDir dir;
    EXPECT_TRUE(Files::CreateFolder(dir.Path() / "a" / "b"));
    // A folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(Files::CreateFolder(dir.Path() / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "a" / "b"));
    ASSERT_TRUE(Files::WriteReplacing(dir.Path() / "f", "x", Files::kPrivate));
    EXPECT_FALSE(Files::CreateFolder(dir.Path() / "f"));
    EXPECT_FALSE(Files::CreateFolder(dir.Path() / "f" / "g"));
}

TEST(FilesTest, OurTemporaryNamesAreTold) {
    EXPECT_TRUE(Files::IsTemporaryName(Files::TemporaryPattern("save.dat")));
    struct Case {
        const char* name;
        bool temporary;
    };
    // A temporary name is a non-empty name, then ".tmp-", then exactly six letters or digits.
    // "a1B2c" is one short, "a1B2c!" ends in a character outside the set, and ".tmp-a1B2c3" has no
    // name in front.
    for (const Case c : {
             Case{"save.dat.tmp-a1B2c3", true},
             Case{"x.tmp-000000", true},
             Case{"save.dat.tmp-a1B2c", false},
             Case{"save.dat.tmp-a1B2c!", false},
             Case{"save.dat.tmp_a1B2c3", false},
             Case{".tmp-a1B2c3", false},
             Case{"tmp-a1B2c3", false},
             Case{"save.dat", false},
         }) {
        EXPECT_EQ(Files::IsTemporaryName(c.name), c.temporary) << c.name;
    }
}

}  // namespace
}  // namespace Quillane::Host
