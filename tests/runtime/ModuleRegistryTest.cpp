/*
 * Checks which modules the registry lists and in what order. The first tests register bare modules
 * by hand inside a scoped context and read the list back by name. The later ones run under the
 * engine fixture, where probes join and leave as their host objects are enabled, disabled or
 * destroyed, and compare the list by pointer. Both kinds go through the registry that is current
 * at that moment, so the context or fixture has to exist before any module is registered.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "host/ScopedContext.h"
#include "runtime/Engine.h"
#include "runtime/ModuleRegistry.h"
#include "tests/support/EngineFixture.h"

namespace Quillane::Player {
namespace {

class Named : public Module {
public:
    explicit Named(std::string name) : name(std::move(name)) {}
    bool Apply(Timeline&, const std::shared_ptr<Command>&, IResourceGetter&) override { return false; }
    std::string name;
};
// Each Tag makes a distinct class, so two Kind<1> objects compete for one place in the registry
// while a Kind<2> stands beside them.
template <int Tag>
class Kind : public Named {
public:
    using Named::Named;
};
// Derives from Kind<1> but has a typeid of its own, which shows that the registry compares exact
// classes and not base classes.
class KindOneSub final : public Kind<1> {
public:
    using Kind<1>::Kind;
};

// The unchecked cast holds only while each listed module is a Named, so the fixture tests, which
// list probes, compare pointers instead.
std::vector<std::string> Names(const ModuleRegistry& registry) {
    std::vector<std::string> names;
    for (Module* module : registry.Modules()) names.push_back(static_cast<Named*>(module)->name);
    return names;
}

TEST(ModuleRegistryTest, OrderFollowsClassOrderAndReplace) {
    struct Step {
        std::string module;  // a1 and a2 are of one class, b, c of others, s a subclass of a's
        int order;
        bool replace;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // Steps run from left to right. In the second case b goes in front of a1, then c with the same
    // order goes in front of b, giving c, b, a1. Order 0 appends at the back instead.
    const std::vector<Case> cases = {
        {"registration order", {{"a1", 0, false}, {"b", 0, false}, {"c", 0, false}}, {"a1", "b", "c"}},
        {"negative orders to the front, latest first",
         {{"a1", 0, false}, {"b", -100, false}, {"c", -100, false}},
         {"c", "b", "a1"}},
        {"same class without replace keeps the first",
         {{"a1", 0, false}, {"b", 0, false}, {"a2", 0, false}},
         {"a1", "b"}},
        {"replace puts the new one at the back by its own order",
         {{"a1", 0, false}, {"b", 0, false}, {"a2", 0, true}},
         {"b", "a2"}},
        {"replace with a negative order goes to the front",
         {{"b", 0, false}, {"a1", 0, false}, {"a2", -1, true}},
         {"a2", "b"}},
        {"a front module replaced with order 0 goes to the back",
         {{"a1", -100, false}, {"b", 0, false}, {"a2", 0, true}},
         {"b", "a2"}},
        {"a subclass is another class", {{"a1", 0, false}, {"s", 0, false}}, {"a1", "s"}},
        {"the same module twice is listed once", {{"b", 0, false}, {"b", -5, false}}, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that no module of the previous case is still listed.
        // Declared before the modules, it is also destroyed after them.
        Host::ScopedContext context;
        Kind<1> a1("a1"), a2("a2");
        Kind<2> b("b");
        Kind<3> cc("c");
        KindOneSub s("s");
        const std::map<std::string, Named*> modules = {
            {"a1", &a1}, {"a2", &a2}, {"b", &b}, {"c", &cc}, {"s", &s}};
        ModuleRegistry& registry = ModuleRegistry::Current();
        for (const Step& step : c.steps) {
            Named* module = modules.at(step.module);
            // Named is polymorphic, so typeid of the dereferenced pointer gives the class of the
            // actual object: s registers as KindOneSub, not as Named.
            registry.Register(*module, typeid(*module), step.replace, step.order);
        }
        EXPECT_EQ(Names(registry), c.expected);
    }
}

TEST(ModuleRegistryTest, UnregisterRemovesTheFirstOccurrenceAndIgnoresAbsentOnes) {
    Host::ScopedContext context;
    Kind<1> a("a");
    Kind<2> b("b");
    ModuleRegistry& registry = ModuleRegistry::Current();
    registry.Register(a, typeid(a), false, 0);
    // b is not listed yet, so this must neither touch a nor keep b from registering on the next
    // line.
    registry.Unregister(b);
    registry.Register(b, typeid(b), false, 0);
    registry.Unregister(a);
    EXPECT_EQ(Names(registry), std::vector<std::string>{"b"});
}

TEST(ModuleRegistryTest, AnOwnedModuleLivesWhileListedAndGoesWhenReplaced) {
    Host::ScopedContext context;
    auto first = std::make_shared<Kind<1>>("first");
    std::weak_ptr<Kind<1>> watch = first;
    // The move gives away the test's only strong reference, so from here on watch shows whether
    // the registration alone keeps the module alive.
    Engine::RegisterModule(std::move(first), false, 0);
    EXPECT_FALSE(watch.expired());
    // Same class with replace set, so the first module is dropped. The weak pointer expires at
    // once only if nothing else still holds it.
    Engine::RegisterModule(std::make_shared<Kind<1>>("second"), true, 0);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Names(ModuleRegistry::Current()), std::vector<std::string>{"second"});
}

using Testing::ProbeA;
using Testing::ProbeB;
using Testing::ProbeC;

class RegistryWithEngineTest : public Testing::EngineFixture {};

TEST_F(RegistryWithEngineTest, ComponentsJoinWhenEnabledAndLeaveWhenDisabled) {
    ProbeA& a = AddProbe<ProbeA>("A");
    ProbeB& b = AddProbe<ProbeB>("B", -100);
    ModuleRegistry& registry = ModuleRegistry::Current();
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&b, &a}));
    a.Object().SetActive(false);
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&b}));
    // Joining again places a by its order once more: 0 puts it behind b, whose -100 keeps it in
    // front.
    a.Object().SetActive(true);
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&b, &a}));
}

// Switching the engine off tells every module (which hides its object), yet the list stays
// as it was; while off, nothing joins or leaves; on again, the same modules are back.
TEST_F(RegistryWithEngineTest, SwitchingTheEngineOffFreezesTheRegistry) {
    ProbeA& a = AddProbe<ProbeA>("A");
    ProbeB& b = AddProbe<ProbeB>("B");
    ModuleRegistry& registry = ModuleRegistry::Current();

    Engine::SetActive(false);
    EXPECT_FALSE(Engine::IsActive());
    // The exact match also shows that the modules are told in list order and that nothing else was
    // journaled before.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"A.SetActive 0", "B.SetActive 0"}));
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&a, &b}));

    // Added while the engine is off, so it is not listed, and switching the engine on later does
    // not make up for that.
    ProbeC& late = AddProbe<ProbeC>("C");
    // With the engine on, these two calls would make b join and then leave; here the list must
    // keep b throughout.
    b.Object().SetActive(true);
    b.Object().SetActive(false);
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&a, &b}));

    Engine::SetActive(true);
    EXPECT_TRUE(Engine::IsActive());
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_EQ(registry.Modules(), (std::vector<Module*>{&a, &b}));
    EXPECT_FALSE(registry.Contains(late));

    // A disabled engine gets no frames.
    journal.Take();
    Engine::SetActive(false);
    Frame(3);
    EXPECT_TRUE(journal.Take("A.UpdateModule").empty());
}

// A module destroyed while the registry is frozen must still leave it: the list would
// otherwise point at a freed module.
TEST_F(RegistryWithEngineTest, ADestroyedModuleLeavesEvenAFrozenRegistry) {
    ProbeA& a = AddProbe<ProbeA>("A");
    ProbeB& b = AddProbe<ProbeB>("B");
    Engine::SetActive(false);
    // Drops the entries from switching off, B's among them, so that the last check sees only what
    // reaches b after its destruction.
    journal.Take();
    b.Object().Destroy();
    Frame();
    EXPECT_EQ(ModuleRegistry::Current().Modules(), (std::vector<Module*>{&a}));
    // Switching on and running a frame would call b if it were still listed, and its journal
    // entries would show that.
    Engine::SetActive(true);
    Frame();
    EXPECT_EQ(journal.Take("B.").size(), 0u);
}

}  // namespace
}  // namespace Quillane::Player
