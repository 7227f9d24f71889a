/*
 * Plays a reader's taps, typed text and keys into a UI input field and checks what the field ends
 * up with. For each case in the table the test builds a canvas with one field and feeds the steps
 * through a local Input into the router, which passes them on to the field that has the focus. The
 * tap has to come before the text, since without focus the text goes nowhere.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Input.h"
#include "host/ScopedContext.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputField.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

// One frame of the reader's doing: a tap ("tap" on the field, "beside" elsewhere), typed
// text, or a key.
struct Step {
    std::string tap = "";
    std::string typed = "";
    std::vector<Key> keys = {};
};

TEST(TypedTextTest, WhatTheReaderTypesReachesTheFocusedField) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string text;
        std::vector<std::string> submitted;
        bool focused;
        bool interactable = true;
        // Zero sets no limit: the rows that leave it at 0 keep their text whole.
        int limit = 0;
    };
    const std::vector<Case> cases = {
        {"typed text reaches the field the tap focused", {{"tap"}, {"", "Mira"}}, "Mira", {}, true},
        {"nothing focused takes nothing", {{"", "Mira"}}, "", {}, false},
        {"typed over several frames, in order",
         {{"tap"}, {"", "Mi"}, {"", "\xC3\xA9"}, {"", "ra"}},
         "Mi\xC3\xA9ra",
         {},
         true},
        {"backspace takes a pair whole",
         {{"tap"}, {"", "ab\xF0\x9F\x98\x80"}, {"", "", {Key::Backspace}}},
         "ab",
         {},
         true},
        {"text and a backspace in one frame", {{"tap"}, {"", "abc", {Key::Backspace}}}, "ab", {}, true},
        {"the caret moves and text goes in at it",
         {{"tap"}, {"", "ac"}, {"", "", {Key::Left}}, {"", "b"}},
         "abc",
         {},
         true},
        {"enter tells the text and ends the focus",
         {{"tap"}, {"", "Mi"}, {"", "", {Key::Return}}, {"", "x"}},
         "Mi",
         {"Mi"},
         false},
        {"a tap beside ends the focus", {{"tap"}, {"", "a"}, {"beside"}, {"", "b"}}, "a", {}, false},
        {"the field's limit and validator hold", {{"tap"}, {"", "a-bcd"}}, "abc", {}, true, true, 3},
        {"a field not interactable takes no focus", {{"tap"}, {"", "a"}}, "", {}, false, false},
    };
    for (const Case& c : cases) {
        // A new context and host for each case keep one row's field and focus out of the next. The
        // context is declared first, so it outlives the host.
        ScopedContext context;
        Host host;
        host.GetInput().SetScreenSize(720, 1280);
        GameObject& root = host.CreateObject("canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        GameObject& object = host.CreateObject("field", &root);
        UiRect& rect = object.AddComponent<UiRect>();
        // With anchors and pivot in the corner, the offsets are canvas positions: the field covers
        // x 100 to 500 and y 600 to 660. A tap at (300, 630) hits it and one at (650, 1200)
        // misses.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.offsetMin = {100, 600};
        rect.offsetMax = {500, 660};
        InputField& field = object.AddComponent<InputField>();
        field.interactable = c.interactable;
        field.characterLimit = c.limit;
        // Refused characters don't use up the limit: with a limit of 3, "a-bcd" loses its dash,
        // fills up with a, b and c, and drops d.
        field.validator = [](char32_t ch) { return ch != U'-'; };
        std::vector<std::string> submitted;
        field.onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });
        canvas.Rebuild(720, 1280);

        UiInputRouter& router = UiInputRouter::Current();
        Input input;
        for (const Step& step : c.steps) {
            input.BeginFrame();
            if (!step.tap.empty()) {
                const float x = step.tap == "tap" ? 300 : 650;
                input.PressPrimary(x, step.tap == "tap" ? 630 : 1200);
                router.Route(input);
                // The release comes a frame after the press. It is routed below together with the
                // step's text and keys, so a tap step takes two frames.
                input.BeginFrame();
                input.ReleasePrimary();
            }
            // Text goes in before the keys act: "abc" and a Backspace in the same frame leave
            // "ab".
            input.TypeText(step.typed);
            for (Key key : step.keys) input.PressKey(key);
            router.Route(input);
        }
        EXPECT_EQ(field.Text(), c.text) << c.name;
        EXPECT_EQ(submitted, c.submitted) << c.name;
        EXPECT_EQ(router.TakesText(), c.focused) << c.name;
    }
}

}  // namespace
}  // namespace Quillane::Host
