/*
 * Drives the cache with short scripts of adds, gets and clears, then compares the remaining keys,
 * most recently used first, and their count. A separate test covers what a miss returns.
 */
#include "resources/MruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Keys = std::vector<std::string>;

TEST(MruCacheTest, OperationSequences) {
    // "+k=v" adds, "?k=v" gets and expects v ("?k=" expects none), "!" clears.
    struct Case {
        const char* label;
        int limit;
        std::vector<std::string> steps;
        Keys order;
    };
    // In the first row, a and b fill the limit of 2 and getting a moves it to the front. Adding c
    // then drops b, the least recently used, which leaves c, a. A limit of zero or below means no
    // limit.
    const Case cases[] = {
        {"limit 2: a, b, get a, c drops b", 2, {"+a=1", "+b=2", "?a=1", "+c=3", "?b="}, {"c", "a"}},
        {"adding an existing key replaces and moves it", 3, {"+a=1", "+b=2", "+a=9", "?a=9"}, {"a", "b"}},
        {"limit 0 never drops", 0, {"+a=1", "+b=2", "+c=3", "+d=4", "?a=1"}, {"a", "d", "c", "b"}},
        {"negative limit never drops", -1, {"+a=1", "+b=2", "+c=3"}, {"c", "b", "a"}},
        {"a miss keeps the order", 3, {"+a=1", "+b=2", "?zz="}, {"b", "a"}},
        {"a hit moves to the front", 3, {"+a=1", "+b=2", "+c=3", "?a=1"}, {"a", "c", "b"}},
        {"getting the front changes nothing", 3, {"+a=1", "+b=2", "?b=2"}, {"b", "a"}},
        {"an empty key is ignored", 3, {"+=1", "?="}, {}},
        {"keys are case-sensitive", 3, {"+a=1", "?A="}, {"a"}},
        {"limit 1 keeps the newest", 1, {"+a=1", "+b=2", "?a="}, {"b"}},
        {"clear empties", 2, {"+a=1", "!", "?a=", "+b=2"}, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MruCache<std::shared_ptr<std::string>> cache(c.limit);
        for (const std::string& step : c.steps) {
            SCOPED_TRACE(step);
            // Handled before the parsing below, because this step has no equals sign to find.
            if (step == "!") {
                cache.Clear();
                continue;
            }
            const std::size_t equals = step.find('=');
            // For "+a=1" the sign is at index 2, so the key is the one character after the
            // operator. For "+=1" it is at index 1 and the key is empty.
            const std::string key = step.substr(1, equals - 1);
            const std::string value = step.substr(equals + 1);
            if (step[0] == '+') {
                cache.Add(key, std::make_shared<std::string>(value));
            } else {
                std::shared_ptr<std::string> got = cache.Get(key);
                // A miss gives a null pointer and is compared as an empty text, so no script may
                // add an empty value.
                EXPECT_EQ(got ? *got : "", value);
            }
        }
        EXPECT_EQ(cache.Keys(), c.order);
        EXPECT_EQ(cache.Count(), static_cast<int>(c.order.size()));
    }
}

TEST(MruCacheTest, MissesGiveTheDefaultValue) {
    MruCache<int> numbers(4);
    // For a plain int the miss gives 0, so callers cannot tell it from a stored 0.
    EXPECT_EQ(numbers.Get("absent"), 0);
    numbers.Add("n", 5);
    EXPECT_EQ(numbers.Get("n"), 5);
}

}  // namespace
}  // namespace Quillane::Player
