/*
 * Tests the asset cache's work on many files at once: batch downloads with their progress reports,
 * the check for free disk space, reuse of files from other caches, clean-up of the folder and
 * listing by prefix. Most tests serve or describe files through the fixture, run a batch while the
 * host's frames turn, and compare the whole list of reports. The free space comes from a hook that
 * reads a member of the fixture, so a test can change it even in the middle of a batch.
 */
#include "resources/cache/AssetCache.h"

#include "resources/cache/AssetCacheSettings.h"
#include "tests/resources/cache/AssetCacheTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Testing::Bytes;
using Testing::BytesOf;
using Testing::ReadText;
using Testing::WriteText;

// One call of the progress callback, with the fields in the order of its arguments so that a
// report can be brace-initialised from them. The defaulted comparison lets whole vectors of
// reports be compared.
struct Progress {
    int downloadedKb;
    int totalKb;
    bool outOfSpace;
    bool done;
    bool operator==(const Progress&) const = default;
};

// Lets a failed expectation print the reports as readable values.
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "(" << p.downloadedKb << ", " << p.totalKb << ", " << p.outOfSpace << ", " << p.done << ")";
}

class AssetBatchTest : public Testing::AssetCacheFixture {
protected:
    AssetBatchTest() {
        // The hook captures the fixture and reads freeMb when it is called, so a later assignment
        // takes effect at the next check of the space.
        AssetCacheSettings::Current().freeSpaceMb = [this](const fs::path&) { return freeMb; };
    }

    // Runs a batch to its end and gives every progress report.
    std::vector<Progress> Run(AssetCache& cache, const std::optional<std::vector<std::string>>& names,
                              int reserveMb = 0) {
        std::vector<Progress> reports;
        cache.Download(
            names,
            [&](int kb, int total, bool out, bool done) {
                reports.push_back({kb, total, out, done});
            },
            reserveMb);
        // The batch ends with the first report whose done flag is set. The two extra frames after
        // it give a surplus report the chance to arrive and spoil the comparison in the test.
        EXPECT_TRUE(Testing::RunFramesUntil(host, [&] { return !reports.empty() && reports.back().done; }));
        host.RunFrames(2);
        return reports;
    }

    // In MB, and by default far more than the files of these tests need. An empty value stands for
    // a free space that could not be found out.
    std::optional<std::int64_t> freeMb = 1000;
};

TEST_F(AssetBatchTest, ReportsBeforeEachFileAndAtTheEnd) {
    AssetCache cache({Served("a", "aa", 10), Served("b", "bb", 20), Served("c", "cc", 30)}, true,
                     CacheDir().string(), std::nullopt);
    // 10 + 20 + 30 = 60: "B" finds the row "b", and the name the manifest does not have adds
    // nothing.
    EXPECT_EQ(cache.GetDownloadSizeKb(std::vector<std::string>{"a", "B", "c", "unknown"}), 60);
    const std::vector<Progress> reports = Run(cache, std::vector<std::string>{"a", "B", "unknown", "c"});
    // Each report gives the KB finished so far: 0 before a, 10 before b, 30 before c, and 60 with
    // done set at the end. The unknown name gets no report of its own.
    EXPECT_EQ(
        reports,
        (std::vector<Progress>{
            {0, 60, false, false}, {10, 60, false, false}, {30, 60, false, false}, {60, 60, false, true}}));
    EXPECT_EQ(cache.GetDownloadSizeKb(std::vector<std::string>{"a", "b", "c"}), 0);
    // Now every file is cached: one report, at once.
    std::vector<Progress> again;
    // Called directly and not through Run, which turns frames: the expectation below holds only if
    // the report comes during the call itself. The total is 0 because cached files do not count as
    // a download.
    cache.Download(
        std::vector<std::string>{"a", "b", "c"},
        [&](int kb, int total, bool out, bool done) {
            again.push_back({kb, total, out, done});
        },
        0);
    EXPECT_EQ(again, (std::vector<Progress>{{0, 0, false, true}}));
    EXPECT_EQ(storage.Hits("a") + storage.Hits("b") + storage.Hits("c"), 3);
}

