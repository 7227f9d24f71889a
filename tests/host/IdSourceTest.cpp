/*
 * Checks the two id generators, random and counting, and how the current one is looked up. Install
 * puts a source into the innermost ScopedContext, and IdSource::Current reads it from there.
 */
#include "host/IdSource.h"
#include "host/RandomIdSource.h"
#include "host/ScopedContext.h"
#include "host/SequentialIdSource.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

TEST(IdSourceTest, RandomIdsAreVersionFourGuidsAndDistinct) {
    // The 4 that opens the third group is the version, and 8, 9, a or b at the start of the fourth
    // is the variant.
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    RandomIdSource source;
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = source.NewId();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, guid)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a full count means that no id came twice.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(IdSourceTest, TwoRandomSourcesDoNotRepeatEachOther) {
    RandomIdSource a, b;
    EXPECT_NE(a.NewId(), b.NewId());
}

TEST(IdSourceTest, SequentialIdsCountUp) {
    struct Case {
        std::uint64_t first;
        std::vector<std::string> ids;
    };
    // The counter fills the last 16 hex digits, across the dash. After the largest 64-bit value it
    // wraps round to zero.
    const std::vector<Case> cases = {
        {1, {"00000000-0000-0000-0000-000000000001", "00000000-0000-0000-0000-000000000002"}},
        {9, {"00000000-0000-0000-0000-000000000009", "00000000-0000-0000-0000-00000000000a"}},
        {0xfedcba9876543210,
         {"00000000-0000-0000-fedc-ba9876543210", "00000000-0000-0000-fedc-ba9876543211"}},
        {0xffffffffffffffff,
         {"00000000-0000-0000-ffff-ffffffffffff", "00000000-0000-0000-0000-000000000000"}},
    };
    for (const Case& c : cases) {
        SequentialIdSource source(c.first);
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < c.ids.size(); ++i) ids.push_back(source.NewId());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(IdSourceTest, CurrentSourceLivesInTheContext) {
    ScopedContext outer;
    IdSource::Install(std::make_unique<SequentialIdSource>());
    EXPECT_EQ(IdSource::Current().NewId(), "00000000-0000-0000-0000-000000000001");
    {
        ScopedContext inner;
        EXPECT_NE(dynamic_cast<RandomIdSource*>(&IdSource::Current()), nullptr) << "random until replaced";
    }
    // The inner context had a source of its own, so the outer one carries on at 2 instead of
    // starting over.
    EXPECT_EQ(IdSource::Current().NewId(), "00000000-0000-0000-0000-000000000002");
}

}  // namespace
}  // namespace Quillane::Host
