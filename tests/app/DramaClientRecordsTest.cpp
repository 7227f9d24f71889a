/*
 * Tests the client's records and helpers without a server: constants read from text, the JSON and
 * binary forms of a save, the conversion of older save bodies, and the bridge to the analytics
 * queue. Reading is lenient, as a bad value costs only itself: a constant keeps its default and a
 * member of the wrong type stays empty. The one process-wide setting touched, the numeric locale,
 * is put back within its test.
 */
#include "app/ClientAnalyticsBridge.h"
#include "app/DramaClient.h"
#include "app/GameConstants.h"
#include "app/SaveData.h"
#include "app/client/LegacySave.h"
#include "resources/binary/BinarySerializer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace Quillane::Player::DramaApp {
namespace {

TEST(GameConstantsTest, KeyedValuesOverwriteTheDefaultsWhenTheyParse) {
    struct Row {
        Player::OrderedMap<std::string, std::string> constants;
        GameConstants expected;
    };
    const GameConstants defaults;
    // Applies a change to a copy of the defaults, so a row spells out only the members that should
    // differ.
    auto with = [defaults](auto change) {
        GameConstants c = defaults;
        change(c);
        return c;
    };
    // Each key stands alone: "2.5" is applied although "x" beside it is refused. Whole numbers may
    // have spaces around them or a plus sign, but "7.5" and "" leave the default. 99999999999 is
    // beyond a 32-bit integer and is refused instead of being cut to fit. A negative value such as
    // -2 is accepted, and an unknown key is ignored.
    const std::vector<Row> rows = {
        {{}, defaults},
        {{{"app_open_timeout", "2.5"}, {"max_name_size", "x"}},
         with([](GameConstants& c) { c.appOpenTimeout = 2.5f; })},
        {{{"max_name_size", "12"}, {"download_limit", " 3 "}, {"required_free_buffer", "+4"}},
         with([](GameConstants& c) {
             c.maxNameSize = 12;
             c.downloadLimit = 3;
             c.requiredFreeBuffer = 4;
         })},
        {{{"required_free_space", "7.5"}, {"app_open_timeout", "2,5"}, {"max_name_size", ""}}, defaults},
        {{{"max_name_size", "99999999999"}, {"unknown_key", "5"}}, defaults},
        {{{"required_free_space", "-2"}}, with([](GameConstants& c) { c.requiredFreeSpace = -2; })},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A new object per row, because Apply leaves alone what it cannot parse and values of the
        // row before would show through.
        GameConstants constants;
        constants.Apply(rows[i].constants);
        EXPECT_EQ(constants, rows[i].expected) << "row " << i;
    }
}

TEST(GameConstantsTest, AFloatReadsTheSameUnderACommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the returned pointer.
    const std::string restore = previous ? previous : "C";
    // Both locales write a decimal comma, under which a locale-dependent parse of "0.25" would
    // stop at the point and give 0. Where neither is installed, setlocale changes nothing and the
    // parse runs under the current locale.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    GameConstants constants;
    constants.Apply({{"app_open_timeout", "0.25"}});
    // The locale applies to the whole process, so it is restored before the check and before other
    // tests run.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_FLOAT_EQ(constants.appOpenTimeout, 0.25f);
}

TEST(SaveDataTest, JsonKeepsTheSixMembersAndNoneStaysNull) {
    SaveData save;
    save.nickName = "Ann";
    save.chapterId = "c2";
    save.variables = {{"x", "1"}, {"flag", "yes"}};
    // Empty texts and empty maps are written as null, and reading null gives them back empty. x
    // stays ahead of flag, so variables keep the order of insertion and are not sorted.
    EXPECT_EQ(save.ToJson(), R"({"nickName":"Ann","episodeId":null,"chapterId":"c2","commandId":null,)"
                             R"("variables":{"x":"1","flag":"yes"},"variablesInit":null})");
    const auto back = SaveData::FromJson(save.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nickName, "Ann");
    EXPECT_EQ(back->chapterId, "c2");
    EXPECT_TRUE(back->episodeId.empty());
    EXPECT_EQ(back->variables, save.variables);
    EXPECT_TRUE(back->variablesInit.empty());
}

TEST(SaveDataTest, TextsThatAreNoSaveGiveNoneOrEmptyMembers) {
    // "[1,2]" and "\"text\"" are valid JSON, but a save has to be an object.
    for (const char* text : {"", "not json", "[1,2]", "\"text\"", "{\"nickName\":"}) {
        EXPECT_FALSE(SaveData::FromJson(text)) << text;
    }
    // Members are judged one by one, and so are the entries of a map: b is a number and goes,
    // while a stays.
    const auto odd = SaveData::FromJson(R"({"nickName":5,"variables":{"a":"1","b":2},"variablesInit":[1]})");
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->nickName.empty());
    EXPECT_EQ(odd->variables, (SaveData::Variables{{"a", "1"}}));
    EXPECT_TRUE(odd->variablesInit.empty());
}

TEST(SaveDataTest, CompareIgnoresCaseAndVariables) {
    SaveData a;
    a.nickName = "Ann";
    a.episodeId = "E1";
    a.chapterId = "c1";
    a.variables = {{"x", "1"}};
    SaveData b = a;
    b.nickName = "ANN";
    b.episodeId = "e1";
    b.variables.clear();
    // Equal although the case differs in two members and b has no variables.
    EXPECT_TRUE(a.Compare(&b));
    EXPECT_FALSE(a.Compare(nullptr));
    // A command on one side only is a difference, even though the other is just empty.
    b.commandId = "k";
    EXPECT_FALSE(a.Compare(&b));
}

