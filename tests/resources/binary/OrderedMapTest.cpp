/*
 * Drives a small string-to-int ordered map through setting, adding, removing and clearing at
 * several sizes, then compares whole maps. Order is checked by copying the keys out through
 * iteration and comparing them with a plain vector that the test edits in step with the map.
 */
#include "resources/binary/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// The same behaviour below and above the size at which the index takes over.
TEST(OrderedMapTest, KeepsInsertionOrderThroughSetAddAndRemoveAtEverySize) {
    // Each expectation streams the count, so a failure tells which of the three sizes broke.
    for (const int count : {3, static_cast<int>(Map::kIndexFrom) + 1, 40}) {
        Map map;
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            map.Set("k" + std::to_string(i), i);
            expected.push_back("k" + std::to_string(i));
        }
        // Setting k0 again keeps it in first place, and the += 5 below makes it 105; the refused
        // Add leaves k1 at 1.
        map.Set("k0", 100);
        EXPECT_FALSE(map.Add("k1", 200)) << count;
        map["k0"] += 5;
        EXPECT_EQ(Keys(map), expected) << count;
        EXPECT_EQ(*map.Find(std::string_view("k0")), 105) << count;
        EXPECT_EQ(*map.Find("k1"), 1) << count;

        EXPECT_TRUE(map.Remove("k1")) << count;
        EXPECT_FALSE(map.Remove("k1")) << count;
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(Keys(map), expected) << count;
        // Positions after the removed entry still lead to their own values.
        EXPECT_EQ(*map.Find("k" + std::to_string(count - 1)), count - 1) << count;
        EXPECT_EQ(map.Find("k1"), nullptr) << count;

        // k1 was second before its removal and now comes back last: a removed key does not keep
        // its place.
        EXPECT_TRUE(map.Add("k1", 1)) << count;
        EXPECT_EQ(Keys(map).back(), "k1") << count;
        map.clear();
        EXPECT_FALSE(map.Contains("k0")) << count;
        EXPECT_TRUE(map.Add("k0", 1)) << count;
    }
}

TEST(OrderedMapTest, EqualMapsHaveTheSameEntriesInTheSameOrder) {
    EXPECT_EQ((Map{{"a", 1}, {"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
    EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
    // A key repeated in the list leaves one entry, with the later value.
    EXPECT_EQ((Map{{"a", 1}, {"a", 2}}), (Map{{"a", 2}}));
}

}  // namespace
}  // namespace Quillane::Player
