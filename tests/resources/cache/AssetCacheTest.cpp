/*
 * Tests how the asset cache finds, downloads, checks and stores single files, and when it may send
 * an encryption key. Most tests describe files as manifest rows, put content into a test storage
 * and load by name while the host's frames turn. They then look at three things: the delivered
 * bytes, the requests the storage counted and the files left in the cache folder. A second cache
 * with downloading switched off shows what the folder alone can deliver. The last test uses the
 * real server core in place of the test storage.
 */
#include "resources/cache/AssetCache.h"

#include "host/HttpService.h"
#include "resources/cache/AssetCacheSettings.h"
#include "resources/cache/AssetDownload.h"
#include "resources/providers/RequestRunner.h"
#include "tests/resources/cache/AssetCacheTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Testing::AssetCacheFixture;
using Testing::Bytes;
using Testing::BytesOf;
using Testing::ReadText;
using Testing::WriteText;

// 32 characters, used as they stand: as text they make the 32 bytes that AES-256 needs for a key.
const std::string kKey = "0123456789abcdef0123456789abcdef";

// Uses the overloads that report errors through a code, so a folder that does not exist gives an
// empty set where the plain iterator would throw.
std::set<std::string> FolderNames(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

using AssetCacheTest = AssetCacheFixture;

TEST_F(AssetCacheTest, NamesAreNormalisedAndALaterRowWins) {
    // Both names become images/bg.png once case and slashes are evened out, so the rows describe
    // one file and the second replaces the first.
    AssetFileInfo first = Row("Images\\Bg.PNG", "old", "old");
    AssetFileInfo second = Row("images/bg.png", "new", "new");
    AssetCache cache({first, second}, true, std::nullopt, std::nullopt);
    struct Case {
        std::string name;
        std::optional<std::string> url;
    };
    const std::vector<Case> cases = {
        {"images/bg.png", second.url},  {"Images\\Bg.PNG", second.url},   {"IMAGES/BG.PNG", second.url},
        {"images/bg.pn", std::nullopt}, {"images/bg.png ", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<std::string> url;
        // The call returns true even for a name the manifest lacks; whether there is a URL is told
        // by the optional alone. A trailing space is not trimmed, so that name is not found.
        EXPECT_TRUE(cache.TryGetUrl(c.name, url));
        EXPECT_EQ(url, c.url) << c.name;
    }
    EXPECT_EQ(cache.Files().size(), 1u);
}

TEST_F(AssetCacheTest, CacheFilesAreNamedByTheirMd5) {
    const std::string m(32, 'a');
    struct Case {
        std::string name;
        std::string file;
    };
    // Only a name that ends in lower-case .mp4 keeps the extension. The names go straight to
    // CacheFileName here and are not normalised first, which is why x.MP4 gets the bare digest.
    const std::vector<Case> cases = {
        {"x.mp4", m + ".mp4"}, {"v/clip.mp4", m + ".mp4"}, {"x.MP4", m}, {"x.mp4.png", m}, {"pic.png", m},
        {"noext", m},
    };
    for (const Case& c : cases) {
        AssetFileInfo info;
        info.name = c.name;
        info.md5 = m;
        EXPECT_EQ(AssetCacheState::CacheFileName(info), c.file) << c.name;
    }
}

TEST_F(AssetCacheTest, AnMd5ThatIsNotADigestIsRefused) {
    Testing::LogCapture log;
    // The digest becomes a file name in the cache folder, so it must be exactly 32 hex digits. The
    // last entry has the right length but contains a slash, and the one before it has the right
    // length but uses a letter that is not a hex digit.
    const std::vector<std::string> refused = {"../x",
                                              "../../etc/passwd",
                                              "",
                                              std::string(31, 'a'),
                                              std::string(33, 'a'),
                                              std::string(32, 'g'),
                                              std::string(30, 'a') + "/x"};
    std::vector<AssetFileInfo> rows;
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // The content is really served under this name, so the zero hits below come from the
        // refused row and not from a missing file.
        AssetFileInfo info = Served("bad" + std::to_string(i), "content");
        info.md5 = refused[i];
        rows.push_back(info);
    }
    // Hex digits in upper case are a valid digest, and the content check must accept them too.
    AssetFileInfo upper = Served("good", "content");
    std::transform(upper.md5.begin(), upper.md5.end(), upper.md5.begin(), ::toupper);
    rows.push_back(upper);
    AssetCache cache(rows, true, CacheDir().string(), std::nullopt);

    EXPECT_EQ(cache.Files().size(), 1u);
    // One warning for each refused row, and the rows are gone from the manifest while the good one
    // stays usable.
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_FALSE(Load(cache, "bad" + std::to_string(i))) << refused[i];
        EXPECT_EQ(storage.Hits("bad" + std::to_string(i)), 0);
    }
    EXPECT_EQ(Load(cache, "good"), BytesOf("content"));
    // Only the one good file was written, under its own (upper-case) name, and nothing
    // next to the folder.
    EXPECT_EQ(FolderNames(CacheDir()), std::set<std::string>{upper.md5});
    EXPECT_EQ(FolderNames(temp.Path()), std::set<std::string>{"cache"});
}

