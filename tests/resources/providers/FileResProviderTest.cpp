/*
 * Exercises the folder-backed provider against real files in a temporary folder. The fixture
 * builds a small tree under "story" and puts one file beside it, so that names and links leading
 * outside have something real to reach. Loads and listings are expected to call back before they
 * return, which lets the tests read the captured result straight away. A missing or refused file
 * shows as an empty optional, which is distinct from an existing file with no bytes.
 */
#include "resources/providers/FileResProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Creates missing parent folders first, since opening a stream does not. The stream is a temporary
// that closes at the end of its statement, so the content is on disk before the caller goes on.
void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class FileResProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = temp.Path() / "story";
        WriteFile(base / "a.txt", "alpha");
        // The explicit length of 6 keeps the NUL and the byte after it; without it the string
        // would end after "PNG".
        WriteFile(base / "images" / "b.png", std::string("\x89PNG\0\1", 6));
        WriteFile(base / "images" / "deep" / "c.png", "c");
        WriteFile(base / "empty.bin", "");
        WriteFile(temp.Path() / "secret.txt", "outside");
    }

    // Requires exactly one callback, made inside the call. The callback writes to locals by
    // reference, so it must not run after this helper has returned.
    std::optional<Bytes> Load(FileResProvider& provider, const std::string& name) {
        std::optional<Bytes> got;
        int calls = 0;
        provider.LoadDataImplementation(name, [&](std::optional<Bytes> bytes) {
            ++calls;
            got = std::move(bytes);
        });
        EXPECT_EQ(calls, 1) << name;
        return got;
    }

    Testing::TempDir temp;
    fs::path base;
};

TEST_F(FileResProviderTest, ReadsFilesBelowItsFolder) {
    FileResProvider provider(base);
    struct Case {
        std::string name;
        std::optional<std::string> content;
    };
    const Case cases[] = {
        {"a.txt", "alpha"},
        {"images/b.png", std::string("\x89PNG\0\1", 6)},
        {"images/./deep/c.png", "c"},
        {"empty.bin", ""},
        {"missing.txt", std::nullopt},
        {"images", std::nullopt},
        {"A.TXT", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Bytes> got = Load(provider, c.name);
        ASSERT_EQ(got.has_value(), c.content.has_value());
        if (c.content) {
            EXPECT_EQ(std::string(got->begin(), got->end()), *c.content);
        }
    }
}

TEST_F(FileResProviderTest, NamesThatLeaveTheFolderAreMissing) {
    FileResProvider provider(base);
    const std::string refused[] = {
        "../secret.txt",
        "images/../../secret.txt",
        "..",
        (temp.Path() / "secret.txt").string(),
        "/etc/passwd",
        "..\\secret.txt",
        std::string("a.txt\0/../x", 11),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Load(provider, name).has_value());
        // Filled beforehand so that the check shows the call clearing it. The return value is true
        // even for a refused name; only the empty url tells that there is no file.
        std::optional<std::string> url = "x";
        EXPECT_TRUE(provider.TryGetUrl(name, url));
        EXPECT_FALSE(url.has_value());
    }
    // ".." inside a name is no segment.
    WriteFile(base / "a..b", "dots");
    EXPECT_TRUE(Load(provider, "a..b").has_value());
}

TEST_F(FileResProviderTest, TryGetUrlGivesThePathOfAnExistingFile) {
    FileResProvider provider(base);
    std::optional<std::string> url;
    EXPECT_TRUE(provider.TryGetUrl("images/b.png", url));
    EXPECT_EQ(url, (base / "images/b.png").string());
    EXPECT_TRUE(provider.TryGetUrl("nope.png", url));
    EXPECT_FALSE(url.has_value());
}

