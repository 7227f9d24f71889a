/*
 * Parses manifest XML from literal texts and checks both views of the result: the nested episodes,
 * chapters and assets, and the flat list that GetAssets derives from them. Summary folds a parse
 * into one string, so a table row can compare acceptance, data file and asset list at once.
 * Refusals come back as an empty optional, and the captured log tells the silent ones from those
 * that report an error.
 */
#include "net/manifest/DramaManifest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {
namespace {

// A parse as one comparable text: "null", or the data file and the flat asset list.
std::string Summary(const std::optional<DramaManifest>& manifest) {
    if (!manifest) return "null";
    // An absent attribute prints as <null>, which keeps it apart from one that is present but
    // empty.
    std::string text = "data=" + manifest->data.value_or("<null>") + " assets=";
    for (const ManifestAsset& asset : manifest->GetAssets()) {
        // Each asset ends in a space, the last one too, so expected texts with assets need that
        // trailing space.
        text += asset.path.value_or("<null>") + ":" + asset.hash.value_or("<null>") + " ";
    }
    return text;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::string expected;
    // Number of error-level lines. It separates two kinds of "null": an empty text or one of NULs
    // only gives null with 0 errors, while malformed input gives null with 1.
    std::size_t errors;
};

// Built to exercise the flat list. bg/hall.png occurs twice, and the later hash a1-new replaces
// a1. The assets with an empty or absent path are left out, as is the unknown element.
// ep2/ch1.tbsd is listed as an asset in the first episode but is also a chapter's path in the
// second, and it doesn't appear either. Three assets remain.
const char* const kTwoEpisodes = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest data="drama.tbsd" extra="ignored">
  <episodes>
    <episode>
      <chapters>
        <chapter path="ep1/ch1.tbsd" canvas="ep1/ch1.canvas">
          <metrics><m k="kind" v="romance"/></metrics>
          <assets><asset hash="a2" path="bg/room.png"/><asset hash="x" path=""/><asset hash="y"/></assets>
        </chapter>
      </chapters>
      <assets>
        <asset hash="a1" path="bg/hall.png"/>
        <asset hash="c1" path="ep2/ch1.tbsd"/>
        <unknown hash="u" path="u.png"/>
      </assets>
    </episode>
    <episode>
      <assets><asset hash="a1-new" path="bg/hall.png"/><asset hash="a3" path="music/theme.ogg"/></assets>
      <chapters><chapter path="ep2/ch1.tbsd" canvas="ep2/ch1.canvas"><assets/></chapter></chapters>
    </episode>
  </episodes>
</manifest>)";