TEST_F(AssetCacheTest, DownloadsOnceThenReadsTheCachedCopy) {
    const AssetFileInfo info = Served("a.png", "picture");
    {
        AssetCache cache({info}, true, CacheDir().string(), std::nullopt);
        EXPECT_EQ(Load(cache, "a.png"), BytesOf("picture"));
        // The other spelling leads to the same cached file, so the count of requests stays at 1.
        EXPECT_EQ(Load(cache, "A.PNG"), BytesOf("picture"));
        EXPECT_EQ(storage.Hits("a.png"), 1);
    }
    EXPECT_EQ(ReadText(CacheDir() / info.md5), "picture");
    // The finished file is the only entry, so no temporary file is left beside it.
    EXPECT_EQ(FolderNames(CacheDir()), std::set<std::string>{info.md5});
    // A new cache over the same folder needs no network.
    AssetCache offline({info}, false, CacheDir().string(), std::nullopt);
    EXPECT_EQ(Load(offline, "a.png"), BytesOf("picture"));
    std::optional<std::string> url;
    offline.TryGetUrl("a.png", url);
    // Once a valid copy is cached, the URL handed out is the local path and not the remote
    // address.
    EXPECT_EQ(url, (CacheDir() / info.md5).string());
    EXPECT_EQ(storage.Hits("a.png"), 1);
}

TEST_F(AssetCacheTest, ACorruptedCachedCopyCountsAsMissing) {
    const AssetFileInfo info = Served("a.png", "picture");
    // A copy cut short, one of the right length with its last letter changed, an empty one and one
    // with extra bytes. The second shows that comparing sizes would not be enough.
    for (const std::string damaged : {"pictur", "picturE", "", "picture and more"}) {
        WriteText(CacheDir() / info.md5, damaged);
        AssetCache offline({info}, false, CacheDir().string(), std::nullopt);
        EXPECT_FALSE(Load(offline, "a.png")) << damaged;
        std::optional<std::string> url;
        offline.TryGetUrl("a.png", url);
        // The damaged copy's path is not handed out, and with downloading off there is no other
        // address to give.
        EXPECT_FALSE(url) << damaged;
        AssetCache online({info}, true, CacheDir().string(), std::nullopt);
        online.TryGetUrl("a.png", url);
        // With downloading on, the remote address takes the place of the damaged copy.
        EXPECT_EQ(url, info.url) << damaged;
        EXPECT_EQ(Load(online, "a.png"), BytesOf("picture")) << damaged;
        EXPECT_EQ(ReadText(CacheDir() / info.md5), "picture");
    }
    // One download for each of the four damaged copies; the offline caches asked for nothing.
    EXPECT_EQ(storage.Hits("a.png"), 4);
}

// These are the headers S3 defines for keys supplied by the customer: the algorithm, the key in
// base64 and the MD5 of the key in base64. The 32-byte key gives 44 characters and the 16-byte
// digest 24. An empty key gives no headers.
TEST(AssetDownloadTest, KeyHeadersForAKnownKey) {
    const Host::HttpHeaders headers = AssetDownload::KeyHeaders(kKey);
    ASSERT_EQ(headers.Size(), 3u);
    EXPECT_EQ(headers.Fields()[0].name, "x-amz-server-side-encryption-customer-algorithm");
    EXPECT_EQ(headers.Fields()[0].value, "AES256");
    EXPECT_EQ(headers.Fields()[1].name, "x-amz-server-side-encryption-customer-key");
    EXPECT_EQ(headers.Fields()[1].value, "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=");
    EXPECT_EQ(headers.Fields()[2].name, "x-amz-server-side-encryption-customer-key-MD5");
    EXPECT_EQ(headers.Fields()[2].value, "hRasmdxgYDKV3nvbahU1MA==");
    EXPECT_TRUE(AssetDownload::KeyHeaders("").Empty());
}

