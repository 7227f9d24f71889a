/*
 * Checks how tagged text splits into styled runs, when a press and release make a click, what
 * catches the pointer, what an input field accepts and how grouped toggles switch one another off.
 * The text parser is called as a plain function. The other tests share a fixture that places
 * widgets on one canvas by position, and then either send the pointer through the router or call
 * the widget directly.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RichText.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

TEST(RichTextTest, TagsWeKnowStyleTheRestIsText) {
    struct Case {
        const char* name;
        std::string text;
        std::string plain;
        std::vector<std::string> runs;  // each run's text with b, i, size and red marks
    };
    // A known tag vanishes from the plain text and starts a new run; if it is never closed, its
    // style holds to the end. A tag that isn't understood stays in the text as typed and doesn't
    // split the run around it.
    const std::vector<Case> cases = {
        {"plain", "abc", "abc", {"abc"}},
        {"bold and italic nest", "a<b>b<i>c</i></b>", "abc", {"a", "b:b", "c:bi"}},
        {"size and colour", "<size=40>a</size><color=#FF0000>b</color>", "ab", {"a:40", "b:red"}},
        {"a colour by name", "<color=red>x</color>", "x", {"x:red"}},
        {"unknown tags are text", "<u>x</u>", "<u>x</u>", {"<u>x</u>"}},
        {"a close with nothing open is text", "a</b>", "a</b>", {"a</b>"}},
        {"a bad value is text", "<size=big>x", "<size=big>x", {"<size=big>x"}},
        {"nested '<' is text", "a<b<c>d", "a<b<c>d", {"a<b<c>d"}},
        {"never closed runs on", "<b>ab", "ab", {"ab:b"}},
    };
    for (const Case& c : cases) {
        std::string plain;
        std::vector<RichText::Run> runs;
        RichText::Parse(c.text, {}, true, plain, runs);
        EXPECT_EQ(plain, c.plain) << c.name;
        std::vector<std::string> described;
        for (const RichText::Run& run : runs) {
            // A run's begin and end count in the plain text, not in the tagged source. The nested
            // row gives "abc" with the runs 0 to 1, 1 to 2 and 2 to 3.
            std::string d = plain.substr(run.begin, run.end - run.begin);
            std::string marks;
            if (run.style.bold) marks += "b";
            if (run.style.italic) marks += "i";
            // 24 is the size of a run when no tag sets one, so it gets no mark.
            if (run.style.size != 24) marks += std::to_string(static_cast<int>(run.style.size));
            if (run.style.color == Color{1, 0, 0, 1}) marks += "red";
            described.push_back(marks.empty() ? d : d + ":" + marks);
        }
        EXPECT_EQ(described, c.runs) << c.name;
    }
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { host.GetInput().SetScreenSize(720, 1280); }
    // A canvas of 720 × 1280 units on as many pixels, and a widget at (x, y) of size w × h.
    GameObject& Widget(const std::string& name, float x, float y, float w, float h) {
        // The first widget brings the canvas with it, so a test has to add a widget before it taps
        // or rebuilds.
        if (!canvas) {
            GameObject& root = host.CreateObject("canvas");
            canvas = &root.AddComponent<Canvas>();
        }
        GameObject& object = host.CreateObject(name, &canvas->Object());
        UiRect& rect = object.AddComponent<UiRect>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.offsetMin = {x, y};
        rect.offsetMax = {x + w, y + h};
        return object;
    }
    void Tap(float x, float y, float releaseX, float releaseY) {
        // The rects are laid out anew before each tap, so that widgets added since the last one
        // can be found under the pointer.
        canvas->Rebuild(720, 1280);
        Input input;
        input.PressPrimary(x, y);
        UiInputRouter::Current().Route(input);
        // Press and release are routed as two frames, with the pointer moved in the second, so a
        // tap can end away from where it began.
        input.BeginFrame();
        input.MovePointer(releaseX, releaseY);
        input.ReleasePrimary();
        UiInputRouter::Current().Route(input);
    }

    ScopedContext context;
    Host host;
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, AClickIsADownAndUpOverTheSameButton) {
    int clicks = 0;
    Button& button = Widget("button", 100, 100, 200, 80).AddComponent<Button>();
    button.onClick.Add([&] { ++clicks; });
    // The button covers x 100 to 300 and y 100 to 180. Both points of this tap lie inside it; the
    // next tap is let go at (600, 600), outside.
    Tap(150, 120, 160, 130);
    EXPECT_EQ(clicks, 1);
    Tap(150, 120, 600, 600);
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    button.interactable = false;
    Tap(150, 120, 150, 120);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, OnlyTargetsTakeThePointer) {
    Widget("background", 0, 0, 720, 400).AddComponent<Image>();
    Image& blocker = Widget("blocker", 0, 800, 720, 400).AddComponent<Image>();
    blocker.raycastTarget = true;
    Widget("button", 100, 100, 200, 80).AddComponent<Button>();
    canvas->Rebuild(720, 1280);
    UiInputRouter& router = UiInputRouter::Current();
    // The background image covers this point but isn't a raycast target unless told so, and lets
    // the pointer through. The button below catches it without the flag being set.
    EXPECT_FALSE(router.IsPointerOverUi({50, 50}));
    EXPECT_TRUE(router.IsPointerOverUi({150, 120}));
    EXPECT_TRUE(router.IsPointerOverUi({50, 900}));
    EXPECT_FALSE(router.IsPointerOverUi({50, 600}));
}

TEST_F(WidgetTest, InputFieldKeepsItsLimitAndValidator) {
    InputField& field = Widget("field", 0, 0, 400, 60).AddComponent<InputField>();
    field.characterLimit = 4;
    field.validator = [](char32_t c) { return c != U'-'; };
    field.OnTextInput("a-b");
    EXPECT_EQ(field.Text(), "ab");
    field.OnTextInput("\xF0\x9F\x98\x80");  // a pair: 2 units, fits exactly
    EXPECT_EQ(field.Text(), "ab\xF0\x9F\x98\x80");
    // Four units are in use by now, two for a and b and two for the pair, so one more character is
    // refused.
    field.OnTextInput("c");
    EXPECT_EQ(field.Text(), "ab\xF0\x9F\x98\x80");
    field.OnKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "ab");
    // Text set by code passes by both the limit and the validator: 11 characters go in, two of
    // them dashes.
    field.SetText("set-by-code");
    EXPECT_EQ(field.Text(), "set-by-code");
}

TEST_F(WidgetTest, AToggleGroupKeepsOneOn) {
    GameObject& groupObject = Widget("group", 0, 0, 300, 100);
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Toggle& t =
            Widget("t" + std::to_string(i), static_cast<float>(i) * 100, 0, 100, 100).AddComponent<Toggle>();
        t.SetGroup(&group);
        t.onValueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    // The false keeps this change quiet, which is why no "0+" turns up in the list of changes.
    toggles[0]->SetIsOn(true, false);
    toggles[2]->OnPointerUp({}, true);
    // A second tap on the toggle that is on leaves it on and reports nothing. The first tap
    // reported the old toggle going off before the new one coming on.
    toggles[2]->OnPointerUp({}, true);
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
}

}  // namespace
}  // namespace Quillane::Host
