#include "host/Preferences.h"

#include "host/Context.h"
#include "host/ScopedContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace Quillane::Host {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

unsigned Mode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class PreferencesTest : public ::testing::Test {
protected:
    Testing::TempDir dir_;
    fs::path file_ = dir_.Path() / "deeper" / "prefs.json";
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReopen) {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"uuid", "0123456789abcdef0123456789abcdef"},
        {"empty", ""},
        {"quotes and escapes", "a \"b\" \\c\\ \n\t\r end"},
        {"unicode", "Ærø · 日本語 · 🙂"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"jackpot.mute", "1"},
    };
    {
        Preferences preferences(file_);
        for (const auto& [key, value] : values) preferences.SetString(key, value);
        preferences.SetString("dropped", "x");
        preferences.DeleteKey("dropped");
        ASSERT_TRUE(preferences.Save());
    }
    Preferences reopened(file_);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(reopened.HasKey(key)) << key;
        EXPECT_EQ(reopened.GetString(key), value) << key;
    }
    EXPECT_FALSE(reopened.HasKey("dropped"));
    EXPECT_EQ(reopened.GetString("dropped", "fallback"), "fallback");
}

TEST_F(PreferencesTest, MissingFileReadsEmptyWithoutComplaint) {
    Testing::LogCapture log;
    Preferences preferences(file_);
    EXPECT_FALSE(preferences.HasKey("uuid"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PreferencesTest, FileIsOwnerOnlyEvenWhenTheOldOneWasNot) {
    Preferences preferences(file_);
    preferences.SetString("guid", "secret");
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Mode(file_), 0600u);

    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Mode(file_), 0600u);
}

TEST_F(PreferencesTest, UnusableFilesReadAsEmptyWithAWarningAndAreReplacedOnSave) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"truncated object", "{\"uuid\": \"abc"},
        {"array", "[\"uuid\", \"abc\"]"},
        {"null", "null"},
        {"number value", "{\"uuid\": 5}"},
        {"nested object", "{\"uuid\": {\"a\": \"b\"}}"},
        {"binary junk", std::string("\x00\xff\xfe{\x80", 5)},
        {"too large", "{\"a\": \"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}"},
    };
    fs::create_directories(file_.parent_path());
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteFile(file_, text);
        Testing::LogCapture log;
        Preferences preferences(file_);
        EXPECT_FALSE(preferences.HasKey("uuid"));
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);

        preferences.SetString("uuid", "new");
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file_).GetString("uuid"), "new");
    }
}

TEST_F(PreferencesTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    Preferences preferences(file_);
    preferences.SetString("uuid", "first");
    ASSERT_TRUE(preferences.Save());
    const std::string firstText = ReadFile(file_);

    // A second name for the old file: written in place, it would change too.
    const fs::path oldLink = dir_.Path() / "old-link";
    fs::create_hard_link(file_, oldLink);
    preferences.SetString("uuid", "second");
    ASSERT_TRUE(preferences.Save());

    EXPECT_EQ(ReadFile(oldLink), firstText);
    EXPECT_EQ(Preferences(oldLink).GetString("uuid"), "first");
    EXPECT_EQ(Preferences(file_).GetString("uuid"), "second");
    EXPECT_EQ(FolderEntries(file_.parent_path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, FailedSaveLeavesTheOldFileAndIsLogged) {
    // A folder that is not empty stands where the file should go: the rename must fail.
    fs::create_directories(file_ / "occupied");
    Testing::LogCapture log;
    Preferences preferences(file_);
    preferences.SetString("uuid", "value");
    EXPECT_FALSE(preferences.Save());
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error)[0].find("value"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
    EXPECT_EQ(FolderEntries(file_.parent_path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, CurrentIsTheContextsPreferences) {
    ScopedContext scoped;
    EXPECT_THROW(Preferences::Current(), std::logic_error);
    Preferences& opened = scoped.Get().Set(std::make_unique<Preferences>(file_));
    EXPECT_EQ(&Preferences::Current(), &opened);
}

}  // namespace
}  // namespace Quillane::Host
