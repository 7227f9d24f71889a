/*
 * Runs ResourceSet against small fake resource kinds that record their loads and releases in one
 * shared journal and can hold back, repeat or fail their completion. A test fills a set with Add,
 * calls Load, lets held completions run through RunPending where it needs them, and then compares
 * fetched values, completion counts and the journal. The journal and the pending list are
 * process-wide, so the fixture empties them before a test starts. Later tests hand resources from
 * one set to another and check that shared files load once and that releases come in the expected
 * order.
 */
#include "resources/ResourceSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Log.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Player {
namespace {

using Text = std::shared_ptr<std::string>;
using Names = std::vector<std::string>;

// What the fake kinds did, in order: "load a|b", "release a|b".
std::vector<std::string>& Journal() {
    // A function-local static, created on first use and shared by all fakes. It outlives a single
    // test, which is why SetUp has to clear it.
    static std::vector<std::string> journal;
    return journal;
}

// Completions held back by LaterText until the test lets them run.
std::vector<Resource::Completion>& Pending() {
    static std::vector<Resource::Completion> pending;
    return pending;
}

// The separator goes in front of each name but the first, so {"a", "b"} gives "a|b", {"", ""}
// gives "|" and an empty list gives an empty text.
std::string Describe(const Names& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? "|" : "") + names[i];
    return text;
}

// Loads at once: its value is the names it was given.
class SyncText : public TypedResource<Text> {
public:
    void Load(const Names& names, Completion onComplete) override {
        // Kept in the handle so that Release can journal the same text as the load did.
        names_ = Describe(names);
        Journal().push_back("load " + names_);
        Value = std::make_shared<std::string>(names_);
        onComplete();
    }
    void Release() override {
        // Journalled on each call, even when there is no value left, so a handle released twice
        // shows up as two lines.
        Journal().push_back("release " + names_);
        Value.reset();
    }

private:
    std::string names_;
};

// A second sound-clip-like kind sharing SyncText's result type.
class DerivedText : public SyncText {};

// Completes only when the test runs the pending completions.
class LaterText : public TypedResource<Text> {
public:
    void Load(const Names& names, Completion onComplete) override {
        names_ = Describe(names);
        Journal().push_back("load " + names_);
        // The closure holds a bare pointer to this handle, so it may run only while the handle is
        // alive. Tests that destroy the set first must drop the closure instead.
        Pending().push_back([this, onComplete] {
            Value = std::make_shared<std::string>(names_);
            onComplete();
        });
    }
    void Release() override { Journal().push_back("release " + names_); }

private:
    std::string names_;
};

// Its result type differs from Text, which lets tests ask for a key under the wrong type. It
// writes nothing to the journal, so its loads have to be checked in other ways.
class Number : public TypedResource<std::shared_ptr<int>> {
public:
    void Load(const Names&, Completion onComplete) override {
        Value = std::make_shared<int>(7);
        onComplete();
    }
    void Release() override { Value.reset(); }
};

class Throwing : public TypedResource<Text> {
public:
    // Raises before the completion is called, so a set holding this kind hears nothing from it and
    // has to count the load as finished by itself.
    void Load(const Names&, Completion) override { throw std::runtime_error("broken file"); }
    void Release() override {}
};

// Completes twice, which a buggy kind might do.
class Twice : public TypedResource<Text> {
public:
    void Load(const Names&, Completion onComplete) override {
        Value = std::make_shared<std::string>("twice");
        // The first call finishes the handle, and the second must not be taken for the completion
        // of another handle in the same set.
        onComplete();
        onComplete();
    }
    void Release() override {}
};