TEST(AssetDownloadTest, AKeyTravelsOverHttpsOnly) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example/a", true},
        {"HTTPS://cdn.example/a", true},
        {"http://127.0.0.1:8080/a", true},
        {"http://127.1.2.3/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:9/a", true},
        {"http://cdn.example/a", false},
        {"http://127.0.0.1.evil.example/a", false},
        {"http://127.0.0.1@cdn.example/a", false},
        {"ftp://cdn.example/a", false},
        {"cdn.example/a", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetDownload::MayCarryKey(c.url), c.allowed) << c.url;
}

TEST_F(AssetCacheTest, AKeyIsNeverSentOverPlainHttpNorLogged) {
    Testing::LogCapture log;
    AssetFileInfo info = Row("a.png", "picture", "a.png");
    info.url = "http://cdn.example.invalid/a.png";
    info.encryptionKey = kKey;
    AssetCache cache({info}, true, CacheDir().string(), std::nullopt);
    std::vector<std::optional<Bytes>> results;
    // Called without running frames: the refusal must come during the call, exactly once, and
    // leave nothing pending in the transport.
    cache.LoadDataImplementation("a.png", [&](std::optional<Bytes> bytes) { results.push_back(bytes); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(Host::HttpService::Transport().Pending(), 0u);
    ASSERT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
    // Neither the key itself nor the start of its base64 form, as the header would carry it, may
    // appear in any log entry, whatever its level.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(kKey), std::string::npos);
        EXPECT_EQ(entry.text.find("MDEyMzQ1"), std::string::npos);
    }
    // A key-protected file has no URL to hand out either.
    std::optional<std::string> url;
    cache.TryGetUrl("a.png", url);
    EXPECT_FALSE(url);
}

TEST_F(AssetCacheTest, AKeyDoesNotFollowARedirectToPlainHttp) {
    storage.Put("target", {"picture", {}, 0});
    // Answers with status 302 and sends the client on to the target, which holds the right
    // content.
    storage.Put("moved", {"", Host::HttpHeaders{{"Location", storage.Url("target")}}, 0, 302});
    AssetFileInfo plain = Row("plain.png", "picture", "moved");
    AssetFileInfo keyed = Row("keyed.png", "picture", "moved");
    keyed.encryptionKey = kKey;
    AssetCache cache({plain, keyed}, true, std::nullopt, std::nullopt);
    EXPECT_EQ(Load(cache, "plain.png"), BytesOf("picture"));
    EXPECT_EQ(storage.Hits("target"), 1);
    EXPECT_FALSE(Load(cache, "keyed.png"));
    // The plain row asked once and followed the redirect. The keyed row asked five times, once for
    // each attempt, and followed none of them, so the target stays at its one hit.
    EXPECT_EQ(storage.Hits("moved"), 1 + 5);
    EXPECT_EQ(storage.Hits("target"), 1);
}

TEST_F(AssetCacheTest, TheHashHeaderIsChecked) {
    struct Case {
        const char* what;
        std::optional<std::string> header;  // none: not sent
        bool loads;
        int hits;
    };
    const std::string right = Host::Md5::Hex(BytesOf("content"));
    std::string upper = right;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    // The body is right in every case, so only the header decides. A header that is present must
    // match, in either case of letters, and a wrong one fails all five attempts. A missing header
    // is no failure.
    const std::vector<Case> cases = {
        {"matching", right, true, 1},
        {"matching in upper case", upper, true, 1},
        {"absent", std::nullopt, true, 1},
        {"wrong", std::string(32, '0'), false, 5},
        {"not a digest", std::string("yes"), false, 5},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "f" + std::to_string(index++);
        Host::HttpHeaders headers;
        if (c.header) headers.Add("X-Amz-Meta-Customhash", *c.header);
        storage.Put(path, {"content", headers, 0});
        AssetCache cache({Row(path, "content", path)}, true, CacheDir().string(), std::nullopt);
        EXPECT_EQ(Load(cache, path).has_value(), c.loads);
        EXPECT_EQ(storage.Hits(path), c.hits);
        // Content reaches the folder only when the attempt passed.
        EXPECT_EQ(fs::exists(CacheDir() / Host::Md5::Hex(BytesOf("content"))), c.loads);
        // Every case has the same content and so the same cache file name. A copy left here would
        // satisfy the next case without a request and spoil its hit count.
        fs::remove_all(CacheDir());
    }
}

TEST_F(AssetCacheTest, ContentThatDoesNotMatchTheManifestIsAFailedAttempt) {
    // The storage says nothing about the hash, yet what it sent is not the manifest's file.
    storage.Put("a.png", {"something else", {}, 0});
    AssetCache cache({Row("a.png", "picture", "a.png")}, true, CacheDir().string(), std::nullopt);
    EXPECT_FALSE(Load(cache, "a.png"));
    EXPECT_EQ(storage.Hits("a.png"), 5);
    // Rejected content leaves nothing in the folder, under its final name or any other.
    EXPECT_TRUE(FolderNames(CacheDir()).empty());
}

TEST_F(AssetCacheTest, FiveAttemptsThenNone) {
    struct Case {
        int failFirst;
        int maxRetries;
        bool loads;
        int hits;
    };
    // maxRetries counts the attempts after the first, so the hits are the smaller of failFirst and
    // maxRetries, plus 1. With 4 and 4 the fifth attempt succeeds; with 5 and 4 all five fail;
    // with 1 and 0 the only attempt fails.
    const std::vector<Case> cases = {
        {0, 4, true, 1},   {4, 4, true, 5},  {5, 4, false, 5},
        {50, 4, false, 5}, {1, 0, false, 1}, {2, 2, true, 3},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const std::string path = "f" + std::to_string(index++);
        AssetCacheSettings::Current().maxRetries = c.maxRetries;
        storage.Put(path, {"content", {}, c.failFirst});
        // No folder is set: all cases share one content, and a cached copy would replace the
        // requests being counted.
        AssetCache cache({Row(path, "content", path)}, true, std::nullopt, std::nullopt);
        EXPECT_EQ(Load(cache, path).has_value(), c.loads);
        EXPECT_EQ(storage.Hits(path), c.hits);
    }
}

TEST_F(AssetCacheTest, FiveRequestsRunAtOnce) {
    std::vector<AssetFileInfo> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(Served("f" + std::to_string(i), "content " + std::to_string(i)));
    // Keeps each request open long enough for the others to overlap with it.
    storage.SetDelay(std::chrono::milliseconds(50));
    AssetCache cache(rows, true, CacheDir().string(), std::nullopt);
    int done = 0;
    std::size_t peak = 0;
    for (int i = 0; i < 12; ++i) {
        // i is captured by value because the callbacks run after the loop variable is gone; the
        // shared counter is captured by reference.
        cache.LoadDataImplementation("f" + std::to_string(i), [&, i](std::optional<Bytes> bytes) {
            EXPECT_EQ(bytes, BytesOf("content " + std::to_string(i)));
            ++done;
        });
    }
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] {
        // The condition is evaluated while frames run, which makes it a place to sample how many
        // requests are open.
        peak = std::max(peak, Host::HttpService::Transport().Pending());
        return done == 12;
    }));
    // Five is measured on both sides, by the transport's pending requests and by the storage. With
    // 12 files the other seven have to wait for a free slot.
    EXPECT_EQ(peak, 5u);
    EXPECT_EQ(storage.PeakInFlight(), 5);
    // The runner is reached through a static accessor, so a slot still held here would also narrow
    // later loads.
    EXPECT_EQ(RequestRunner::Assets().Active(), 0);
    EXPECT_EQ(RequestRunner::Assets().Waiting(), 0u);
}