TEST_F(AssetBatchTest, TheFirstFailureEndsTheBatch) {
    // This row's URL leads to a path that was never put into the storage, so each attempt at it
    // fails.
    const AssetFileInfo missing = Row("b", "bb", "nowhere", 20);
    AssetCache cache({Served("a", "aa", 10), missing, Served("c", "cc", 30)}, true, CacheDir().string(),
                     std::nullopt);
    const std::vector<Progress> reports = Run(cache, std::vector<std::string>{"a", "b", "c"});
    // The last report repeats 10 because b never completed, and done is set without the total of
    // 60 being reached. So done means that the batch is over, not that it succeeded.
    EXPECT_EQ(reports,
              (std::vector<Progress>{{0, 60, false, false}, {10, 60, false, false}, {10, 60, false, true}}));
    // The failing file gets its full five attempts before the batch gives up, and c is then not
    // requested at all.
    EXPECT_EQ(storage.Hits("nowhere"), 5);
    EXPECT_EQ(storage.Hits("c"), 0);
}

TEST_F(AssetBatchTest, AFailureLooksAtTheFreeSpaceAgain) {
    AssetCache cache({Row("a", "aa", "nowhere", 10)}, true, CacheDir().string(), std::nullopt);
    std::vector<Progress> reports;
    cache.Download(
        std::vector<std::string>{"a"},
        [&](int kb, int total, bool out, bool done) {
            reports.push_back({kb, total, out, done});
            freeMb = 0;  // the disk filled up while the file was fetched
        },
        0);
    // The first report was made while 1000 MB were free, so it says there is space. Its callback
    // sets the free space to 0, and the report after the failure must show the new state.
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<Progress>{{0, 10, false, false}, {0, 10, true, true}}));
}