// Gives each test empty shared lists and collects log messages in a member. The log sink points
// into the fixture, so it must be removed before the fixture goes away.
class ResourceSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Pending().clear();
        // The level is ignored, so a message of any severity counts towards the size of logged.
        Host::Log::SetSink(
            [this](Host::LogLevel, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override {
        Host::Log::SetSink({});
        // Drops the provider that a test may have installed, so the next one does not start with
        // it.
        ResProviders::Reset();
        Pending().clear();
    }
    static void RunPending() {
        // The list is moved to a local first, because a completion may start a load that appends
        // to Pending, and that would invalidate a loop running over it.
        std::vector<Resource::Completion> pending = std::move(Pending());
        // A moved-from vector has no guaranteed content, so it is cleared to make a second
        // RunPending start from an empty list.
        Pending().clear();
        for (auto& completion : pending) completion();
    }
    static std::string ValueOf(ResourceSet& set, const Names& names) {
        Text text = set.Get<Text>(names);
        return text ? *text : "<none>";
    }

    std::vector<std::string> logged;
};

TEST_F(ResourceSetTest, RequestKeysJoinNamesWithAtWithoutEscaping) {
    struct Case {
        const char* label;
        std::function<void(ResourceSet&)> add;
        Names get;
        const char* expected;
    };
    // Each case adds under one spelling and fetches under another. The expected text uses "|" from
    // Describe, so it shows which names reached the loader, while the "@" in a fetch belongs to
    // the key.
    const Case cases[] = {
        {"names",
         [](ResourceSet& s) {
             s.Add<SyncText>(Names{"a", "b"});
         },
         {"a", "b"},
         "a|b"},
        {"name then names", [](ResourceSet& s) { s.Add<SyncText>("a", Names{"b"}); }, {"a", "b"}, "a|b"},
        {"joined text meets the names",
         [](ResourceSet& s) {
             // Two names and the single name "a@b" lead to the same key. The value is still "a|b",
             // since the loader was given the names separately.
             s.Add<SyncText>(Names{"a", "b"});
         },
         {"a@b"},
         "a|b"},
        {"name with no names", [](ResourceSet& s) { s.Add<SyncText>("a", Names{}); }, {"a"}, "a"},
        {"two empty names",
         [](ResourceSet& s) {
             // Two empty names join to "@", which is not an empty key, so this entry is kept,
             // unlike the single empty name in EmptyKeysAreIgnored.
             s.Add<SyncText>(Names{"", ""});
         },
         {"@"},
         "|"},
        {"empty name in front", [](ResourceSet& s) { s.Add<SyncText>("", Names{"b"}); }, {"@b"}, "|b"},
        {"case matters", [](ResourceSet& s) { s.Add<SyncText>(Names{"A"}); }, {"a"}, "<none>"},
        {"no path normalising", [](ResourceSet& s) { s.Add<SyncText>(Names{"x/./y"}); }, {"x/y"}, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResourceSet set;
        c.add(set);
        set.Load([] {});
        EXPECT_EQ(ValueOf(set, c.get), c.expected);
    }
    ResourceSet set;
    set.Add<SyncText>(Names{"a", "b"});
    set.Load([] {});
    // Compares the pointers, not the texts: both spellings must return the same loaded object.
    EXPECT_EQ(set.Get<Text>("a", Names{"b"}), set.Get<Text>(Names{"a", "b"}));
}

TEST_F(ResourceSetTest, EmptyKeysAreIgnored) {
    ResourceSet set;
    // No names, one empty name, and an empty name with no further names all end in an empty key,
    // so the count stays at zero.
    set.Add<SyncText>(Names{});
    set.Add<SyncText>(Names{""});
    set.Add<SyncText>("", Names{});
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.Get<Text>(Names{}), nullptr);
    EXPECT_EQ(set.Get<Text>("", Names{}), nullptr);
}

TEST_F(ResourceSetTest, FirstRegistrationWinsWhateverItsClass) {
    ResourceSet set;
    // The key alone decides about duplicates. The later Add for "clip" names another class and is
    // still dropped, so the journal has one "load clip".
    set.Add<DerivedText>(Names{"clip"});
    set.Add<SyncText>(Names{"clip"});
    set.Add<SyncText>(Names{"pic"});
    set.Add<Number>(Names{"pic"});
    set.Load([] {});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load clip", "load pic"}));
    // Both text kinds share a result type, so the derived handle serves a text Get.
    EXPECT_EQ(ValueOf(set, {"clip"}), "clip");
    // Number leaves no journal line, so this is what proves that "pic" stayed a text: asking for
    // an int raises. A key that was not added gives null for the same type instead.
    EXPECT_THROW(set.Get<std::shared_ptr<int>>(Names{"pic"}), ResourceTypeError);
    EXPECT_EQ(set.Get<std::shared_ptr<int>>(Names{"missing"}), nullptr);
}

TEST_F(ResourceSetTest, WhileLoadingAddIsIgnoredAndGetGivesNone) {
    ResourceSet set;
    set.Add<SyncText>(Names{"now"});
    // This one stays open until RunPending, which keeps the whole set in the loading state after
    // "now" has finished.
    set.Add<LaterText>(Names{"later"});
    int completions = 0;
    set.Load([&] { ++completions; });
    EXPECT_TRUE(set.IsLoading());
    // Ignored rather than queued: the key is still unknown right after the call.
    set.Add<SyncText>(Names{"added late"});
    EXPECT_FALSE(set.Contains("added late"));
    EXPECT_EQ(ValueOf(set, {"now"}), "<none>");  // finished, but the set still loads

    RunPending();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(set.IsLoading());
    EXPECT_EQ(ValueOf(set, {"now"}), "now");
    EXPECT_EQ(ValueOf(set, {"later"}), "later");
}

TEST_F(ResourceSetTest, CompletesExactlyOnce) {
    struct Case {
        const char* label;
        std::function<void(ResourceSet&)> fill;
        // Tells whether the callback has to run before Load returns. If not, it must wait for
        // RunPending.
        bool completesInsideLoad;
    };
    const Case cases[] = {
        {"empty set", [](ResourceSet&) {}, true},
        {"synchronous",
         [](ResourceSet& s) {
             s.Add<SyncText>(Names{"a"});
             s.Add<SyncText>(Names{"b"});
         },
         true},
        {"later",
         [](ResourceSet& s) {
             s.Add<LaterText>(Names{"a"});
             s.Add<LaterText>(Names{"b"});
         },
         false},
        {"mixed",
         [](ResourceSet& s) {
             s.Add<LaterText>(Names{"a"});
             s.Add<SyncText>(Names{"b"});
         },
         false},
        {"a kind that completes twice",
         [](ResourceSet& s) {
             // The pair is chosen so that a plain counter would fail: two calls from "a" equal the
             // two handles in the set, and the set would complete while "b" is still pending.
             s.Add<Twice>(Names{"a"});
             s.Add<LaterText>(Names{"b"});
         },
         false},
        {"a loader that raises",
         [](ResourceSet& s) {
             // The failing kind comes first, so the case also shows that the loads after it still
             // start.
             s.Add<Throwing>(Names{"a"});
             s.Add<SyncText>(Names{"b"});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResourceSet set;
        c.fill(set);
        int completions = 0;
        // Starts as true so that the check below also fails when the callback does not run. The
        // set must have left the loading state before it calls back, which allows the callback to
        // use it.
        bool loadingSeenInCallback = true;
        set.Load([&] {
            ++completions;
            loadingSeenInCallback = set.IsLoading();
        });
        EXPECT_EQ(completions, c.completesInsideLoad ? 1 : 0);
        RunPending();
        // The first run emptied the list, so this one would only find completions queued in the
        // meantime. The count must stay at one.
        RunPending();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(loadingSeenInCallback);
        EXPECT_FALSE(set.IsLoading());
    }
}

TEST_F(ResourceSetTest, LaterCompletionsInAnyOrderCompleteOnce) {
    ResourceSet set;
    for (const char* name : {"a", "b", "c"}) set.Add<LaterText>(Names{name});
    int completions = 0;
    set.Load([&] { ++completions; });
    ASSERT_EQ(Pending().size(), 3u);
    // Called in place and not removed, so the same completion can be called again below.
    Pending()[2]();
    Pending()[0]();
    EXPECT_EQ(completions, 0);
    // Three calls have been made by now, but only "c" and "a" are finished. Counting calls instead
    // of handles would complete the set here with "b" still open.
    Pending()[0]();  // a repeat does not count
    EXPECT_EQ(completions, 0);
    Pending()[1]();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ValueOf(set, {"b"}), "b");
}

TEST_F(ResourceSetTest, ALoaderThatRaisesCountsAsAFailedLoad) {
    ResourceSet set;
    set.Add<Throwing>(Names{"bad"});
    set.Add<LaterText>(Names{"good"});
    int completions = 0;
    set.Load([&] { ++completions; });
    RunPending();
    EXPECT_EQ(completions, 1);
    // The failed entry gives no value, and it does not stop the set from completing or "good" from
    // being fetched.
    EXPECT_EQ(ValueOf(set, {"bad"}), "<none>");
    EXPECT_EQ(ValueOf(set, {"good"}), "good");
    // The exception is swallowed by the set but leaves exactly one message, which carries its
    // text.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken file"), std::string::npos);
}

TEST_F(ResourceSetTest, OnCompleteMayDestroyTheSet) {
    auto set = std::make_unique<ResourceSet>();
    set->Add<SyncText>(Names{"a"});
    set->Add<SyncText>(Names{"b"});
    int completions = 0;
    // The callback destroys the set whose Load is still on the call stack, so Load must not touch
    // the set's members once it has called back.
    set->Load([&] {
        ++completions;
        set->ReleaseAll();
        set.reset();
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(set, nullptr);
    // Each handle is released once and in the order of adding. Destroying the set after ReleaseAll
    // adds no further lines.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load a", "load b", "release a", "release b"}));
}

TEST_F(ResourceSetTest, CompletionsAfterTheSetIsGoneAreDropped) {
    int completions = 0;
    {
        ResourceSet set;
        set.Add<LaterText>(Names{"a"});
        set.Load([&] { ++completions; });
    }
    // These closures point to handles that no longer exist, so they are discarded without being
    // run.
    Pending().clear();  // the handles went with the set; nothing may reach it now
    EXPECT_EQ(completions, 0);

    // A kind that outlives its set (held by a request) still completes harmlessly.
    Resource::Completion escaped;
    {
        class Holding : public TypedResource<Text> {
        public:
            explicit Holding() = default;
            void Load(const Names&, Completion onComplete) override {
                // Stores the completion itself, without a closure around the handle. It can
                // therefore be called after the handle has gone, which LaterText does not allow.
                Pending().push_back(std::move(onComplete));
            }
            void Release() override {}
        };
        ResourceSet set;
        set.Add<Holding>(Names{"a"});
        set.Load([&] { ++completions; });
        // A copy taken while the set still exists. It is called after the closing brace, when only
        // the completion is left, and must not reach the callback.
        escaped = Pending().front();
    }
    escaped();
    EXPECT_EQ(completions, 0);
}

TEST_F(ResourceSetTest, ASecondLoadWhileLoadingCompletesWithTheFirst) {
    ResourceSet set;
    set.Add<LaterText>(Names{"a"});
    std::vector<int> order;
    set.Load([&] { order.push_back(1); });
    set.Load([&] { order.push_back(2); });
    // The second Load only adds its callback. The handle is not started again, so one completion
    // is pending, and it serves both callbacks in the order of the calls.
    EXPECT_EQ(Pending().size(), 1u);
    RunPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ResourceSetTest, RetentionWindowsFollowFetches) {
    struct Case {
        const char* label;
        int limit;
        Names fetches;
        Names retained;
    };
    // The window holds the most recently fetched distinct keys. With a limit of 3, fetching a, b,
    // c, d leaves d, c, b, and a has dropped out. Repeats take no extra place, so a, a, a, b fits
    // a limit of 2.
    const Case cases[] = {
        {"window 3, four keys: the oldest drops", 3, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {"fetching b again puts it first: b, d, c, then e drops c",
         3,
         {"a", "b", "c", "d", "b", "e"},
         {"b", "d", "e"}},
        {"repeats of the first key change nothing", 2, {"a", "a", "a", "b"}, {"a", "b"}},
        {"window below 1 keeps every fetched key", 0, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        {"negative window keeps every fetched key", -4, {"a", "e"}, {"a", "e"}},
        {"only fetched keys are retained", 5, {"c"}, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResourceSet set;
        set.SetLimit<SyncText>(c.limit);
        for (const char* name : {"a", "b", "c", "d", "e"}) set.Add<SyncText>(Names{name});
        set.Load([] {});
        // The result is not needed. The fetch itself moves the key to the front of the window.
        for (const std::string& key : c.fetches) set.Get<Text>(Names{key});
        Names retained;
        // Collected in the order a to e, not in fetch order, so the expected lists are
        // alphabetical.
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            if (set.IsRetained(name)) retained.push_back(name);
        }
        EXPECT_EQ(retained, c.retained);
    }
}

TEST_F(ResourceSetTest, WindowsApplyToTheExactClassOnly) {
    ResourceSet set;
    set.SetLimit<SyncText>(3);
    set.Add<SyncText>(Names{"audio"});
    // DerivedText inherits from SyncText and shares its result type, yet the window declared for
    // SyncText must not cover it.
    set.Add<DerivedText>(Names{"streamed"});
    set.Add<Number>(Names{"number"});
    set.Load([] {});
    set.Get<Text>(Names{"audio"});
    set.Get<Text>(Names{"streamed"});
    set.Get<std::shared_ptr<int>>(Names{"number"});
    EXPECT_TRUE(set.IsRetained("audio"));
    EXPECT_FALSE(set.IsRetained("streamed"));
    EXPECT_FALSE(set.IsRetained("number"));
}

TEST_F(ResourceSetTest, ANewLimitKeepsTheOrderHistory) {
    ResourceSet set;
    set.SetLimit<SyncText>(3);
    for (const char* name : {"a", "b", "c"}) set.Add<SyncText>(Names{name});
    set.Load([] {});
    for (const char* name : {"a", "b", "c"}) set.Get<Text>(Names{name});
    // The three keys are already ordered c, b, a. With the window cut to 1, the next fetch of "c"
    // keeps it in front and leaves no room for the other two.
    set.SetLimit<SyncText>(1);
    set.Get<Text>(Names{"c"});
    EXPECT_TRUE(set.IsRetained("c"));
    EXPECT_FALSE(set.IsRetained("b"));
    EXPECT_FALSE(set.IsRetained("a"));
}

TEST_F(ResourceSetTest, SetLimitDoesNothingWithCachingOff) {
    // The switch is static and applies to all sets, so it must be turned on again or the tests
    // that follow would run without windows.
    ResourceSet::SetCachingEnabled(false);
    ResourceSet set;
    set.SetLimit<SyncText>(3);
    set.Add<SyncText>(Names{"a"});
    set.Load([] {});
    set.Get<Text>(Names{"a"});
    ResourceSet::SetCachingEnabled(true);
    EXPECT_FALSE(set.IsRetained("a"));
}

TEST_F(ResourceSetTest, TakeOverLoadsASharedFileOnceAndLeavesTheRestBehind) {
    ResourceSet first;
    first.Add<SyncText>(Names{"a"});
    first.Add<SyncText>(Names{"shared"});
    first.Load([] {});
    // Held to compare the pointer later, which tells a handed-over resource from one loaded again
    // with equal text.
    const Text shared = first.Get<Text>(Names{"shared"});

    ResourceSet second;
    second.Add<SyncText>(Names{"shared"});
    second.Add<SyncText>(Names{"c"});
    // Must come after the Adds and before Load: the keys already added decide what is taken from
    // the first set, and Load then starts only what is left.
    second.TakeOver(&first, true);
    int completions = 0;
    second.Load([&] { ++completions; });
    first.ReleaseAll();

    EXPECT_EQ(completions, 1);
    // "shared" is loaded once and is absent from the first set's releases, because the handle now
    // belongs to the second set.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load a", "load shared", "load c", "release a"}));
    EXPECT_EQ(second.Get<Text>(Names{"shared"}), shared);
    EXPECT_EQ(first.Count(), 0u);

    second.ReleaseAll();
    EXPECT_EQ(Journal().back(), "release c");
    // The handle taken over is released in its place by the second set's order of adding, so
    // "shared" comes before "c".
    EXPECT_EQ(Journal()[Journal().size() - 2], "release shared");
}

TEST_F(ResourceSetTest, ASetWhollyTakenOverCompletesInsideLoad) {
    ResourceSet first;
    first.Add<LaterText>(Names{"a"});
    first.Load([] {});
    // Finishes the first set, so that the handle taken over already has its value.
    RunPending();

    ResourceSet second;
    second.Add<LaterText>(Names{"a"});
    second.TakeOver(&first, true);
    int completions = 0;
    second.Load([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // Nothing was started again, so Load had nothing to wait for and called back at once.
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(ValueOf(second, {"a"}), "a");
}

TEST_F(ResourceSetTest, RetainedHandlesAndWindowsCarryOverWithKeepRetained) {
    struct Case {
        const char* label;
        bool keepRetained;
        bool carried;
    };
    for (const Case& c : {Case{"kept", true, true}, Case{"not kept", false, false}}) {
        SCOPED_TRACE(c.label);
        // The check on the third journal line below counts from the start of the round, so the
        // lines of the previous round have to go.
        Journal().clear();
        ResourceSet first;
        first.SetLimit<SyncText>(2);
        first.Add<SyncText>(Names{"pic"});
        // Loaded but not fetched, so no window retains it and it stays behind in both cases.
        first.Add<SyncText>(Names{"unused"});
        first.Load([] {});
        first.Get<Text>(Names{"pic"});

        ResourceSet second;
        second.SetLimit<SyncText>(5);
        second.TakeOver(&first, c.keepRetained);
        second.Load([] {});
        first.ReleaseAll();

        EXPECT_EQ(second.Contains("pic"), c.carried);
        EXPECT_EQ(second.IsRetained("pic"), c.carried);
        const std::string released = c.carried ? "release unused" : "release pic";
        EXPECT_EQ(Journal()[2], released);
        second.ReleaseAll();
    }
}

TEST_F(ResourceSetTest, TheFirstDeclaredWindowsRuleTheChain) {
    // The window the second set declares for Number is replaced by the first set's windows.
    ResourceSet first;
    first.SetLimit<SyncText>(1);
    first.Add<SyncText>(Names{"pic"});
    first.Load([] {});
    first.Get<Text>(Names{"pic"});

    ResourceSet second;
    second.SetLimit<Number>(3);
    second.Add<Number>(Names{"n"});
    second.Add<SyncText>(Names{"pic2"});
    // Brings along "pic" with its SyncText window of 1, and drops the Number window declared
    // above.
    second.TakeOver(&first, true);
    second.Load([] {});
    second.Get<std::shared_ptr<int>>(Names{"n"});
    second.Get<Text>(Names{"pic2"});
    // Fetched like "pic2", but no window for Number is left, so it is not retained.
    EXPECT_FALSE(second.IsRetained("n"));
    EXPECT_TRUE(second.IsRetained("pic2"));
    EXPECT_FALSE(second.IsRetained("pic"));  // the window of 1 moved on

    // A previous set without windows leaves this set's own.
    ResourceSet third;
    third.SetLimit<Number>(3);
    third.Add<Number>(Names{"n"});
    ResourceSet plain;
    plain.Add<SyncText>(Names{"x"});
    plain.Load([] {});
    third.TakeOver(&plain, true);
    third.Load([] {});
    third.Get<std::shared_ptr<int>>(Names{"n"});
    EXPECT_TRUE(third.IsRetained("n"));
}

TEST_F(ResourceSetTest, TakeOverFromNothingChangesNothing) {
    ResourceSet set;
    set.Add<SyncText>(Names{"a"});
    set.TakeOver(nullptr, true);
    // Taking over from itself must not empty the set or duplicate its entry.
    set.TakeOver(&set, true);
    EXPECT_EQ(set.Count(), 1u);
}

TEST_F(ResourceSetTest, ReleaseAllReleasesEachHandleOnceInOrderAndTheSetRefills) {
    ResourceSet set;
    set.SetLimit<SyncText>(2);
    for (const char* name : {"c", "a", "b"}) set.Add<SyncText>(Names{name});
    set.Load([] {});
    // "a" is now both held by the set and retained by a window, and must still be released a
    // single time.
    set.Get<Text>(Names{"a"});
    set.ReleaseAll();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load c", "load a", "load b", "release c", "release a",
                                                   "release b"}));
    EXPECT_EQ(set.Count(), 0u);
    set.ReleaseAll();
    // Three loads and three releases make six lines. The second ReleaseAll finds nothing left to
    // release.
    EXPECT_EQ(Journal().size(), 6u);

    set.Add<SyncText>(Names{"d"});
    set.Load([] {});
    set.Get<Text>(Names{"d"});
    EXPECT_FALSE(set.IsRetained("d"));  // the windows went with the release
    EXPECT_EQ(ValueOf(set, {"d"}), "d");
}

// The engine's use across states: take over while the provider is unchanged, release
// everything at once when it changed, even for a new provider at a reused address.
TEST_F(ResourceSetTest, AProviderChangeReleasesTheOldSetBeforeTheNewLoads) {
    // SyncText reads no files, so this provider serves purely as an identity to compare. Two
    // instances stand for two different providers.
    class NoFiles : public ResProvider {
    public:
        void LoadDataImplementation(const std::string&, BytesCallback onLoaded) override {
            onLoaded(std::nullopt);
        }
    };
    std::unique_ptr<ResourceSet> current;
    // A weak pointer does not keep the old provider alive, and it expires with it. A new provider
    // at the same address is therefore not mistaken for the old one, as it could be with a raw
    // pointer.
    std::weak_ptr<ResProvider> remembered;
    auto prepare = [&](const Names& files) {
        auto next = std::make_unique<ResourceSet>();
        for (const std::string& file : files) next->Add<SyncText>(Names{file});
        std::unique_ptr<ResourceSet> previous;
        const std::shared_ptr<ResProvider> provider = ResProviders::Current();
        // On the first call nothing is remembered, and an empty weak pointer counts as expired, so
        // the release branch runs with no current set.
        if (!remembered.expired() && remembered.lock() == provider) {
            previous = std::move(current);
            if (previous) next->TakeOver(previous.get(), true);
        } else {
            remembered = provider;
            // With another provider the old set is released before the new one loads, so a file
            // needed by both is loaded again.
            if (current) current->ReleaseAll();
            current.reset();
        }
        Journal().push_back("-- load");
        next->Load([] {});
        current = std::move(next);
        // Released after the new set has loaded. What was taken over is no longer in the previous
        // set, so only the rest goes.
        if (previous) previous->ReleaseAll();
    };

    ResProviders::SetCurrent(std::make_shared<NoFiles>());
    prepare({"a", "b"});
    prepare({"b", "c"});
    ResProviders::SetCurrent(std::make_shared<NoFiles>());
    prepare({"c"});
    // The second round takes "b", loads "c" and then releases "a". The third has a new provider,
    // so "b" and "c" are released before the marker and "c" is loaded anew.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"-- load", "load a", "load b", "-- load", "load c", "release a",
                                        "release b", "release c", "-- load", "load c"}));
    current->ReleaseAll();
}

}  // namespace
}  // namespace Quillane::Player
