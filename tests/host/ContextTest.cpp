/*
 * Checks that a Context holds one slot per type, that ScopedContext makes a fresh one current and
 * puts the former back at its end, and that a Host enters itself into the current context. Release
 * order is observed through objects that log their names on destruction.
 */
#include "host/Context.h"
#include "host/Host.h"
#include "host/ScopedContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Host {
namespace {

struct Registry {
    std::vector<std::string> names;
};

// Writes its name into a shared list when it goes.
struct Farewell {
    Farewell(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    // A copy would log the same name a second time when it went.
    Farewell(const Farewell&) = delete;
    ~Farewell() {
        if (log) log->push_back(name);
    }
    std::vector<std::string>* log;
    std::string name;
};
// Slots are told apart by type, so these subclasses let one context hold several values that log
// alike.
struct OtherFarewell : Farewell {
    using Farewell::Farewell;
};
struct ThirdFarewell : Farewell {
    using Farewell::Farewell;
};

TEST(ContextTest, ScopedContextsStartEmptyAndRestore) {
    ScopedContext outer;
    Context::Current().Get<Registry>().names.push_back("outer");
    {
        ScopedContext inner;
        EXPECT_EQ(&Context::Current(), &inner.Get());
        // Lookups do not fall through to the outer context. Find reports an absent slot as null,
        // whereas Get creates the value on first use.
        EXPECT_EQ(Context::Current().Find<Registry>(), nullptr);
        Context::Current().Get<Registry>().names.push_back("inner");
    }
    EXPECT_EQ(&Context::Current(), &outer.Get());
    EXPECT_EQ(Context::Current().Get<Registry>().names, std::vector<std::string>{"outer"});
}

TEST(ContextTest, SlotsAreReleasedLatestFirst) {
    std::vector<std::string> gone;
    {
        ScopedContext scope;
        Context& context = scope.Get();
        context.Set(std::make_unique<Farewell>(&gone, "first"));
        context.Set(std::make_unique<OtherFarewell>(&gone, "second"));
        context.Set(std::make_unique<ThirdFarewell>(&gone, "third"));
        // Replacing a slot releases the old value at once; the new one counts as latest.
        context.Set(std::make_unique<Farewell>(&gone, "first again"));
        EXPECT_EQ(gone, std::vector<std::string>{"first"});
        context.Clear<OtherFarewell>();
        EXPECT_EQ(context.Find<OtherFarewell>(), nullptr);
    }
    // "first" went on replacement and "second" on Clear. The scope's end then releases the other
    // two, latest set first: "first again" before "third".
    EXPECT_EQ(gone, (std::vector<std::string>{"first", "second", "first again", "third"}));
}

TEST(ContextTest, UnownedSlotsAreNotDeleted) {
    std::vector<std::string> gone;
    Farewell kept(&gone, "kept");
    {
        ScopedContext scope;
        // The context refers to the object without owning it, so the object has to outlive the
        // scope.
        scope.Get().SetUnowned(&kept);
        EXPECT_EQ(scope.Get().Find<Farewell>(), &kept);
    }
    EXPECT_TRUE(gone.empty());
    kept.log = nullptr;
}

TEST(ContextTest, HostIsTheCurrentOneWhileItLives) {
    ScopedContext scope;
    EXPECT_EQ(Host::Current(), nullptr);
    {
        Host first;
        EXPECT_EQ(Host::Current(), &first);
        {
            Host second;
            // A second host neither takes over a filled slot nor, when it goes, empties the slot
            // that belongs to the first.
            EXPECT_EQ(Host::Current(), &first) << "the first host keeps the slot";
        }
        EXPECT_EQ(Host::Current(), &first);
    }
    EXPECT_EQ(Host::Current(), nullptr);
}

}  // namespace
}  // namespace Quillane::Host