TEST_F(AssetBatchTest, OutOfSpaceStopsBeforeAnything) {
    struct Case {
        int sizeKb;
        int reserveMb;
        std::optional<std::int64_t> freeMb;
        bool outOfSpace;
    };
    // The rows fit one rule: the size rounded up to whole MB, plus the reserve, must be less than
    // the free MB. So 1024 KB needs 1 and fits into 2, while 1025 KB needs 2 and does not. A
    // reserve of 1 MB blocks even an empty file when 1 MB is free, a negative reserve does not
    // block, and an unknown free space counts as none.
    const std::vector<Case> cases = {
        {1, 0, 1, true},    {0, 0, 1, false},  {1024, 0, 2, false},        {1025, 0, 2, true},
        {0, 1, 1, true},    {0, -5, 1, false}, {1, 0, std::nullopt, true}, {2047, 0, 3, false},
        {2048, 0, 2, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Name and content differ in every case, so a copy cached by an earlier case can not stand
        // in for this download.
        const std::string name = "f" + std::to_string(index++);
        freeMb = c.freeMb;
        AssetCache cache({Served(name, "content " + name, c.sizeKb)}, true, CacheDir().string(),
                         std::nullopt);
        const std::vector<Progress> reports = Run(cache, std::vector<std::string>{name}, c.reserveMb);
        if (c.outOfSpace) {
            // One report that is both out of space and done, and no request reached the storage.
            EXPECT_EQ(reports, (std::vector<Progress>{{0, c.sizeKb, true, true}}));
            EXPECT_EQ(storage.Hits(name), 0);
        } else {
            EXPECT_EQ(reports.back(), (Progress{c.sizeKb, c.sizeKb, false, true}));
        }
    }
}

TEST_F(AssetBatchTest, WithoutAFolderThereIsNeverSpace) {
    AssetCache cache({Served("a", "aa", 0)}, true, std::nullopt, std::nullopt);
    // Even an empty list, or no list at all, ends in a single out-of-space report when the cache
    // has no folder. The 1000 MB given by the hook make no difference.
    EXPECT_EQ(Run(cache, std::vector<std::string>{}), (std::vector<Progress>{{0, 0, true, true}}));
    EXPECT_EQ(Run(cache, std::nullopt), (std::vector<Progress>{{0, 0, true, true}}));
    EXPECT_EQ(Run(cache, std::vector<std::string>{"a"}), (std::vector<Progress>{{0, 0, true, true}}));
    // A folder that can not be made leaves the cache without one.
    WriteText(temp.Path() / "file", "x");
    // The parent of this path is a regular file, so no directory can be created below it.
    AssetCache blocked({Served("a", "aa", 0)}, true, (temp.Path() / "file" / "cache").string(), std::nullopt);
    EXPECT_FALSE(blocked.LocalCachePath());
    EXPECT_EQ(Run(blocked, std::vector<std::string>{"a"}), (std::vector<Progress>{{0, 0, true, true}}));
}

TEST_F(AssetBatchTest, TheRealFreeSpaceIsAsked) {
    // Drops the hook set by the fixture, so the free space no longer comes from freeMb.
    AssetCacheSettings::Current().freeSpaceMb = nullptr;
    AssetCache cache({Served("a", "aa", 1)}, true, CacheDir().string(), std::nullopt);
    // Far beyond any disk: out of space; a small file fits.
    EXPECT_EQ(Run(cache, std::vector<std::string>{"a"}, 1 << 30).back(), (Progress{0, 1, true, true}));
    EXPECT_EQ(Run(cache, std::vector<std::string>{"a"}).back(), (Progress{1, 1, false, true}));
}

TEST_F(AssetBatchTest, FilesOfOtherCachesAreReusedWhenTheirContentIsRight) {
    const fs::path root = temp.Path() / "caches";
    const fs::path own = root / "story1";
    // Each file is served as well, so the hit counts below tell a reused copy from a downloaded
    // one.
    const AssetFileInfo good = Served("good.png", "good content", 5);
    const AssetFileInfo bad = Served("bad.png", "bad content", 5);
    const AssetFileInfo video = Served("clip.mp4", "video", 5);
    // "story10" starts with the own folder's name, yet it is another cache.
    WriteText(root / "story10" / good.md5, "good content");
    WriteText(root / "story2" / "deep" / bad.md5, "tampered");
    WriteText(root / "story3" / (video.md5 + ".mp4"), "video");
    AssetCache cache({good, bad, video}, true, own.string(), root.string());
    const std::vector<Progress> reports =
        Run(cache, std::vector<std::string>{"good.png", "bad.png", "clip.mp4"});
    // Reused files count towards the progress like downloaded ones: 3 files of 5 KB give 15 of 15.
    EXPECT_EQ(reports.back(), (Progress{15, 15, false, true}));
    EXPECT_EQ(storage.Hits("good.png"), 0);
    EXPECT_EQ(storage.Hits("clip.mp4"), 0);
    EXPECT_EQ(storage.Hits("bad.png"), 1);
    EXPECT_EQ(ReadText(own / good.md5), "good content");
    EXPECT_EQ(ReadText(own / bad.md5), "bad content");
    EXPECT_EQ(ReadText(own / (video.md5 + ".mp4")), "video");
    // The copy that failed its check is passed over, and the other cache's file is left as it was.
    EXPECT_EQ(ReadText(root / "story2" / "deep" / bad.md5), "tampered");
}

TEST_F(AssetBatchTest, TheOwnFolderIsNotAReuseSource) {
    // A damaged copy in the own folder is not "reused" onto itself; it is downloaded.
    const fs::path root = temp.Path() / "caches";
    const fs::path own = root / "story1";
    const AssetFileInfo file = Served("a.png", "content", 1);
    // A correct copy inside the own folder, but in a subfolder. It must not be taken either, which
    // the single hit below shows.
    WriteText(own / "sub" / file.md5, "content");
    WriteText(own / file.md5, "damaged");
    // The own folder is spelled with a detour through ".." and a trailing separator. Comparing the
    // raw strings would take it for another cache's folder.
    AssetCache cache({file}, true, (root / "x" / ".." / "story1" / "").string(), root.string());
    EXPECT_EQ(Run(cache, std::vector<std::string>{"a.png"}).back(), (Progress{1, 1, false, true}));
    EXPECT_EQ(storage.Hits("a.png"), 1);
    EXPECT_EQ(ReadText(own / file.md5), "content");
}

TEST_F(AssetBatchTest, CleanUpDeletesWhatTheManifestDoesNotName) {
    const fs::path own = temp.Path() / "story1";
    const AssetFileInfo picture = Row("a.png", "a", "a");
    const AssetFileInfo video = Row("v.mp4", "v", "v");
    WriteText(own / picture.md5, "a");
    WriteText(own / (video.md5 + ".mp4"), "v");
    WriteText(own / video.md5, "a video row caches under .mp4 only");
    WriteText(own / "stray", "x");
    // A temporary file is not protected by starting with the digest of a file in the manifest; the
    // whole name must match.
    WriteText(own / (picture.md5 + ".tmp"), "left over");
    WriteText(own / "kept.dat", "x");
    WriteText(own / "folder" / "inner", "x");
    // These two folders begin with the own folder's name but lie beside it, so clean-up must not
    // reach them.
    WriteText(temp.Path() / "story10" / "stray", "x");
    WriteText(temp.Path() / "story1-old" / "stray", "x");

    AssetCache cache({picture, video}, true, own.string(), std::nullopt);
    cache.CleanUp(std::set<std::string>{"kept.dat"});
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(own)) left.insert(entry.path().filename().string());
    // What stays is the two manifest files under their cache names, the name passed in, and the
    // subfolder. Directories are not deleted and, as the next check shows, not entered.
    EXPECT_EQ(left, (std::set<std::string>{picture.md5, video.md5 + ".mp4", "kept.dat", "folder"}));
    EXPECT_TRUE(fs::exists(own / "folder" / "inner"));
    EXPECT_TRUE(fs::exists(temp.Path() / "story10" / "stray"));
    EXPECT_TRUE(fs::exists(temp.Path() / "story1-old" / "stray"));

    // Without a set of extra names, kept.dat is a stray like any other.
    cache.CleanUp(std::nullopt);
    EXPECT_FALSE(fs::exists(own / "kept.dat"));
    // With no folder set, clean-up has nothing to work on and must simply return.
    AssetCache noFolder({picture}, true, std::nullopt, std::nullopt);
    noFolder.CleanUp(std::nullopt);
    EXPECT_TRUE(fs::exists(own / picture.md5));
}

TEST_F(AssetBatchTest, ListsNamesUnderAPrefix) {
    AssetCache cache(
        {Row("Images\\A.png", "a", "a"), Row("images/b.png", "b", "b"), Row("sound/c.ogg", "c", "c")}, true,
        std::nullopt, std::nullopt);
    std::optional<std::vector<std::string>> listed;
    // The prefix is matched without regard to case, and the row written with a backslash is found
    // too. The prefix is cut from the results, which arrive during the call, so no frames are run.
    EXPECT_TRUE(cache.ListImplementation("IMAGES/", [&](auto names) { listed = names; }));
    EXPECT_EQ(listed, (std::vector<std::string>{"a.png", "b.png"}));
    // An empty prefix matches every row and gives the full normalised names.
    EXPECT_TRUE(cache.ListImplementation("", [&](auto names) { listed = names; }));
    EXPECT_EQ(listed, (std::vector<std::string>{"images/a.png", "images/b.png", "sound/c.ogg"}));
}

}  // namespace
}  // namespace Quillane::Player
