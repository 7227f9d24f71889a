/*
 * Checks that malformed JSON descriptions of a drama and malformed fault switches are refused, and
 * that the demo folder loads complete. Apart from two whole replacements, the refusal cases start
 * from one valid text and spoil a single spot, so a throw can be put down to that spot; this holds
 * as long as the valid text itself parses, which is checked first. The demo test goes through the
 * folder loader and compares its text tables with the keys of the player's default texts.
 */
#include "tools/server/DramaDescription.h"
#include "tools/server/DramaFolder.h"
#include "tools/server/ServerOptions.h"
#include "ui/DefaultTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Quillane::Server {
namespace {

// The cases below search this text for exact fragments, so its spacing and member order matter: a
// fragment reworded here must be reworded there too.
constexpr const char* kValid = R"({"drama_id": 1, "package": "p", "story_file": "s.bin",
    "episodes": [{"episode_id": 1, "chapters": [{"assets": ["a/b.png"]}]}],
    "languages": [{"id": 1, "title": "en", "texts": "en.json"}],
    "products": [{"key": "k", "episode_id": 1, "ruby": 2}]})";

// Replaces the first match alone. "episode_id": 1 stands in both the episode and the product, so a
// case aimed at the product has to include the ruby that follows it in its fragment.
std::string With(const std::string& from, const std::string& to) {
    std::string text = kValid;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(DramaDescriptionTest, RefusesWhatWouldServeTheWrongThing) {
    EXPECT_NO_THROW(DramaDescription::Parse(kValid));
    struct Case {
        const char* name;
        std::string json;
    };
    // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0, a free product, so the
    // range has to be checked before narrowing.
    const Case cases[] = {
        {"not JSON", "{"},
        {"not an object", "[]"},
        {"no drama id", With(R"("drama_id": 1,)", "")},
        {"a negative price", With(R"("ruby": 2)", R"("ruby": -2)")},
        {"a price past 32 bits", With(R"("ruby": 2)", R"("ruby": 4294967296)")},
        {"an asset outside the folder", With("a/b.png", "../b.png")},
        {"an absolute asset", With("a/b.png", "/etc/passwd")},
        {"an empty path part", With("a/b.png", "a//b.png")},
        {"a story file outside", With("s.bin", "../s.bin")},
        {"a text table outside", With("en.json", "../en.json")},
        {"a language code that is a path", With(R"("title": "en")", R"("title": "../en")")},
        {"a language code with a slash", With(R"("title": "en")", R"("title": "en/x")")},
        {"a product of another episode", With(R"("episode_id": 1, "ruby")", R"("episode_id": 2, "ruby")")},
        {"an episode without chapters", With(R"([{"assets": ["a/b.png"]}])", "[]")},
        {"no languages", With(R"([{"id": 1, "title": "en", "texts": "en.json"}])", "[]")},
        {"a text where a number goes", With(R"("drama_id": 1)", R"("drama_id": "1")")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(DramaDescription::Parse(c.json), std::invalid_argument) << c.name;
    }
}

TEST(DramaDescriptionTest, FaultSwitchesFromTheCommandLine) {
    struct Case {
        const char* text;
        bool valid;
        std::string target;
        Fault fault;
    };
    // Starts from a default Fault and sets the named fields, so the comparisons below also show
    // that a switch leaves the other fields at their defaults.
    auto fault = [](auto set) {
        Fault f;
        set(f);
        return f;
    };
    const Case cases[] = {
        {"050001=status:100", true, "050001", fault([](Fault& f) { f.xStatus = 100; })},
        {"oauth=http:500,times:2", true, "oauth", fault([](Fault& f) { f.httpStatus = 500, f.times = 2; })},
        {"storage=delay:250", true, "storage",
         fault([](Fault& f) { f.delay = std::chrono::milliseconds(250); })},
        {"050017=drop", true, "050017", fault([](Fault& f) { f.dropReply = true; })},
        {"050001=bad-body", true, "050001", fault([](Fault& f) { f.malformedBody = true; })},
        {"50001=drop", false, "", {}},
        {"050001", false, "", {}},
        {"050001=", false, "", {}},
        {"050001=http:200", false, "", {}},
        {"050001=drop:1", false, "", {}},
        {"050001=status:x", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Refused switches leave their expected target and fault unread; the throw is the whole
        // check.
        if (!c.valid) {
            EXPECT_THROW(ServerOptions::ParseFault(c.text), std::invalid_argument);
            continue;
        }
        const auto [target, parsed] = ServerOptions::ParseFault(c.text);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(parsed.xStatus, c.fault.xStatus);
        EXPECT_EQ(parsed.httpStatus, c.fault.httpStatus);
        EXPECT_EQ(parsed.delay, c.fault.delay);
        EXPECT_EQ(parsed.dropReply, c.fault.dropReply);
        EXPECT_EQ(parsed.malformedBody, c.fault.malformedBody);
        EXPECT_EQ(parsed.times, c.fault.times);
    }
}

TEST(DramaDescriptionTest, TheDemoDramaServesTwoLanguagesWithEveryDefaultText) {
    const DramaFolder demo = DramaFolder::Load(DEMO_STORY_DIR);
    const DramaDescription& description = demo.Description();
    ASSERT_EQ(description.episodes.size(), 1u);
    EXPECT_EQ(description.episodes[0].chapters.size(), 2u);
    ASSERT_EQ(description.products.size(), 1u);
    EXPECT_EQ(description.products[0].key, "demo_golden_lamp");
    ASSERT_EQ(description.languages.size(), 2u);
    for (const DramaDescription::Language& language : description.languages) {
        SCOPED_TRACE(language.title);
        const DramaFolder::TextTable& texts = *demo.Texts(language.id);
        for (const auto& [key, text] : Player::UI::DefaultTexts::Table()) {
            // An entry with an empty text counts as missing, so a key added to the default table
            // fails here until both languages have words for it.
            const bool found = std::any_of(texts.begin(), texts.end(), [&](const auto& entry) {
                return entry.first == key && !entry.second.empty();
            });
            EXPECT_TRUE(found) << key;
        }
    }
    EXPECT_NE(demo.FindPath("chapter-2.bin"), nullptr);
    EXPECT_NE(demo.FindPath("drama.bin"), nullptr);
}

}  // namespace
}  // namespace Quillane::Server
