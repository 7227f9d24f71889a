/*
 * Pins down which calls a component receives, and in what order, while objects are activated,
 * disabled, destroyed or torn down with their host. Recorder components write each call as a
 * "name:Call" line into a Journal, and Take hands over the lines gathered since the last Take. A
 * test acts on the host, takes the lines and compares them with the full expected list, so a
 * surplus call fails as surely as a missing one.
 */
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/host/Recorder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    // One step of a scenario: act runs first, then expected must equal the lines it caused.
    struct Stage {
        const char* what;
        std::function<void()> act;
        Lines expected;
    };

    // Lines written before the first stage would be counted as part of it, so a test that sets up
    // components beforehand empties the journal first.
    void Play(const std::vector<Stage>& stages) {
        for (const Stage& stage : stages) {
            stage.act();
            EXPECT_EQ(journal.Take(), stage.expected) << stage.what;
        }
    }

    // Before the host, whose teardown still writes into it.
    Journal journal;
    // Members are destroyed in reverse order: the host goes first, while its context and the
    // journal are still there.
    ScopedContext context;
    Host host;
};

TEST_F(LifecycleTest, ComponentOnAnActiveObject) {
    GameObject& object = host.CreateObject("a");
    // Filled in by the first stage. The later lambdas capture the pointer by reference and so see
    // the component once it exists.
    Recorder* r = nullptr;
    // Start comes once, in the first frame, and not again after re-enabling. Destroy writes
    // nothing by itself; the next frame delivers OnDisable and OnDestroy, without an Update before
    // them.
    Play({
        {"add", [&] { r = &object.AddComponent<Recorder>(journal, "r"); }, {"r:Awake", "r:OnEnable"}},
        {"first frame", [&] { host.RunFrame(); }, {"r:Start", "r:Update", "r:LateUpdate"}},
        {"second frame", [&] { host.RunFrame(); }, {"r:Update", "r:LateUpdate"}},
        {"disable", [&] { r->SetEnabled(false); }, {"r:OnDisable"}},
        {"disable again", [&] { r->SetEnabled(false); }, {}},
        {"frame while disabled", [&] { host.RunFrame(); }, {}},
        {"enable", [&] { r->SetEnabled(true); }, {"r:OnEnable"}},
        {"destroy", [&] { r->Destroy(); }, {}},
        {"frame of the destroy", [&] { host.RunFrame(); }, {"r:OnDisable", "r:OnDestroy"}},
        {"frame after", [&] { host.RunFrame(); }, {}},
    });
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AwakeWaitsForTheObjectToBecomeActive) {
    GameObject& object = host.CreateObject("a");
    object.SetActive(false);
    // Awake and Start belong to the first activation only; activating again brings just OnEnable.
    Play({
        {"add to inactive", [&] { object.AddComponent<Recorder>(journal, "r"); }, {}},
        {"frame while inactive", [&] { host.RunFrame(); }, {}},
        {"activate", [&] { object.SetActive(true); }, {"r:Awake", "r:OnEnable"}},
        {"frame", [&] { host.RunFrame(); }, {"r:Start", "r:Update", "r:LateUpdate"}},
        {"deactivate", [&] { object.SetActive(false); }, {"r:OnDisable"}},
        {"activate again", [&] { object.SetActive(true); }, {"r:OnEnable"}},
    });
}

