/*
 * Ids given to new commands, chapters and other records are checked for form, for uniqueness and
 * for where they come from. Command::NewId draws from the installed Host::IdSource, and so do the
 * records as they are constructed; a sequential source makes the draws countable. The last test
 * goes through the record registry, so a newly registered type is covered without being named
 * here.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "host/IdSource.h"
#include "host/ScopedContext.h"
#include "host/SequentialIdSource.h"
#include "runtime/Chapter.h"
#include "runtime/Command.h"
#include "runtime/RuntimeRecords.h"
#include "tests/runtime/RecordProbe.h"

namespace Quillane::Player {
namespace {

const std::regex& IdPattern() {
    // Built once and reused, since compiling a regex for each of the thousand ids would be slow.
    // Upper-case hex digits don't match.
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

TEST(CommandIdsTest, NewIdsComeFromTheHostsIdSource) {
    Host::ScopedContext context;
    Host::IdSource::Install(std::make_unique<Host::SequentialIdSource>());
    EXPECT_EQ(Command::NewId(), "00000000-0000-0000-0000-000000000001");
    // The number goes from 1 to 2, so constructing a chapter draws exactly one id from the same
    // source.
    EXPECT_EQ(Chapter().id, "00000000-0000-0000-0000-000000000002");
}

// Every record with an id (commands, chapters, states, drama records) starts with a
// fresh one of its own.
TEST(CommandIdsTest, EveryRecordWithAnIdGetsAFreshOne) {
    std::set<std::string> seen;
    for (const TypeInfo* type : RuntimeRecords().All()) {
        // Apart from the colour class skipped here, each concrete type must have a text member
        // 'id', or the test fails.
        if (type->IsAbstract() || type->FullName() == "Quillane.Player.Commands.QTE.Rythm+Color") continue;
        SCOPED_TRACE(type->FullName());
        // Two copies of each type reveal an id that is made once and then shared as a default.
        for (int copy = 0; copy < 2; ++copy) {
            const std::string text = Testing::MemberText(*type->Create(), "id");
            ASSERT_TRUE(text.starts_with("string:")) << text;
            // Skips the 7 characters of 'string:'.
            const std::string id = text.substr(7);
            EXPECT_TRUE(std::regex_match(id, IdPattern())) << id;
            EXPECT_TRUE(seen.insert(id).second) << id;
        }
    }
}

}  // namespace
}  // namespace Quillane::Player