TEST_F(AssetCacheTest, TheTransportsTimeOutsApply) {
    Host::HttpSettings settings;
    // The storage answers after 400 ms, so each attempt is cut off at 100 ms. Five full waits of
    // 400 ms would already use up the 2 seconds allowed below.
    settings.totalTimeout = std::chrono::milliseconds(100);
    Host::HttpService::Install(settings);
    storage.Put("slow", {"content", {}, 0});
    storage.SetDelay(std::chrono::milliseconds(400));
    AssetCache cache({Row("slow", "content", "slow")}, true, std::nullopt, std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Load(cache, "slow"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(AssetCacheTest, AShortLivedCacheStillDelivers) {
    const AssetFileInfo info = Served("a.png", "picture");
    std::optional<Bytes> result;
    {
        auto cache = std::make_shared<AssetCache>(std::vector<AssetFileInfo>{info}, true, CacheDir().string(),
                                                  std::nullopt);
        // The test's only owning pointer goes out of scope right after this call, before it has
        // run a frame. The load must still finish, deliver its bytes and write the file. The
        // result lives outside the block because the callback fills it later.
        ResProvider::LoadBytes(cache.get(), "a.png", [&](std::optional<Bytes> bytes) { result = bytes; });
    }
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return result.has_value(); }));
    EXPECT_EQ(result, BytesOf("picture"));
    EXPECT_EQ(ReadText(CacheDir() / info.md5), "picture");
}