TEST_F(LifecycleTest, NeverActiveComponentGetsNoOnDestroy) {
    GameObject& object = host.CreateObject("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "r");
    object.Destroy();
    host.RunFrame();
    // OnDestroy is the counterpart of Awake, which never ran here. The object itself is still
    // removed.
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_EQ(host.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsEnabled) {
    GameObject& object = host.CreateObject("a");
    Recorder& r = object.AddComponent<Recorder>(journal, "r");
    r.SetEnabled(false);
    journal.Take();
    // These two frames must leave no trace: the next Take finds nothing but the OnEnable that
    // follows them.
    host.RunFrames(2);
    r.SetEnabled(true);
    EXPECT_EQ(journal.Take(), Lines{"r:OnEnable"});
    host.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& first = host.CreateObject("first");
    GameObject& second = host.CreateObject("second");
    Recorder& adder = first.AddComponent<Recorder>(journal, "adder");
    // Uses up the adder's own Start, so that the frames below show only its updates.
    host.RunFrame();
    adder.On("Update", [&] {
        // Update runs each frame, so the check keeps it from adding another component every time.
        if (!second.GetComponent<Recorder>()) second.AddComponent<Recorder>(journal, "late");
    });
    journal.Take();
    host.RunFrame();
    // Awake and OnEnable run at once, inside the adder's Update, but the new component gets no
    // Update or LateUpdate in this frame.
    EXPECT_EQ(journal.Take(), (Lines{"adder:Update", "late:Awake", "late:OnEnable", "adder:LateUpdate"}));
    host.RunFrame();
    EXPECT_EQ(journal.Take(),
              (Lines{"late:Start", "adder:Update", "late:Update", "adder:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderOfObjectsThenComponents) {
    GameObject& a = host.CreateObject("a");
    GameObject& b = host.CreateObject("b");
    // b gets its component first, yet a's components run first, because the order follows the
    // creation of the objects. Each phase also finishes for all components before the next one
    // begins.
    b.AddComponent<Recorder>(journal, "b1");
    a.AddComponent<Recorder>(journal, "a1");
    a.AddComponent<Recorder>(journal, "a2");
    journal.Take();
    host.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"a1:Start", "a2:Start", "b1:Start", "a1:Update", "a2:Update",
                                     "b1:Update", "a1:LateUpdate", "a2:LateUpdate", "b1:LateUpdate"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachEnabledComponentsOnly) {
    GameObject& object = host.CreateObject("a");
    object.AddComponent<Recorder>(journal, "on");
    // Disabling comes after the component was added, so its Awake, OnEnable and OnDisable are in
    // the journal until the Take below clears them.
    object.AddComponent<Recorder>(journal, "off").SetEnabled(false);
    journal.Take();
    Play({
        {"pause", [&] { host.Pause(true); }, {"on:Pause(true)"}},
        {"resume", [&] { host.Pause(false); }, {"on:Pause(false)"}},
        {"quit", [&] { host.Quit(); }, {"on:Quit"}},
        {"quit again", [&] { host.Quit(); }, {}},
    });
    EXPECT_TRUE(host.QuitRequested());
}

TEST_F(LifecycleTest, HostTeardownDisablesAndDestroysEverything) {
    Journal teardown;
    {
        // A host of its own in an inner scope, so that its destructor has run by the time the
        // lines are compared.
        Host local;
        GameObject& parent = local.CreateObject("p");
        local.CreateObject("c", &parent).AddComponent<Recorder>(teardown, "c");
        parent.AddComponent<Recorder>(teardown, "p");
        local.RunFrame();
        teardown.Take();
    }
    // The parent was created first and goes first, although the child got its component earlier.
    // Each component is disabled and destroyed before the next one's turn.
    EXPECT_EQ(teardown.Take(), (Lines{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, TeardownAlsoEndsWhatOnDestroyCreated) {
    Journal teardown;
    {
        Host local;
        Recorder& first = local.CreateObject("first").AddComponent<Recorder>(teardown, "first");
        // This runs while the host is being destroyed, so one pass over the objects known at the
        // start would not be enough. The new object gets Awake and OnEnable, then its own
        // teardown, but no Start, as no frame follows.
        first.On("OnDestroy", [&] { local.CreateObject("late").AddComponent<Recorder>(teardown, "late"); });
        teardown.Take();
    }
    EXPECT_EQ(teardown.Take(), (Lines{"first:OnDisable", "first:OnDestroy", "late:Awake", "late:OnEnable",
                                      "late:OnDisable", "late:OnDestroy"}));
}

// A call that throws is logged once and changes nothing for its neighbours.
TEST_F(LifecycleTest, ThrowingCallsAreLoggedAndTheFrameGoesOn) {
    // The same list holds whichever call throws. x comes before the throwing component and z after
    // it, so both sides are covered.
    const Lines neighbourCalls = {"x:Awake",     "x:OnEnable",  "z:Awake",     "z:OnEnable",   "x:Start",
                                  "z:Start",     "x:Update",    "z:Update",    "x:LateUpdate", "z:LateUpdate",
                                  "x:OnDisable", "x:OnDestroy", "z:OnDisable", "z:OnDestroy"};
    for (const char* call :
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(call);
        // A new capture for each round, so that the single error counted below belongs to this
        // call.
        Quillane::Testing::LogCapture log;
        Journal j;
        GameObject& object = host.CreateObject("thrower");
        // All three components are added while the object is inactive, so Awake runs for them
        // together on activation, after ThrowIn has been set.
        object.SetActive(false);
        object.AddComponent<Recorder>(j, "x");
        object.AddComponent<Recorder>(j, "y").ThrowIn(call);
        object.AddComponent<Recorder>(j, "z");
        object.SetActive(true);
        host.RunFrame();
        // The object is gone before the round ends, so nothing writes into this round's journal
        // later.
        object.Destroy();
        host.RunFrame();
        Lines neighbours;
        for (const std::string& line : j.Take()) {
            // The thrower's own lines are left out; only its neighbours are compared.
            if (!line.starts_with("y:")) neighbours.push_back(line);
        }
        EXPECT_EQ(neighbours, neighbourCalls);
        const Lines errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0],
                  std::string(call) + " of Quillane::Host::Testing::Recorder on \"thrower\" failed: boom");
    }
}

TEST_F(LifecycleTest, ThrowingUpdateRunsAgainNextFrame) {
    Quillane::Testing::LogCapture log;
    GameObject& object = host.CreateObject("a");
    object.AddComponent<Recorder>(journal, "bad").ThrowIn("Update");
    host.RunFrames(3);
    // One error for each of the three frames: a throw neither disables the component nor stops its
    // later updates.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace Quillane::Host
