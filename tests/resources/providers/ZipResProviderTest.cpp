/*
 * Checks that ZipResProvider indexes an archive by lower-cased name, reads entries from a file or
 * from memory, and answers none for whatever it cannot or must not deliver. The fixture writes a
 * small archive with libzip before each test, and tests that need other entries overwrite it at
 * the same path. Load and List turn the callback interface into plain return values. A log sink
 * gathers messages, so tests can tell a silent miss from a reported failure. Damage is made by
 * patching bytes of a finished archive, since libzip would write only consistent ones.
 */
#include "resources/providers/ZipResProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <zip.h>

#include "host/Log.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One entry for MakeZip. When folder is set, content and deflate are ignored.
struct ZipEntry {
    std::string name;
    std::string content;
    bool deflate = true;
    bool folder = false;
};

// Writes an archive with libzip, as a packing tool would.
void MakeZip(const fs::path& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE discards an archive already at the path, which lets a test replace the one
    // SetUp wrote.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const ZipEntry& entry : entries) {
        if (entry.folder) {
            ASSERT_GE(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The last argument 0 leaves ownership with the caller and libzip does not copy the text,
        // so entries must stay alive until zip_close has read it.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // A stored entry keeps its bytes readable in the archive, which the damage test needs to
        // find them by searching.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // The archive is compressed and written only here, so errors in the data surface at this call.
    // A failed ASSERT leaves just this helper, not the calling test.
    ASSERT_EQ(zip_close(archive), 0);
}

// A file that cannot be opened reads as no bytes.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class ZipResProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is set before any provider exists, so messages from the constructors are caught
        // too.
        Host::Log::SetSink(
            [this](Host::LogLevel, std::string_view message) { logged.emplace_back(message); });
        path = temp.Path() / "story.zip";
        MakeZip(path, {
                          {"Images/A.PNG", std::string(3000, 'p'), true},
                          {"stored.txt", "kept as it is", false},
                          {"empty.txt", "", true},
                          {"sounds/", "", false, true},
                          {"sounds/Ding.ogg", "OggS-ding", true},
                          {"dir\\back.txt", "backslash", false},
                      });
    }
    // The sink captures this fixture and has to be removed before the fixture is destroyed.
    void TearDown() override { Host::Log::SetSink({}); }

    // Returns the entry as text, or none. An empty entry gives "", which stays distinct from none.
    // The callback writes to locals by reference, so it must run during the call, and the count
    // checks that it ran exactly once.
    static std::optional<std::string> Load(ZipResProvider& provider, const std::string& name) {
        std::optional<std::string> got;
        int calls = 0;
        provider.LoadDataImplementation(name, [&](std::optional<Bytes> bytes) {
            ++calls;
            if (bytes) got = std::string(bytes->begin(), bytes->end());
        });
        EXPECT_EQ(calls, 1) << name;
        return got;
    }
    // Returns the listed names sorted, so that the tests do not depend on the order in which the
    // provider reports them.
    static std::vector<std::string> List(ZipResProvider& provider, const std::string& subPath) {
        std::vector<std::string> listed;
        EXPECT_TRUE(provider.ListImplementation(subPath, [&](std::optional<std::vector<std::string>> names) {
            ASSERT_TRUE(names.has_value());
            listed = *names;
        }));
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    Testing::TempDir temp;
    fs::path path;
    std::vector<std::string> logged;
};

TEST_F(ZipResProviderTest, FindsEntriesIgnoringLetterCaseFromAFileOrFromMemory) {
    ZipResProvider fromFile(path.string());
    ZipResProvider fromMemory(ReadAll(path));
    for (ZipResProvider* provider : {&fromFile, &fromMemory}) {
        ASSERT_TRUE(provider->IsOpen());
        struct Case {
            std::string name;
            std::optional<std::string> content;
        };
        // Letter case is ignored but separators are not: "dir\back.txt" is found only with its
        // backslash. A folder entry such as "sounds/" has no content to load and gives none, like
        // a missing name.
        const Case cases[] = {
            {"Images/A.PNG", std::string(3000, 'p')},
            {"images/a.png", std::string(3000, 'p')},
            {"IMAGES/A.PNG", std::string(3000, 'p')},
            {"stored.txt", "kept as it is"},
            {"empty.txt", ""},
            {"SOUNDS/ding.ogg", "OggS-ding"},
            {"dir\\back.txt", "backslash"},
            {"dir/back.txt", std::nullopt},
            {"sounds/", std::nullopt},
            {"missing.png", std::nullopt},
            {"", std::nullopt},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Load(*provider, c.name), c.content);
        }
    }
    // Asking for a name that is not there is no error, so nothing is logged.
    EXPECT_TRUE(logged.empty());
}

