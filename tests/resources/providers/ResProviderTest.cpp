/*
 * Tests the static entry points that sit in front of a provider: loading bytes, loading text and
 * listing. An in-memory provider is installed as the current one before each test and removed
 * afterwards, because that setting is shared beyond the fixture. It answers within the call, so
 * results can be checked on the next line. Further tests take the provider away, or use a minimal
 * subclass, to pin what callers get when nothing can answer.
 */
#include "resources/providers/ResProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/providers/ResProviders.h"

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Files held in memory; answers inside the call.
class MemoryProvider : public ResProvider {
public:
    std::map<std::string, Bytes> files;
    // Counts the requests that reach the provider, so a test can prove that one was stopped
    // earlier.
    int loads = 0;

    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override {
        ++loads;
        auto found = files.find(name);
        onLoaded(found == files.end() ? std::nullopt : std::optional<Bytes>(found->second));
    }
    // Ignores the sub path and reports the stored names in map order. A prefix seen in a result
    // must therefore have been added by the caller of this method.
    bool ListImplementation(const std::string&, const ListCallback& onReady) override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        onReady(names);
        return true;
    }
};

class ResProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        provider = std::make_shared<MemoryProvider>();
        ResProviders::SetCurrent(provider);
    }
    // Without this, the provider would stay current for whatever test runs next.
    void TearDown() override { ResProviders::Reset(); }

    std::shared_ptr<MemoryProvider> provider;
};

