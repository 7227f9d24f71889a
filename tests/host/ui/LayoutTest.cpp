/*
 * Checks the rectangles that VerticalLayout and GridLayout give to the children of a 400 × 300
 * group. For each case Laid builds a fresh host, canvas and group, lets the case add and set up
 * its layout, adds the children and rebuilds the canvas once. Placed then reads the active
 * children's rectangles, and these are compared with the expected ones along with the group's
 * height. Coordinates run upwards from the group's lower left corner, so the first child has the
 * highest y.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/ui/Canvas.h"
#include "host/ui/GridLayout.h"
#include "host/ui/UiRect.h"
#include "host/ui/VerticalLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace Quillane::Host {

// Lets gtest print a failed rectangle as numbers. It stays outside the unnamed namespace for
// argument-dependent lookup to reach it, and static because DropdownTest.cpp has its own.
static void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "}";
}

namespace {

// Defaults let a case write {} where the size does not matter, as in a grid, whose cells replace
// it.
struct Child {
    float height = 50;
    bool active = true;
};
using Rects = std::vector<Rect>;

// A group of 400 × 300 units at the canvas's lower left (its pivot there too, so a group
// that fits its height keeps its bottom), with children 30 units wide, laid out once.
struct Laid {
    // Declared before the host so that it is made first and destroyed last.
    ScopedContext context;
    Host host;
    UiRect* group = nullptr;
    std::vector<UiRect*> children;

    Laid(const std::function<void(GameObject&)>& addLayout, const std::vector<Child>& kids) {
        host.GetInput().SetScreenSize(720, 1280);
        GameObject& root = host.CreateObject("canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        GameObject& object = host.CreateObject("group", &root);
        group = &object.AddComponent<UiRect>();
        group->anchorMin = group->anchorMax = group->pivot = {0, 0};
        group->offsetMin = {0, 0};
        group->offsetMax = {400, 300};
        addLayout(object);
        for (const Child& kid : kids) {
            GameObject& child = host.CreateObject("child", &object);
            UiRect& rect = child.AddComponent<UiRect>();
            // The width of 30 differs from the expected results on purpose of the check: a layout
            // that left the width alone would fail.
            rect.SetSizeDelta({30, kid.height});
            child.SetActive(kid.active);
            children.push_back(&rect);
        }
        canvas.Rebuild(720, 1280);
    }
    // The active children's rectangles in the group's space: left, bottom, right, top.
    Rects Placed() const {
        Rects placed;
        for (const UiRect* rect : children)
            if (rect->Object().ActiveSelf()) placed.push_back(rect->LocalRect());
        return placed;
    }
};

TEST(LayoutTest, AVerticalLayoutStacksFromTheTop) {
    struct Case {
        const char* name;
        std::function<void(VerticalLayout&)> set;
        std::vector<Child> children;
        float groupHeight;
        Rects expected;
    };
    // In the first case the top is 300 - 5 = 295, the first child ends at 245, and after the
    // spacing of 10 the second runs from 235 to 175; the side padding leaves x from 10 to 380. In
    // the second, a stack of 150 leaves 150 free, and half of that above puts the top at 225. In
    // the third, 5 + 40 + 10 + 40 + 5 makes the height 100.
    const std::vector<Case> cases = {
        {"padding and spacing",
         [](VerticalLayout& v) {
             v.paddingLeft = 10;
             v.paddingRight = 20;
             v.paddingTop = 5;
             v.spacing = 10;
         },
         {{50}, {60}},
         300,
         {{10, 245, 380, 295}, {10, 175, 380, 235}}},
        {"a short stack in the middle",
         [](VerticalLayout& v) { v.childAlignment = 0.5f; },
         {{100}, {50}},
         300,
         {{0, 125, 400, 225}, {0, 75, 400, 125}}},
        {"the height follows the content",
         [](VerticalLayout& v) {
             v.fitHeight = true;
             v.paddingTop = v.paddingBottom = 5;
             v.spacing = 10;
         },
         {{40}, {40}},
         100,
         {{0, 55, 400, 95}, {0, 5, 400, 45}}},
        {"an inactive child takes no room",
         [](VerticalLayout&) {},
         {{50}, {70, false}, {50}},
         300,
         {{0, 250, 400, 300}, {0, 200, 400, 250}}},
    };
    for (const Case& c : cases) {
        // The layout is set up inside the constructor, before the rebuild, so its settings are in
        // force for the one layout pass. Each case's host and context end with the loop body,
        // before the next are made.
        const Laid laid([&](GameObject& o) { c.set(o.AddComponent<VerticalLayout>()); }, c.children);
        EXPECT_FLOAT_EQ(laid.group->Height(), c.groupHeight) << c.name;
        EXPECT_EQ(laid.Placed(), c.expected) << c.name;
    }
}

TEST(LayoutTest, AGridLayoutFillsRowsFromTheTopLeft) {
    struct Case {
        const char* name;
        std::function<void(GridLayout&)> set;
        std::vector<Child> children;
        float groupHeight;
        Rects expected;
    };
    // With no column count, as many cells go in a row as fit: three of 120 with gaps of 10 take
    // 380 of 400, a fourth would need 510. In the padded case 380 is left inside, three cells take
    // 310, and two rows give 20 + 100 + 5 + 100 + 30 = 255.
    const std::vector<Case> cases = {
        {"as many columns as fit",
         [](GridLayout& g) {
             g.cellSize = {120, 120};
             g.spacing = {10, 10};
         },
         {{}, {}, {}, {}},
         300,
         {{0, 180, 120, 300}, {130, 180, 250, 300}, {260, 180, 380, 300}, {0, 50, 120, 170}}},
        {"two columns, centred",
         [](GridLayout& g) {
             g.cellSize = {100, 50};
             g.columns = 2;
             // Here the alignment works across, where VerticalLayout uses it for height: two
             // columns take 200 of 400, so half the rest, 100, goes to the left. The lone cell of
             // the second row keeps its column and is not centred by itself.
             g.childAlignment = 0.5f;
         },
         {{}, {}, {}},
         300,
         {{100, 250, 200, 300}, {200, 250, 300, 300}, {100, 200, 200, 250}}},
        {"padding, and the height follows the rows",
         [](GridLayout& g) {
             g.cellSize = {100, 100};
             g.spacing = {5, 5};
             g.paddingLeft = g.paddingRight = 10;
             g.paddingTop = 20;
             g.paddingBottom = 30;
             g.fitHeight = true;
         },
         {{}, {}, {}, {}, {}},
         255,
         {{10, 135, 110, 235},
          {115, 135, 215, 235},
          {220, 135, 320, 235},
          {10, 30, 110, 130},
          {115, 30, 215, 130}}},
        {"an inactive child takes no cell",
         [](GridLayout& g) {
             g.cellSize = {100, 100};
         },
         {{}, {50, false}, {}},
         300,
         {{0, 200, 100, 300}, {100, 200, 200, 300}}},
        {"a cell wider than the group still gets a row",
         [](GridLayout& g) {
             // No column fits in 400, yet the grid uses one, so the cells stack and stick out on
             // the right.
             g.cellSize = {500, 100};
         },
         {{}, {}},
         300,
         {{0, 200, 500, 300}, {0, 100, 500, 200}}},
        {"no children, no height", [](GridLayout& g) { g.fitHeight = true; }, {}, 0, {}},
    };
    for (const Case& c : cases) {
        const Laid laid([&](GameObject& o) { c.set(o.AddComponent<GridLayout>()); }, c.children);
        EXPECT_FLOAT_EQ(laid.group->Height(), c.groupHeight) << c.name;
        EXPECT_EQ(laid.Placed(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Quillane::Host