TEST_F(FileResProviderTest, ListWalksFilesBeforeSubFolders) {
    FileResProvider provider(base);
    std::optional<std::vector<std::string>> listed;
    auto keep = [&](std::optional<std::vector<std::string>> names) { listed = std::move(names); };

    EXPECT_TRUE(provider.ListImplementation("", keep));
    ASSERT_TRUE(listed.has_value());
    // Files of the root in any order, then images' files, then images/deep.
    ASSERT_EQ(listed->size(), 4u);
    // The order within one folder is left open, so the two root files are sorted before comparing.
    // The entries after them have fixed places, as files come before sub-folders.
    std::vector<std::string> rootFiles(listed->begin(), listed->begin() + 2);
    std::sort(rootFiles.begin(), rootFiles.end());
    EXPECT_EQ(rootFiles, (std::vector<std::string>{"/a.txt", "/empty.bin"}));
    EXPECT_EQ((*listed)[2], "/images/b.png");
    EXPECT_EQ((*listed)[3], "/images/deep/c.png");

    EXPECT_TRUE(provider.ListImplementation("images", keep));
    // Names are relative to the listed folder and keep a leading slash: "/images/b.png" in the
    // root listing is "/b.png" here.
    EXPECT_EQ(listed, (std::vector<std::string>{"/b.png", "/deep/c.png"}));

    for (const char* bad : {"missing", "../", "/etc"}) {
        SCOPED_TRACE(bad);
        // An empty list is put in first, so the check below can tell a callback that delivered
        // none from one that never came.
        listed = std::vector<std::string>{};
        EXPECT_FALSE(provider.ListImplementation(bad, keep));
        EXPECT_FALSE(listed.has_value());
    }
}

TEST_F(FileResProviderTest, LinksThatLeadOutOfTheFolderAreMissing) {
    const fs::path outside = temp.Path() / "outside";
    WriteFile(outside / "private.txt", "private");
    // Three links lead outside: one to a file, and two to a folder, one of them a level deeper.
    // The other two reach a.txt inside the base, by absolute path and by "../a.txt", which is
    // resolved from the images folder. So the target decides, not the fact of being a link.
    fs::create_symlink(temp.Path() / "secret.txt", base / "file-link.txt");
    fs::create_symlink(outside, base / "folder-link");
    fs::create_symlink(base / "a.txt", base / "images" / "inside-link.txt");
    fs::create_symlink("../a.txt", base / "images" / "relative-link.txt");
    fs::create_symlink(outside, base / "images" / "deep" / "up");
    FileResProvider provider(base);
    struct Case {
        std::string name;
        std::optional<std::string> content;
    };
    const Case cases[] = {
        {"file-link.txt", std::nullopt},
        {"folder-link/private.txt", std::nullopt},
        {"images/deep/up/private.txt", std::nullopt},
        {"images/inside-link.txt", "alpha"},
        {"images/relative-link.txt", "alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> got = Load(provider, c.name);
        ASSERT_EQ(got.has_value(), c.content.has_value());
        if (c.content) {
            EXPECT_EQ(std::string(got->begin(), got->end()), *c.content);
        }
        std::optional<std::string> url;
        provider.TryGetUrl(c.name, url);
        EXPECT_EQ(url.has_value(), c.content.has_value());
    }

    std::optional<std::vector<std::string>> listed;
    auto keep = [&](std::optional<std::vector<std::string>> names) { listed = std::move(names); };
    EXPECT_FALSE(provider.ListImplementation("folder-link", keep));
    EXPECT_FALSE(listed.has_value());
    ASSERT_TRUE(provider.ListImplementation("images", keep));
    ASSERT_TRUE(listed.has_value());
    std::sort(listed->begin(), listed->end());
    // Links to inside files are listed under their own names, while nothing below "deep/up"
    // appears because that link leaves the base.
    EXPECT_EQ(*listed,
              (std::vector<std::string>{"/b.png", "/deep/c.png", "/inside-link.txt", "/relative-link.txt"}));
}

}  // namespace
}  // namespace Quillane::Player