TEST_F(ResProviderTest, NoProviderOrAnEmptyNameGivesNoneBeforeReturning) {
    struct Case {
        const char* label;
        ResProvider* provider;
        std::string name;
    };
    // A file really exists under the empty name, so passing the name on would deliver a byte. The
    // load count of zero below confirms that the provider is not asked.
    provider->files[""] = {1};
    const Case cases[] = {{"no provider", nullptr, "a"}, {"empty name", provider.get(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int calls = 0;
        ResProvider::LoadBytes(c.provider, c.name, [&](std::optional<Bytes> bytes) {
            ++calls;
            EXPECT_FALSE(bytes.has_value());
        });
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(provider->loads, 0);

    // With no current provider, the text variant must still answer once, with none.
    ResProviders::Reset();
    int calls = 0;
    ResProvider::LoadText("a", [&](std::optional<std::string> text) {
        ++calls;
        EXPECT_FALSE(text.has_value());
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(ResProviderTest, LoadBytesUsesTheCurrentProvider) {
    provider->files["a"] = {1, 2, 3};
    std::optional<Bytes> got;
    ResProvider::LoadBytes("a", [&](std::optional<Bytes> bytes) { got = std::move(bytes); });
    EXPECT_EQ(got, (Bytes{1, 2, 3}));
    ResProvider::LoadBytes("missing", [&](std::optional<Bytes> bytes) { got = std::move(bytes); });
    EXPECT_FALSE(got.has_value());
}

TEST_F(ResProviderTest, LoadTextDecodesByItsFirstBytes) {
    struct Case {
        const char* label;
        Bytes bytes;
        std::string text;
    };
    // Expected texts are UTF-8, where EF BF BD is the replacement character. In the little-endian
    // case, 3D D8 00 DE is the pair D83D DE00, which is U+1F600, or F0 9F 98 80. The UTF-32 mark
    // begins with the same FF FE as the UTF-16 one, so the longer mark has to be recognised first.
    // Without a mark the bytes are read as UTF-8, even when zeros alternate with letters. In the
    // malformed case C0 and 80 give one replacement each, and the cut-off E2 82 gives one
    // together.
    const Case cases[] = {
        {"empty file", {}, ""},
        {"plain UTF-8", {'h', 0xC3, 0xA9}, "h\xC3\xA9"},
        {"UTF-8 mark", {0xEF, 0xBB, 0xBF, 'A'}, "A"},
        {"UTF-8 mark alone", {0xEF, 0xBB, 0xBF}, ""},
        {"0xEF without a whole mark", {0xEF, 0xBB}, "\xEF\xBF\xBD"},
        {"UTF-16 big-endian mark", {0xFE, 0xFF, 0x00, 'A', 0x00, 0xE9}, "A\xC3\xA9"},
        {"lone 0xFE", {0xFE}, "\xEF\xBF\xBD"},
        {"0xFE then text",
         {0xFE, 'A'},
         "\xEF\xBF\xBD"
         "A"},
        {"UTF-16 little-endian mark", {0xFF, 0xFE, 'A', 0x00, 0x3D, 0xD8, 0x00, 0xDE}, "A\xF0\x9F\x98\x80"},
        {"UTF-32 little-endian mark",
         {0xFF, 0xFE, 0x00, 0x00, 'A', 0, 0, 0, 0x00, 0xF6, 0x01, 0x00},
         "A\xF0\x9F\x98\x80"},
        {"0xFF without a mark",
         {0xFF, 'A'},
         "\xEF\xBF\xBD"
         "A"},
        {"trailing NULs are removed", {'A', 'B', 0, 0, 0}, "AB"},
        {"NULs inside stay", {'A', 0, 'B', 0}, std::string("A\0B", 3)},
        {"UTF-16 trailing NUL units", {0xFE, 0xFF, 0x00, 'A', 0x00, 0x00}, "A"},
        {"only NULs", {0, 0}, ""},
        {"malformed UTF-8", {'A', 0xC0, 0x80, 0xE2, 0x82}, "A\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"lone surrogate in UTF-16",
         {0xFF, 0xFE, 0x00, 0xD8, 'A', 0x00},
         "\xEF\xBF\xBD"
         "A"},
        {"odd UTF-16 length", {0xFE, 0xFF, 0x00, 'A', 0x00}, "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        provider->files["t"] = c.bytes;
        std::optional<std::string> got;
        int calls = 0;
        ResProvider::LoadText("t", [&](std::optional<std::string> text) {
            ++calls;
            got = std::move(text);
        });
        EXPECT_EQ(calls, 1);
        // An empty file must give an empty text, not none; none is kept for a load that failed.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.text);
    }
}

TEST_F(ResProviderTest, ListJoinsNamesBehindTheSubPathOnRequest) {
    provider->files["a.png"] = {};
    std::optional<std::vector<std::string>> listed;
    auto keep = [&](std::optional<std::vector<std::string>> names) { listed = std::move(names); };
    // The last argument asks for the sub path in front: "sub" and "a.png" become "sub/a.png". With
    // false, the provider's names pass through as they are.
    EXPECT_TRUE(ResProvider::List("sub", keep, true));
    EXPECT_EQ(listed, (std::vector<std::string>{"sub/a.png"}));
    EXPECT_TRUE(ResProvider::List("sub", keep, false));
    EXPECT_EQ(listed, (std::vector<std::string>{"a.png"}));

    ResProviders::Reset();
    EXPECT_FALSE(ResProvider::List("sub", keep, true));
    // The list still held "a.png" from the call before, so being empty now shows that the callback
    // ran with none, besides the false return.
    EXPECT_FALSE(listed.has_value());
}

TEST_F(ResProviderTest, TheBaseProviderListsNothingAndKnowsNoUrl) {
    // Overrides only the load method, so the listing and url calls below run the base class's own
    // versions.
    class Bare : public ResProvider {
    public:
        void LoadDataImplementation(const std::string&, BytesCallback onLoaded) override {
            onLoaded(std::nullopt);
        }
    };
    Bare bare;
    // Both results start out filled, so the checks prove that the base class reports none instead
    // of leaving old values behind.
    std::optional<std::vector<std::string>> listed = std::vector<std::string>{"x"};
    EXPECT_FALSE(bare.ListImplementation("", [&](auto names) { listed = std::move(names); }));
    EXPECT_FALSE(listed.has_value());
    std::optional<std::string> url = "x";
    EXPECT_FALSE(bare.TryGetUrl("a", url));
    EXPECT_FALSE(url.has_value());
}

}  // namespace
}  // namespace Quillane::Player