TEST(SaveDataTest, TheBinaryFormatKeepsEveryMember) {
    SaveData save;
    save.nickName = "Ann";
    save.episodeId = "e1";
    save.chapterId = "c1";
    save.commandId = "k9";
    save.variables = {{"x", "1"}};
    save.variablesInit = {{"x", "0"}};
    const auto bytes = BinarySerializer::Serialize(save);
    ASSERT_TRUE(bytes);
    TypeRegistry registry;
    registry.Add<SaveData>();
    const auto back = BinarySerializer::Deserialize<SaveData>(*bytes, registry);
    ASSERT_TRUE(back);
    // ToJson writes all six members, so comparing the texts compares them all, the order of the
    // variables included.
    EXPECT_EQ(back->ToJson(), save.ToJson());
}

TEST(LegacySaveTest, OlderBodiesGiveTextVariablesInBothMaps) {
    // Numbers pass through a 32-bit float: 1e39 exceeds its maximum of about 3.4e38 and becomes
    // "Infinity", 1e-50 shrinks to "0", and a third is written with seven digits. In the third row
    // only d survives: fvar takes numbers, svar takes texts, and an empty name is dropped while an
    // empty value is kept. A body that is cut short or has another shape adds nothing.
    const std::vector<std::pair<std::string, SaveData::Variables>> rows = {
        {R"({"fvar":{"a":0.5},"svar":{"b":"x"}})", {{"b", "x"}, {"a", "0.5"}}},
        {R"({"fvar":{"big":1e39,"small":-1e39,"tiny":1e-50,"third":0.333333343}})",
         {{"big", "Infinity"}, {"small", "-Infinity"}, {"tiny", "0"}, {"third", "0.3333333"}}},
        {R"({"fvar":{"a":"1","b":null,"":2},"svar":{"c":3,"":"x","d":""}})", {{"d", ""}}},
        {R"({"fvar":[1],"svar":"x"})", {}},
        {"[]", {}},
        {"{\"svar\":", {}},
        {"", {}},
    };
    for (const auto& [body, expected] : rows) {
        SaveData save;
        LegacySave::AddVariables(body, save);
        EXPECT_EQ(save.variables, expected) << body;
        EXPECT_EQ(save.variablesInit, expected) << body;
    }
}

TEST(LegacySaveTest, TheCommandMapGivesTheFirstPositionAtOrAfterTheOldOne) {
    // The keys are out of order, so the nearest one has to be found among all of them: for 7,
    // stopping at the first key that is large enough would give 12 and "c" instead of 8 and "b".
    // Past the last key, as with 13, there is no command.
    Player::OrderedMap<std::int32_t, std::string> map{{12, "c"}, {3, "a"}, {8, "b"}};
    const auto bytes = BinarySerializer::Serialize(map);
    ASSERT_TRUE(bytes);
    const std::vector<std::pair<std::int32_t, std::optional<std::string>>> rows = {
        {2, "a"}, {3, "a"}, {7, "b"}, {8, "b"}, {9, "c"}, {13, std::nullopt}};
    for (const auto& [position, command] : rows)
        EXPECT_EQ(LegacySave::RemappedCommand(*bytes, position), command);
    const std::vector<std::uint8_t> junk{1, 2, 3};
    EXPECT_FALSE(LegacySave::RemappedCommand(junk, 1));
    // Unlike the junk above, these bytes are well formed but hold a text, which has to be refused
    // as well.
    const auto text = BinarySerializer::Serialize(std::string("not a map"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(LegacySave::RemappedCommand(*text, 1));
}

class FakeQueue : public IAnalyticsQueue {
public:
    bool HasData() override { return data; }
    std::string GetPayload() override { return "payload"; }
    void Remove(const std::optional<std::set<std::string>>& ids) override { removed.push_back(ids); }
    void Disable() override { ++disabled; }
    void SetContext(std::int32_t, std::int32_t, std::optional<Metrics>) override {}

    // Stays true throughout the test, so a false from the bridge after Detach cannot have come
    // from the queue.
    bool data = true;
    std::vector<std::optional<std::set<std::string>>> removed;
    int disabled = 0;
};

TEST(ClientAnalyticsBridgeTest, ForwardsToTheQueueUntilDetached) {
    FakeQueue queue;
    ClientAnalyticsBridge bridge(&queue);
    EXPECT_TRUE(bridge.HasPendingAnalytics());
    EXPECT_EQ(bridge.GetAnalyticsPayload(), "payload");
    bridge.AcknowledgeAnalytics({"b", "a", "b"});
    ASSERT_EQ(queue.removed.size(), 1u);
    // The list of ids becomes a set in a single Remove call, so the repeated "b" counts once and
    // order is lost.
    EXPECT_EQ(queue.removed[0], (std::set<std::string>{"a", "b"}));
    bridge.DisableAnalytics();
    EXPECT_EQ(queue.disabled, 1);

    // From here on the bridge answers for itself with false and an empty payload, and drops the
    // other calls: both counts below stay at 1.
    bridge.Detach();
    EXPECT_FALSE(bridge.HasPendingAnalytics());
    EXPECT_EQ(bridge.GetAnalyticsPayload(), "");
    bridge.AcknowledgeAnalytics({"c"});
    bridge.DisableAnalytics();
    EXPECT_EQ(queue.removed.size(), 1u);
    EXPECT_EQ(queue.disabled, 1);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