TEST_F(AssetCacheTest, AnEncipheredCopyComesBackWithoutItsPadding) {
    // 45 bytes: the copy is padded to 64 and keeps no length.
    const std::string content(45, 'q');
    AssetFileInfo info = Served("secret.bin", content);
    info.encryptionKey = kKey;
    info.encryptLocal = true;
    {
        AssetCache cache({info}, true, CacheDir().string(), std::nullopt);
        EXPECT_EQ(Load(cache, "secret.bin"), BytesOf(content));
    }
    const std::optional<std::string> stored = ReadText(CacheDir() / info.md5);
    ASSERT_TRUE(stored);
    // 45 bytes of content and 19 of padding. The cache must hand back exactly 45 although the file
    // does not record that number.
    EXPECT_EQ(stored->size(), 64u);
    // A run of the repeated letter would show that the content was written in the clear.
    EXPECT_EQ(stored->find("qqqq"), std::string::npos);
    EXPECT_EQ(
        storage.LastHeaders("secret.bin").Find("x-amz-server-side-encryption-customer-key-MD5") != nullptr,
        true);
    // With downloading off the bytes can come only from the enciphered copy, so this load covers
    // deciphering and the removal of the padding.
    AssetCache offline({info}, false, CacheDir().string(), std::nullopt);
    EXPECT_EQ(Load(offline, "secret.bin"), BytesOf(content));

    // A copy enciphered with another pass phrase does not decipher to the file: downloaded again.
    AssetCacheSettings::Current().passPhrase = "ZYXWVUTS-RQPONMLK-JIHGFEDC-BA987";
    // The same cache object read the file a moment ago. It fails now, so the pass phrase in the
    // settings takes effect on a cache that already exists.
    EXPECT_FALSE(Load(offline, "secret.bin"));
    AssetCache online({info}, true, CacheDir().string(), std::nullopt);
    EXPECT_EQ(Load(online, "secret.bin"), BytesOf(content));
    // The first download and the one that replaced the unreadable copy; the offline loads add
    // none.
    EXPECT_EQ(storage.Hits("secret.bin"), 2);
}

TEST(AssetCacheServerTest, SendsTheKeyHeadersToTheStorage) {
    Testing::TempDir storageFolder;
    WriteText(storageFolder.Path() / "a.png", "picture");
    Server::CoreSettings settings;
    settings.storageFolder = storageFolder.Path();
    // Declared before the context and the host, so it is destroyed after them. This test does not
    // use the fixture and sets up its own folders, context and host.
    Server::ServerCore server(settings);
    Testing::TempDir cacheFolder;
    Host::ScopedContext context;
    Host::Host host;

    AssetFileInfo info;
    info.name = "a.png";
    info.md5 = Host::Md5::Hex(BytesOf("picture"));
    info.url = server.StorageUrl("a.png");
    info.encryptionKey = kKey;
    AssetCache cache({info}, true, cacheFolder.Path().string(), std::nullopt);
    std::optional<Bytes> result;
    cache.LoadDataImplementation("a.png", [&](std::optional<Bytes> bytes) { result = bytes; });
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return result.has_value(); }));
    EXPECT_EQ(result, BytesOf("picture"));
    const std::vector<Server::LoggedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Host::HttpHeaders& headers = requests[0].headers;
    // Asserted because the next line dereferences what Find returns.
    ASSERT_TRUE(headers.Find("x-amz-server-side-encryption-customer-algorithm"));
    EXPECT_EQ(*headers.Find("x-amz-server-side-encryption-customer-algorithm"), "AES256");
    EXPECT_EQ(*headers.Find("x-amz-server-side-encryption-customer-key"),
              "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=");
    EXPECT_EQ(*headers.Find("x-amz-server-side-encryption-customer-key-MD5"), "hRasmdxgYDKV3nvbahU1MA==");

    // Server faults count as failed attempts: four 500s, then the file.
    fs::remove_all(cacheFolder.Path());
    // Forgets the first download, so the count below covers the second cache alone: four faults
    // and one success make 5.
    server.ClearRequests();
    Server::Fault fault;
    fault.httpStatus = 500;
    fault.times = 4;
    server.SetStorageFault(fault);
    AssetCache again({info}, true, cacheFolder.Path().string(), std::nullopt);
    // The old result would end the wait below at once, before the new download had answered.
    result.reset();
    again.LoadDataImplementation("a.png", [&](std::optional<Bytes> bytes) { result = bytes; });
    ASSERT_TRUE(Testing::RunFramesUntil(host, [&] { return result.has_value(); }));
    EXPECT_EQ(result, BytesOf("picture"));
    EXPECT_EQ(server.Requests().size(), 5u);
    Host::HttpService::Install({});  // closes the connections before the server stops
}

}  // namespace
}  // namespace Quillane::Player
