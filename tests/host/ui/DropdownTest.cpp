/*
 * Drives a drop-down with simulated taps and checks its selection, caption, pop-up list and change
 * notices. Make builds a canvas with one box, and its listener records each notified index in
 * changes. Tap sends a press and a release through the UiInputRouter, runs a host frame and lays
 * the canvas out again, so that the next test step sees current rectangles. The tests find their
 * tap points with Centre, which reads those rectangles.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Input.h"
#include "host/ScopedContext.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Label.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"
#include "host/ui/UiTemplate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Quillane::Host {

// gtest finds PrintTo by argument-dependent lookup, so it stands outside the unnamed namespace. It
// is static because LayoutTest.cpp defines the same function, and the two would clash if linked
// into one program.
static void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "}";
}

namespace {

// A pop-up list of items 60 units high, each with its label and check mark.
constexpr const char* ListJson = R"({"name": "List", "image": {"color": "#FFFFFF"},
    "verticalLayout": {"fitHeight": true, "padding": [0, 0, 4, 4]}})";
constexpr const char* ItemJson = R"({"name": "Item", "rect": {"size": [100, 60]}, "children": [
    {"name": "ItemLabel", "rect": {"stretch": true}, "label": {"text": ""}},
    {"name": "Check", "rect": {"size": [20, 20]}, "image": {}}]})";

// A drop-down of 400 × 70 units with its caption label, its bottom at y on a canvas of
// 720 × 1280 units on as many pixels, and a button-less area elsewhere for taps beside it.
class DropdownTest : public ::testing::Test {
protected:
    // The same size is passed to Rebuild, so one unit is one pixel and a point read from a
    // rectangle can be tapped as it is.
    void SetUp() override { host.GetInput().SetScreenSize(720, 1280); }

    // With popup false the box gets no templates and so has no list to open. The canvas member
    // points to the canvas made last, so a test that calls Make again has to destroy the old one
    // first.
    Dropdown& Make(float y, bool popup = true) {
        GameObject& root = host.CreateObject("canvas");
        canvas = &root.AddComponent<Canvas>();
        GameObject& object = host.CreateObject("Dropdown", &root);
        UiRect& rect = object.AddComponent<UiRect>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.offsetMin = {100, y};
        rect.offsetMax = {500, y + 70};
        GameObject& caption = host.CreateObject("Label", &object);
        caption.AddComponent<UiRect>().Stretch();
        caption.AddComponent<Label>();
        Dropdown& dropdown = object.AddComponent<Dropdown>();
        if (popup) dropdown.SetPopupTemplates(UiTemplate::Parse(ListJson), UiTemplate::Parse(ItemJson));
        dropdown.SetOptions({"English", "Deutsch", "Suomi"});
        // Added after the options are filled in, so changes holds what the test itself causes from
        // here on.
        dropdown.onValueChanged.Add([this](int index) { changes.push_back(index); });
        canvas->Rebuild(720, 1280);
        return dropdown;
    }
    // The point must come from an up-to-date layout, since callers work it out before this runs;
    // the Rebuild at the end provides that for the next tap.
    void Tap(Vector2 at) {
        canvas->Rebuild(720, 1280);
        Input input;
        input.PressPrimary(at.x, at.y);
        UiInputRouter::Current().Route(input);
        // Starts a new input frame, so that the router sees the press and the release as two
        // separate steps.
        input.BeginFrame();
        input.ReleasePrimary();
        UiInputRouter::Current().Route(input);
        // The frame lets pending work such as the removal of a closed list take place, and the
        // Rebuild after it gives a newly opened list its rectangles.
        host.RunFrames(1);
        canvas->Rebuild(720, 1280);
    }
    static Vector2 Centre(const GameObject& object) {
        const Rect& r = object.GetComponent<UiRect>()->Bounds();
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
    }
    static std::string Caption(const Dropdown& dropdown) {
        return UiTemplate::Find(dropdown.Object(), "Label")->GetComponent<Label>()->GetText();
    }

    ScopedContext context;
    Host host;
    Canvas* canvas = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, TapsOpenPickAndClose) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;  // "box", "item N", "beside"
        bool open;
        int selected;
        std::string caption;
        std::vector<int> changes;
    };
    // Each case begins with a fresh box showing option 0. The changes column holds one entry for
    // each real change: tapping "item 2" twice gives {2}, as the second tap picks what is already
    // shown.
    const std::vector<Case> cases = {
        {"a tap opens the list", {"box"}, true, 0, "English", {}},
        {"an item picks and closes", {"box", "item 1"}, false, 1, "Deutsch", {1}},
        {"beside the list only closes", {"box", "beside"}, false, 0, "English", {}},
        {"the box again closes", {"box", "box"}, false, 0, "English", {}},
        {"the shown option tells nothing", {"box", "item 0"}, false, 0, "English", {}},
        {"the same item twice tells once", {"box", "item 2", "box", "item 2"}, false, 2, "Suomi", {2}},
        {"another pick", {"box", "item 1", "box", "item 2"}, false, 2, "Suomi", {1, 2}},
    };
    for (const Case& c : cases) {
        changes.clear();
        Dropdown& dropdown = Make(600);
        for (const std::string& tap : c.taps) {
            if (tap == "box") Tap(Centre(dropdown.Object()));
            // This point is right of the box, which ends at x = 500, and above its top at 670, so
            // it misses both the box and the list below it.
            if (tap == "beside") Tap({650, 1200});
            if (tap.starts_with("item ")) {
                // Items is asked again for each tap, because the list is open only after a tap on
                // the box; the assertion stops the test if it is not.
                const auto items = dropdown.Items();
                const std::size_t index = std::stoul(tap.substr(5));
                ASSERT_LT(index, items.size()) << c.name;
                Tap(Centre(*items[index]));
            }
        }
        EXPECT_EQ(dropdown.IsOpen(), c.open) << c.name;
        EXPECT_EQ(dropdown.SelectedIndex(), c.selected) << c.name;
        EXPECT_EQ(Caption(dropdown), c.caption) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
        // The old canvas has to be gone before the next Make, or its box would lie at the same
        // place and could take the taps. The frame completes the removal.
        canvas->Object().Destroy();
        host.RunFrames(1);
    }
}

// Filled, the box shows an option, as the engine's does; none only when set so or empty.
TEST_F(DropdownTest, OptionsShowTheFirstUntilAnotherIsChosen) {
    Dropdown& dropdown = Make(600);
    EXPECT_EQ(dropdown.SelectedIndex(), 0);
    EXPECT_EQ(Caption(dropdown), "English");
    // The false argument sets the choice without calling the listener, which the last check of
    // this test relies on.
    dropdown.SetSelectedIndex(2, false);
    dropdown.SetOptions({"One", "Two", "Three", "Four"});
    EXPECT_EQ(dropdown.SelectedIndex(), 2) << "a choice still in range stays";
    dropdown.SetSelectedIndex(-1, false);
    EXPECT_EQ(Caption(dropdown), "");
    dropdown.SetOptions({});
    EXPECT_EQ(dropdown.SelectedIndex(), -1);
    dropdown.SetOptions({"Again"});
    // Filling an empty box moves the selection from -1 to the first option.
    EXPECT_EQ(dropdown.SelectedIndex(), 0);
    EXPECT_TRUE(changes.empty()) << "filling the box tells nothing";
}

TEST_F(DropdownTest, TheListShowsTheOptionsAndMarksThePick) {
    Dropdown& dropdown = Make(600);
    dropdown.SetSelectedIndex(1, false);
    Tap(Centre(dropdown.Object()));
    const auto items = dropdown.Items();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> texts;
    std::vector<bool> checks;
    for (GameObject* item : items) {
        texts.push_back(UiTemplate::Find(*item, "ItemLabel")->GetComponent<Label>()->GetText());
        checks.push_back(UiTemplate::Find(*item, "Check")->ActiveSelf());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"English", "Deutsch", "Suomi"}));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false}));
    // Below the box, as wide, 3 items and the padding high; the items top down.
    const Rect& list = items[0]->Parent()->GetComponent<UiRect>()->Bounds();
    // Three items of 60 and the padding of 4 + 4 make 188, so the list hangs from the box's bottom
    // at 600 down to 412.
    EXPECT_EQ(list, (Rect{100, 600 - 188, 500, 600}));
    EXPECT_GT(Centre(*items[0]).y, Centre(*items[2]).y);
}

TEST_F(DropdownTest, WithNoRoomBelowTheListOpensAbove) {
    Dropdown& dropdown = Make(100);
    Tap(Centre(dropdown.Object()));
    const auto items = dropdown.Items();
    ASSERT_EQ(items.size(), 3u);
    // The box's bottom is at 100, which leaves less than the 188 units the list needs, so the list
    // starts at the box's top, 100 + 70 = 170, and ends at 358.
    EXPECT_EQ(items[0]->Parent()->GetComponent<UiRect>()->Bounds(), (Rect{100, 170, 500, 170 + 188}));
}

TEST_F(DropdownTest, TheListGoesWithTheBox) {
    Dropdown& dropdown = Make(600);
    Tap(Centre(dropdown.Object()));
    ASSERT_TRUE(dropdown.IsOpen());
    // Hiding the box closes the list at once, as IsOpen shows before a frame has run; the objects
    // in the canvas are counted after the next frame.
    dropdown.Object().SetActive(false);
    EXPECT_FALSE(dropdown.IsOpen());
    host.RunFrames(1);
    // Only the canvas's camera-less tree is left: the box, no list, no blocker.
    EXPECT_EQ(canvas->Object().Children().size(), 1u);
    dropdown.Object().SetActive(true);
    Tap(Centre(dropdown.Object()));
    ASSERT_TRUE(dropdown.IsOpen());
    dropdown.SetOptions({"One"});
    EXPECT_FALSE(dropdown.IsOpen()) << "new options close the old list";
}

TEST_F(DropdownTest, WithoutAListATapStepsThroughTheOptions) {
    Dropdown& dropdown = Make(600, false);
    // Each tap moves one option on and wraps after the last: from 0 to 1, 2, back to 0, then 1.
    for (int expected : {1, 2, 0, 1}) {
        Tap(Centre(dropdown.Object()));
        EXPECT_EQ(dropdown.SelectedIndex(), expected);
        EXPECT_FALSE(dropdown.IsOpen());
    }
}

}  // namespace
}  // namespace Quillane::Host