TEST_F(ZipResProviderTest, NamesThatLeaveTheArchiveRootAreRefused) {
    // The refused names really exist in this archive, so none means refusal rather than absence.
    // They come before fine.txt, which shows that such a name does not end the indexing.
    MakeZip(path, {{"../up.txt", "up"}, {"/abs.txt", "abs"}, {"a/../b.txt", "b"}, {"fine.txt", "fine"}});
    ZipResProvider provider(path.string());
    for (const char* name : {"../up.txt", "/abs.txt", "a/../b.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Load(provider, name), std::nullopt);
    }
    EXPECT_EQ(Load(provider, "fine.txt"), "fine");
}

TEST_F(ZipResProviderTest, ListsIndexedNamesBelowALowerCasedPrefix) {
    ZipResProvider provider(path.string());
    // Names come back in lower case, so "Images/A.PNG" is listed as "images/a.png", and the folder
    // entry "sounds/" is left out.
    EXPECT_EQ(List(provider, ""), (std::vector<std::string>{"dir\\back.txt", "empty.txt", "images/a.png",
                                                            "sounds/ding.ogg", "stored.txt"}));
    // The prefix is lower-cased before matching and cut from the results: "sounds/ding.ogg"
    // becomes "ding.ogg".
    EXPECT_EQ(List(provider, "Sounds/"), (std::vector<std::string>{"ding.ogg"}));
    EXPECT_EQ(List(provider, "nothing/"), (std::vector<std::string>{}));
}

TEST_F(ZipResProviderTest, ACaseOnlyDuplicateStopsTheIndexAfterTheEarlierEntries) {
    // The order matters. "dup.TXT" lowers to the same key as "Dup.txt", so indexing stops at the
    // third entry: the first two stay loadable and after.txt is never reached.
    MakeZip(path, {{"first.txt", "1"}, {"Dup.txt", "2"}, {"dup.TXT", "3"}, {"after.txt", "4"}});
    ZipResProvider provider(path.string());
    EXPECT_EQ(Load(provider, "first.txt"), "1");
    EXPECT_EQ(Load(provider, "dup.txt"), "2");
    EXPECT_EQ(Load(provider, "after.txt"), std::nullopt);
    ASSERT_EQ(logged.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The reason after "error: " is left open.
    EXPECT_EQ(logged[0].rfind("Unable to read zip file " + path.string() + " error: ", 0), 0u) << logged[0];
}

TEST_F(ZipResProviderTest, AnUnreadableArchiveIsLoggedOnceAndGivesNone) {
    struct Case {
        const char* label;
        // Opening is deferred to a function because the constructor logs; the loop must clear the
        // log first.
        std::function<std::unique_ptr<ZipResProvider>()> open;
        std::string message;
    };
    const fs::path garbage = temp.Path() / "garbage.zip";
    std::ofstream(garbage, std::ios::binary) << "this is not a zip archive at all";
    // Opening the stream is enough to create a file of zero bytes.
    std::ofstream(temp.Path() / "empty.zip", std::ios::binary).flush();
    const Case cases[] = {
        {"missing file",
         [&] { return std::make_unique<ZipResProvider>((temp.Path() / "none.zip").string()); },
         "Unable to read zip file " + (temp.Path() / "none.zip").string() + " error: "},
        {"not a zip file", [&] { return std::make_unique<ZipResProvider>(garbage.string()); },
         "Unable to read zip file " + garbage.string() + " error: "},
        {"garbage bytes", [&] { return std::make_unique<ZipResProvider>(ReadAll(garbage)); },
         "Unable to read zip, error: "},
        {"empty file", [&] { return std::make_unique<ZipResProvider>((temp.Path() / "empty.zip").string()); },
         "Unable to read zip file " + (temp.Path() / "empty.zip").string() + " error: "},
        {"no bytes", [] { return std::make_unique<ZipResProvider>(Bytes{}); }, "Unable to read zip, error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        logged.clear();
        std::unique_ptr<ZipResProvider> provider = c.open();
        EXPECT_FALSE(provider->IsOpen());
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].rfind(c.message, 0), 0u) << logged[0];
        EXPECT_EQ(Load(*provider, "stored.txt"), std::nullopt);
        EXPECT_EQ(List(*provider, ""), (std::vector<std::string>{}));
        // Loading from and listing an archive that failed to open must add no further messages.
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(ZipResProviderTest, ADamagedEntryGivesNoneAndTheOthersStillLoad) {
    Bytes bytes = ReadAll(path);
    const std::string stored = "kept as it is";
    // The entry is stored uncompressed, so its text can be found directly in the archive.
    auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    ASSERT_NE(at, bytes.end());
    // This turns the "t" of "kept" into "T" and leaves the length unchanged.
    at[3] ^= 0x20;  // the CRC no longer matches
    ZipResProvider provider(std::move(bytes));
    // Opening reads the directory, not the contents, so the damage appears only when the entry is
    // loaded.
    ASSERT_TRUE(provider.IsOpen());
    EXPECT_EQ(Load(provider, "stored.txt"), std::nullopt);
    EXPECT_EQ(Load(provider, "images/a.png"), std::string(3000, 'p'));
}

// The offset of name's record in the central directory, or 0.
std::size_t CentralRecord(const Bytes& archive, const std::string& name) {
    // The name starts 46 bytes into a central record. The bound is written as a sum so that an
    // archive shorter than that cannot make an unsigned subtraction wrap. The name is compared
    // exactly, so callers must spell it in the case it was packed with.
    for (std::size_t i = 0; i + 46 + name.size() <= archive.size(); ++i) {
        if (archive[i] == 0x50 && archive[i + 1] == 0x4b && archive[i + 2] == 0x01 &&
            archive[i + 3] == 0x02 &&
            std::equal(name.begin(), name.end(), archive.begin() + static_cast<std::ptrdiff_t>(i + 46))) {
            return i;
        }
    }
    // Zero can stand for not found because the central directory follows the entries and so never
    // starts at offset 0.
    return 0;
}

// The archive with name's uncompressed size (at +24 of its central record) stated as size.
Bytes WithStatedSize(Bytes archive, const std::string& name, std::uint32_t size) {
    // The archive is taken by value, so the caller's original stays intact for the next case.
    const std::size_t record = CentralRecord(archive, name);
    EXPECT_NE(record, 0u) << name;
    // The size is written low byte first: 20 becomes 14 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        archive[record + 24 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return archive;
}

TEST_F(ZipResProviderTest, AStatedSizeThatDisagreesWithTheEntryGivesNone) {
    const Bytes original = ReadAll(path);
    const std::string name = "stored.txt";
    struct Case {
        const char* label;
        std::uint32_t size;
    };
    // The entry really holds 13 bytes, so 5 is too short, 20 too long and 0xFFFFFFF0 above the
    // cap. Each case must fail at the load while the archive opens and its other entries still
    // work.
    for (const Case& c : {Case{"far larger than the cap", 0xFFFFFFF0u}, Case{"shorter than the data", 5u},
                          Case{"longer than the data", 20u}}) {
        SCOPED_TRACE(c.label);
        ZipResProvider provider(WithStatedSize(original, name, c.size));
        ASSERT_TRUE(provider.IsOpen());
        EXPECT_EQ(Load(provider, name), std::nullopt);
        EXPECT_EQ(Load(provider, "empty.txt"), "");
    }
}

TEST_F(ZipResProviderTest, MemoryFollowsTheBytesThatInflateNotTheStatedSize) {
    // A few hundred bytes of archive whose entries state just under the 1 GiB cap.
    const Bytes original = ReadAll(path);
    ASSERT_LT(original.size(), 1000u);
    for (const std::string name : {"Images/A.PNG", "stored.txt"}) {
        SCOPED_TRACE(name);
        // The stated size is 16 bytes below the cap, so the cap alone does not refuse it and the
        // load has to begin.
        const Bytes hostile = WithStatedSize(original, name, (1u << 30) - 16);
        const std::optional<std::size_t> growth = Testing::PeakMemory::Growth([&] {
            ZipResProvider provider(hostile);
            // Getting content back would mean that the false size was accepted.
            if (Load(provider, name)) std::abort();
        });
        ASSERT_TRUE(growth.has_value());
        // The limit is a 64th of the stated size, so a buffer reserved and filled from that size
        // would go far beyond it.
        EXPECT_LT(*growth, 16 * Testing::PeakMemory::MiB);
    }
}

TEST_F(ZipResProviderTest, TheEntryCapIsASetting) {
    struct Case {
        std::uint64_t maxEntryBytes;
        bool loads;
    };
    // The entry has 3000 bytes: a cap of 2999 refuses it and a cap of 3000 still admits it, so the
    // limit is inclusive. The 13 bytes of stored.txt fit under both.
    for (const Case& c : {Case{2999, false}, Case{3000, true}}) {
        SCOPED_TRACE(c.maxEntryBytes);
        ZipResProvider provider(path.string(), ZipResProvider::Settings{c.maxEntryBytes});
        EXPECT_EQ(Load(provider, "images/a.png").has_value(), c.loads);
        EXPECT_EQ(Load(provider, "stored.txt"), "kept as it is");
    }
}

TEST_F(ZipResProviderTest, NamesIgnoreUnicodeLetterCase) {
    // The pair that differs only in case comes late because it ends the indexing; the names under
    // test must be in the index before it.
    MakeZip(path, {{"Ärger/Übung.TXT", "umlauts"},
                   {"ΣΟΦΙΑ.txt", "greek"},
                   {"İstanbul.txt", "dotted"},
                   {"Straße.txt", "sharp s"},
                   {"É.txt", "acute"},
                   {"é.TXT", "duplicate"},
                   {"z.txt", "after"}});
    ZipResProvider provider(path.string());
    struct Case {
        std::string name;
        std::optional<std::string> content;
    };
    const Case cases[] = {
        {"ärger/übung.txt", "umlauts"}, {"ÄRGER/ÜBUNG.txt", "umlauts"},
        {"σοφια.TXT", "greek"},         // simple mapping: capital sigma is always σ
        {"istanbul.txt", "dotted"},     // İ lowers to i alone
        {"STRASSE.txt", std::nullopt},  // no full (one-to-many) mappings
        {"straße.txt", "sharp s"},      {"é.txt", "acute"},
        {"z.txt", std::nullopt},  // after the case-only duplicate
    };
    for (const Case& c : cases) EXPECT_EQ(Load(provider, c.name), c.content) << c.name;
    // The prefix goes through the same Unicode lower-casing as the names.
    EXPECT_EQ(List(provider, "ÄRGER/"), (std::vector<std::string>{"übung.txt"}));
}

}  // namespace
}  // namespace Quillane::Player
