/*
 * Checks how the parent links between game objects steer activity, destruction and lookup. An
 * object is active in the hierarchy only if it and each of its parents are, and OnEnable and
 * OnDisable fire when that combined state changes, parents before children. Destroying an object
 * marks those below it as well. The fixture builds a small tree, and its recorders' journal shows
 * which calls each change caused.
 */
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/host/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Lines = std::vector<std::string>;

// root ─ parent ─ child, and a separate inactive "shelf"; a recorder on each of the first three.
class HierarchyTest : public ::testing::Test {
protected:
    // The references are set in the order of their declaration, so the host and each parent exist
    // before the object that needs them.
    HierarchyTest()
        : root(host.CreateObject("root")),
          parent(host.CreateObject("parent", &root)),
          child(host.CreateObject("child", &parent)),
          shelf(host.CreateObject("shelf")) {
        shelf.SetActive(false);
        root.AddComponent<Recorder>(journal, "root");
        parent.AddComponent<Recorder>(journal, "parent");
        child.AddComponent<Recorder>(journal, "child");
        // Empties the journal, so that each test starts without the calls logged during setup.
        journal.Take();
    }

    // Before the host, whose teardown still writes into it.
    Journal journal;
    ScopedContext context;
    Host host;
    GameObject& root;
    GameObject& parent;
    GameObject& child;
    GameObject& shelf;
};

TEST_F(HierarchyTest, ActiveInHierarchyFollowsEveryParent) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Lines calls;
        bool childSelf, childInHierarchy;
    };
    // The cases build on each other and must stay in this order. Switching the child off below an
    // inactive parent logs nothing, because its combined state was already off. When the parent
    // comes back, the child's own flag keeps it off until it is switched on itself.
    const std::vector<Case> cases = {
        {"parent off",
         [&] { parent.SetActive(false); },
         {"parent:OnDisable", "child:OnDisable"},
         true,
         false},
        {"child off below an inactive parent", [&] { child.SetActive(false); }, {}, false, false},
        {"parent on, child still off", [&] { parent.SetActive(true); }, {"parent:OnEnable"}, false, false},
        {"child on", [&] { child.SetActive(true); }, {"child:OnEnable"}, true, true},
        {"root off",
         [&] { root.SetActive(false); },
         {"root:OnDisable", "parent:OnDisable", "child:OnDisable"},
         true,
         false},
        {"root on",
         [&] { root.SetActive(true); },
         {"root:OnEnable", "parent:OnEnable", "child:OnEnable"},
         true,
         true},
        {"child moved onto the inactive shelf",
         [&] { child.SetParent(&shelf); },
         {"child:OnDisable"},
         true,
         false},
        {"child moved to the top", [&] { child.SetParent(nullptr); }, {"child:OnEnable"}, true, true},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(journal.Take(), c.calls) << c.what;
        EXPECT_EQ(child.ActiveSelf(), c.childSelf) << c.what;
        EXPECT_EQ(child.ActiveInHierarchy(), c.childInHierarchy) << c.what;
    }
}

TEST_F(HierarchyTest, ParentAndChildrenStayLinked) {
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(parent.Children(), std::vector<GameObject*>{&child});
    child.SetParent(&root);
    EXPECT_EQ(parent.Children(), std::vector<GameObject*>{});
    // A child that moves in is added after those already there.
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&parent, &child}));
}

TEST_F(HierarchyTest, RefusesLoopsAndForeignParents) {
    // The child is two levels below root, so the check has to follow the whole chain of parents
    // and not just the direct one.
    EXPECT_THROW(root.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
    Host other;
    EXPECT_THROW(child.SetParent(&other.CreateObject("elsewhere")), std::invalid_argument);
    // A refused move leaves the old links as they were.
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(HierarchyTest, DestroyingAParentDestroysItsChildren) {
    const Handle<GameObject> parentRef(parent), childRef(child), rootRef(root);
    parent.Destroy();
    // The mark reaches the children at once, before any frame runs. That is why neither parent nor
    // child gets a Start or an Update below.
    EXPECT_TRUE(child.IsDestroying());
    host.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"root:Start", "root:Update", "root:LateUpdate", "parent:OnDisable",
                                     "parent:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    ASSERT_TRUE(rootRef);
    // The destroyed parent also has to leave the list of the one above it, or root would keep a
    // dangling pointer.
    EXPECT_TRUE(rootRef->Children().empty());
    // Root and the shelf remain.
    EXPECT_EQ(host.ObjectCount(), 2u);
}

TEST_F(HierarchyTest, ObjectJoiningADestroyedParentGoesWithIt) {
    GameObject& late = host.CreateObject("late");
    late.AddComponent<Recorder>(journal, "late");
    const Handle<GameObject> lateRef(late);
    journal.Take();
    root.Destroy();
    // The mark from root had already gone down the tree when this object joined, so it has to be
    // passed on when the parent is set or when the frame ends.
    late.SetParent(&child);
    host.RunFrame();
    EXPECT_FALSE(lateRef);
    // Only the shelf is left.
    EXPECT_EQ(host.ObjectCount(), 1u);
}

TEST_F(HierarchyTest, FindSeesActiveObjectsThatStay) {
    host.CreateObject("shelved", &shelf);
    // Of two active objects with the same name, Find gives the one created first. Once that one is
    // marked, the lookup passes over it without waiting for the frame's end.
    GameObject& twin = host.CreateObject("child");
    EXPECT_EQ(GameObject::Find("child"), &child);
    EXPECT_EQ(GameObject::Find("shelved"), nullptr);
    EXPECT_EQ(GameObject::Find("nobody"), nullptr);
    child.Destroy();
    EXPECT_EQ(GameObject::Find("child"), &twin);
}

TEST_F(HierarchyTest, CreatedOnFirstNeed) {
    // Find or create: repeated calls share one object as long as it stays active and is not being
    // destroyed.
    auto runner = [] {
        GameObject* found = GameObject::Find("DramaServer Connection");
        return found ? found : &GameObject::Create("DramaServer Connection");
    };
    GameObject* first = runner();
    EXPECT_EQ(runner(), first);
    first->Destroy();
    host.RunFrame();
    GameObject* again = runner();
    // Checked by name and not against the old pointer, since the new object may get the same
    // address.
    EXPECT_EQ(again->Name(), "DramaServer Connection");
    EXPECT_EQ(GameObject::Find("DramaServer Connection"), again);
}

TEST(HierarchyWithoutHostTest, FindAndCreateNeedAHost) {
    // An empty context hides any host from outside. The lookup then answers null, while creation
    // throws, as it has no object to return.
    ScopedContext context;
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    EXPECT_THROW(GameObject::Create("x"), std::logic_error);
}

}  // namespace
}  // namespace Quillane::Host
