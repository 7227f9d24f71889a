/*
 * Follows handles, objects and components through destruction. Destroy only marks its target:
 * lookups and later updates skip it at once, but OnDisable, OnDestroy and the release wait for the
 * end of the frame, and until then handles still resolve. Recorder components log each call, and
 * their hooks let one component destroy another in the middle of a frame.
 */
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/host/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Lines = std::vector<std::string>;

class HandleTest : public ::testing::Test {
protected:
    // Before the host, whose teardown still writes into it.
    Journal journal;
    ScopedContext context;
    Host host;
};

TEST_F(HandleTest, ReadsNoneOnceTheTargetIsGone) {
    GameObject& object = host.CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    const Handle<GameObject> objectRef(object);
    const Handle<Recorder> recorderRef(recorder);
    // A handle to a component converts to one of its base type and still compares equal, as both
    // name the same target.
    const Handle<Component> asComponent = recorderRef;
    const Handle<Recorder> empty;

    EXPECT_EQ(recorderRef.Get(), &recorder);
    EXPECT_EQ(asComponent.Get(), &recorder);
    EXPECT_TRUE(recorderRef == asComponent);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);

    object.Destroy();
    // Still there until the frame ends.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(recorderRef);
    host.RunFrame();
    // Handles copied or converted after the target went must read as empty too, not just those
    // made while it lived.
    for (const Handle<Component>& h : {Handle<Component>(recorderRef), asComponent}) {
        EXPECT_FALSE(h);
        EXPECT_EQ(h.Get(), nullptr);
        EXPECT_TRUE(h == nullptr);
    }
    EXPECT_EQ(objectRef.Get(), nullptr);
}

TEST_F(HandleTest, ComponentDestroyLeavesItsObject) {
    GameObject& object = host.CreateObject("a");
    Recorder& first = object.AddComponent<Recorder>(journal, "first");
    object.AddComponent<Recorder>(journal, "second");
    const Handle<Recorder> firstRef(first);
    first.Destroy();
    // Being destroyed already hides it from lookups.
    ASSERT_NE(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Recorder>(), &first);
    host.RunFrame();
    EXPECT_FALSE(firstRef);
    // The object stays, as just its component was destroyed.
    EXPECT_EQ(host.ObjectCount(), 1u);
    EXPECT_NE(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(HandleTest, DestroyDuringAnotherComponentsUpdate) {
    struct Case {
        const char* what;
        bool earlierDestroysLater;
        Lines frame;
    };
    // Objects update in creation order, so placing the killer on the first or second object
    // decides whether the victim has had its Update. In both cases its LateUpdate is skipped, and
    // OnDisable and OnDestroy come at the frame's end.
    const std::vector<Case> cases = {
        {"earlier destroys later: the victim's Update is skipped",
         true,
         {"killer:Update", "victim:OnDisable", "victim:OnDestroy"}},
        {"later destroys earlier: the victim had its Update, not its LateUpdate",
         false,
         {"victim:Update", "killer:Update", "victim:OnDisable", "victim:OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& first = host.CreateObject("first");
        GameObject& second = host.CreateObject("second");
        Recorder& killer =
            (c.earlierDestroysLater ? first : second).AddComponent<Recorder>(journal, "killer");
        Recorder& victim =
            (c.earlierDestroysLater ? second : first).AddComponent<Recorder>(journal, "victim");
        const Handle<Recorder> victimRef(victim);
        // A first frame gets the Start calls out of the way, so that they do not show up in the
        // lines compared.
        host.RunFrame();
        killer.On("Update", [&] { victim.Object().Destroy(); });
        killer.On("LateUpdate", [&] { EXPECT_TRUE(victimRef) << "valid until the frame's end"; });
        journal.Take();
        host.RunFrame();
        Lines frame;
        for (const std::string& line : journal.Take()) {
            // The killer's LateUpdate happens in both cases and says nothing about the victim, so
            // it is left out.
            if (line != "killer:LateUpdate") frame.push_back(line);
        }
        EXPECT_EQ(frame, c.frame);
        EXPECT_FALSE(victimRef);
        // The killer's hooks refer to locals of this round, so it has to be gone before they are.
        // Removing it also leaves the next case with just its own two objects.
        killer.Object().Destroy();
        host.RunFrame();
        journal.Take();
    }
}

TEST_F(HandleTest, OnDestroyMayDestroyMore) {
    GameObject& a = host.CreateObject("a");
    GameObject& b = host.CreateObject("b");
    // The hook runs during the teardown at the frame's end, so b is marked while objects are
    // already being removed.
    a.AddComponent<Recorder>(journal, "a").On("OnDestroy", [&] { b.Destroy(); });
    b.AddComponent<Recorder>(journal, "b");
    const Handle<GameObject> bRef(b);
    journal.Take();
    a.Destroy();
    host.RunFrame();
    // Marked before the frame, a gets no Start or Update, while b still runs in full. Teardown
    // then keeps going until nothing is marked, so b goes in the same frame and not the next.
    EXPECT_EQ(journal.Take(), (Lines{"b:Start", "b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy",
                                     "b:OnDisable", "b:OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(host.ObjectCount(), 0u);
}

}  // namespace
}  // namespace Quillane::Host