TEST(DramaManifestTest, ParsesTheDocumentsItShouldAndRefusesTheRest) {
    // Texts with NULs need an explicit length, since building a string from a literal stops at the
    // first NUL. In the row with a NUL inside, 25 is 20 characters of manifest, the NUL and 4
    // characters of <x/>. NULs at the end are dropped, but one followed by more text refuses the
    // document. A document type is refused even when it declares no entities.
    const std::vector<ParseCase> cases = {
        {"two episodes", kTwoEpisodes,
         "data=drama.tbsd assets=bg/hall.png:a1-new bg/room.png:a2 music/theme.ogg:a3 ", 0},
        {"trailing NULs are not part of the text",
         std::string(R"(<manifest data="d"/>)") + std::string(3, '\0'), "data=d assets=", 0},
        {"byte-order mark", "\xEF\xBB\xBF<manifest data=\"d\"/>", "data=d assets=", 0},
        {"no wrappers", R"(<manifest/>)", "data=<null> assets=", 0},
        {"asset without attributes",
         R"(<manifest><episodes><episode><assets><asset/></assets></episode></episodes></manifest>)",
         "data=<null> assets=", 0},
        {"an undeclared entity stays text",
         R"(<manifest data="&lol;"><episodes><episode><assets><asset hash="&amp;h" path="p"/></assets></episode></episodes></manifest>)",
         "data=&lol; assets=p:&h ", 0},
        {"names are case-sensitive",
         R"(<manifest><Episodes><episode><assets><asset hash="h" path="p"/></assets></episode></Episodes></manifest>)",
         "data=<null> assets=", 0},
        {"empty", "", "null", 0},
        {"only NULs", std::string(2, '\0'), "null", 0},
        {"another document element", R"(<drama data="d"/>)", "null", 1},
        {"document element in another case", R"(<Manifest data="d"/>)", "null", 1},
        {"two document elements", R"(<manifest/><manifest/>)", "null", 1},
        {"unclosed", R"(<manifest data="d"><episodes>)", "null", 1},
        {"bad attribute", R"(<manifest data=d/>)", "null", 1},
        {"not XML", "{\"data\":\"d\"}", "null", 1},
        {"only whitespace", " \n ", "null", 1},
        {"a NUL inside", std::string("<manifest data=\"d\"/>\0<x/>", 25), "null", 1},
        {"document type", R"(<!DOCTYPE manifest><manifest data="d"/>)", "null", 1},
        {"entity expansion",
         R"(<?xml version="1.0"?>
<!DOCTYPE manifest [
  <!ENTITY lol "lol">
  <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
]>
<manifest data="&lol3;"/>)",
         "null", 1},
        {"external entity",
         R"(<!DOCTYPE manifest [<!ENTITY secret SYSTEM "file:///etc/passwd">]><manifest data="&secret;"/>)",
         "null", 1},
    };
    for (const ParseCase& row : cases) {
        SCOPED_TRACE(row.name);
        // One capture per row, so errors don't add up across the table.
        Quillane::Testing::LogCapture log;
        EXPECT_EQ(Summary(DramaManifest::Parse(row.text)), row.expected);
        EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), row.errors);
    }
}

TEST(DramaManifestTest, KeepsEpisodesChaptersAndMetricsInDocumentOrder) {
    const std::optional<DramaManifest> manifest = DramaManifest::Parse(kTwoEpisodes);
    // Tests the outer optional before reaching into it; the same pattern guards the dereferences
    // below.
    ASSERT_TRUE(manifest && manifest->episodes);
    ASSERT_EQ(manifest->episodes->size(), 2u);
    const ManifestEpisode& first = (*manifest->episodes)[0];
    ASSERT_TRUE(first.chapters && first.chapters->size() == 1);
    const ManifestChapter& chapter = first.chapters->front();
    EXPECT_EQ(chapter.path, "ep1/ch1.tbsd");
    EXPECT_EQ(chapter.canvas, "ep1/ch1.canvas");
    ASSERT_TRUE(chapter.metrics && chapter.metrics->size() == 1);
    EXPECT_EQ(chapter.metrics->front().k, "kind");
    EXPECT_EQ(chapter.metrics->front().v, "romance");
    ASSERT_TRUE(chapter.assets);
    // The tree keeps all three assets, including those with an empty or missing path that
    // GetAssets leaves out.
    EXPECT_EQ(chapter.assets->size(), 3u);
    EXPECT_FALSE((*chapter.assets)[2].path.has_value());
    // An absent wrapper is null, an empty one an empty list.
    const ManifestChapter& second = (*manifest->episodes)[1].chapters->front();
    EXPECT_FALSE(second.metrics.has_value());
    ASSERT_TRUE(second.assets.has_value());
    EXPECT_TRUE(second.assets->empty());
}

TEST(DramaManifestTest, ADeeplyNestedDocumentFailsOrParsesWithoutCrashing) {
    std::string deep;
    // These 100000 start tags are never closed, so </manifest> meets an open <a> and the document
    // is malformed at great depth. The parse must come back with null and one error instead of
    // exhausting the stack.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    const std::string text = "<manifest data=\"d\">" + deep + "</manifest>";
    Quillane::Testing::LogCapture log;
    EXPECT_EQ(Summary(DramaManifest::Parse(text)), "null");
    EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
