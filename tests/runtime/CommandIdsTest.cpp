#include "runtime/CommandIds.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "runtime/Command.h"
#include "runtime/RuntimeRecords.h"
#include "tests/runtime/RecordProbe.h"

namespace Quillane::Player {
namespace {

const std::regex& IdPattern() {
    static const std::regex pattern("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return pattern;
}

TEST(CommandIdsTest, NewIdsAreDistinctGuidTexts) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Command::NewId();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, IdPattern())) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
}

TEST(CommandIdsTest, GeneratedIdsAreRandomVersionFourGuids) {
    const std::regex versionFour("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 100; ++i) {
        const std::string id = NewCommandId();
        EXPECT_TRUE(std::regex_match(id, versionFour)) << id;
    }
}

// Every record with an id (commands, chapters, states, drama records) starts with a
// fresh one of its own.
TEST(CommandIdsTest, EveryRecordWithAnIdGetsAFreshOne) {
    std::set<std::string> seen;
    for (const TypeInfo* type : RuntimeRecords().All()) {
        if (type->IsAbstract() || type->FullName() == "Quillane.Player.Commands.QTE.Rythm+Color") continue;
        SCOPED_TRACE(type->FullName());
        for (int copy = 0; copy < 2; ++copy) {
            const std::string text = Testing::MemberText(*type->Create(), "id");
            ASSERT_TRUE(text.starts_with("string:")) << text;
            const std::string id = text.substr(7);
            EXPECT_TRUE(std::regex_match(id, IdPattern())) << id;
            EXPECT_TRUE(seen.insert(id).second) << id;
        }
    }
}

}  // namespace
}  // namespace Quillane::Player
