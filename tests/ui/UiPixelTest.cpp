/*
 * Draws real UI screens through the fixture and judges them by the colours of their pixels. A test
 * builds its widgets, lets Frames draw them, takes the picture with Screen and then counts
 * matching pixels inside an Area. Positions are mostly written in canvas units and turned into
 * pixels by OfCanvas; row 0 is the bottom of the screen, so larger y values lie higher up. The
 * thresholds are set well below the full pixel count, which leaves room for soft letter edges.
 * Where pixels alone say too little, the tests also read the widgets' state and the answers passed
 * to callbacks.
 */
#include "host/GameObject.h"
#include "host/graphics/Texture2D.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/UiRect.h"
#include "host/ui/UiTemplate.h"
#include "tests/ui/UiFixture.h"
#include "ui/BacklogUI.h"
#include "ui/DefaultTexts.h"
#include "ui/DynamicVScrollText.h"
#include "ui/GameTextUI.h"
#include "ui/GameUI.h"
#include "ui/GameUIListener.h"
#include "ui/LoadingUI.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"
#include "ui/ModalAd.h"
#include "ui/ModalChapterEnd.h"
#include "ui/ModalConfirm.h"
#include "ui/ModalGameEnd.h"
#include "ui/ModalInput.h"
#include "ui/ModalList.h"
#include "ui/ModalMessage.h"
#include "ui/ModalNotEnoughTicket.h"
#include "ui/ModalPrize.h"
#include "ui/ModalReview.h"
#include "ui/UiTemplates.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {
namespace {

// Screen pixels of a canvas rectangle (the canvas is 720 × 1280 units on 360 × 640 pixels).
struct Area {
    // The low edges lie inside the area and the high ones outside, because the loops run with < up
    // to x1 and y1.
    int x0, y0, x1, y1;
};
// One pixel covers two units, so each edge is halved and cut to a whole number: (52, 52, 668, 300)
// becomes the pixels 26..334 × 26..150.
Area OfCanvas(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(x0 / 2), static_cast<int>(y0 / 2), static_cast<int>(x1 / 2),
            static_cast<int>(y1 / 2)};
}

// Rows are 360 pixels long, hence the index y * 360 + x. The area must lie within 360 × 640, and
// one with no width or height gives 0.
int Count(const std::vector<Host::Color>& pixels, Area area, const std::function<bool(Host::Color)>& match) {
    int n = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            n += match(pixels[static_cast<std::size_t>(y * 360 + x)]) ? 1 : 0;
    return n;
}

// Each channel is compared on its own and alpha is left out. The default tolerance of 0.04 is
// about 10 steps of a 0..255 channel.
bool Near(Host::Color c, float r, float g, float b, float tolerance = 0.04f) {
    return std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
}

bool Red(Host::Color c) {
    return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f;
}
// A strict test for solid letter bodies: an edge pixel half covered by white on black is 0.5 in
// each channel and is not counted.
bool White(Host::Color c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}
// The blue limit is a little higher than the other two, so a bluish dark such as (0.2, 0.2, 0.33)
// still counts.
bool Dark(Host::Color c) {
    return c.r < 0.3f && c.g < 0.3f && c.b < 0.35f;
}

class PriceList final : public GameUIListener {
public:
    // Only the id "gold" has a price, which is the id of the third question in the story screen
    // test. Other ids give 0.
    int GetPremiumChoicePrice(std::string_view id) override { return id == "gold" ? 5 : 0; }
    void BuyPremiumChoice(std::string_view, std::function<void()>) override {}
    std::optional<std::string> GetBacklogText() override { return std::nullopt; }
    void OnTextBoxShown(bool) override {}
    void OnQuestionsShown(bool) override {}
    void OnBacklogShown(bool) override {}
};

using UiPixelTest = UiPixelFixture;

// Takes two pictures of the same text, one with nine characters typed and one complete, and
// compares them.
TEST_F(UiPixelTest, AHalfTypedRichTextShowsItsRunsWhereTheyBelong) {
    GameUI& ui = GameUI::Create();
    ui.ShowTextBox(true);
    ui.ShowText("", "<color=#FF0000>RRRR</color> <b>BOLD</b> and the rest");
    GameTextUI& box = *ui._textBox;
    // Tags are not typed characters: 4 letters, a space and 4 letters make 9. The extra half keeps
    // rounding in the division from losing the last letter.
    box.Type(9.5f / box.charsPerSecond);  // "RRRR BOLD" typed
    Frames(1);
    const auto half = Screen();
    // The text label: 24..696 × 24..344 units less its insets.
    const Area text = OfCanvas(52, 52, 668, 300);
    // redRight starts at 0, so a text without its red run fails the first check below. whiteLeft
    // starts one past the last column, so the first white pixel found replaces it.
    int redRight = 0;
    int whiteLeft = 360;
    int whiteRight = 0;
    for (int y = text.y0; y < text.y1; ++y)
        for (int x = text.x0; x < text.x1; ++x) {
            const Host::Color c = half[static_cast<std::size_t>(y * 360 + x)];
            if (Red(c)) redRight = std::max(redRight, x);
            if (White(c)) {
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
            }
        }
    EXPECT_GT(redRight, 0) << "the colour run";
    EXPECT_GT(whiteLeft, redRight) << "the bold run stands after the red one";
    // Counted in the first picture, as the base for how much white the completed text must add.
    const int typedWhite = Count(half, text, White);
    box.CompleteText();
    Frames(1);
    const auto full = Screen();
    EXPECT_GT(Count(full, text, White), typedWhite + 20) << "the rest was there, unseen";
    // The hidden rest kept its place: the typed runs did not move.
    EXPECT_EQ(Count(full, {text.x0, text.y0, redRight + 1, text.y1}, Red),
              Count(half, {text.x0, text.y0, redRight + 1, text.y1}, Red));
    SaveGallery("TextBox", full);
}

TEST_F(UiPixelTest, TheStoryScreenShowsTwoChoicesAndAPremiumOne) {
    PriceList prices;
    // The golden door's price comes from this listener, so it is set before the questions are
    // added.
    GameUIListener::Set(&prices);
    GameUI& ui = GameUI::Create();
    ui.ShowTextBox(true);
    ui.ShowText("Mira", "Which way?");
    // Ends the typing at once, so the picture does not depend on how much text a single frame
    // would type.
    ui.CompleteText();
    ui.AddQuestion("Left", "", nullptr);
    ui.AddQuestion("Right", "", nullptr);
    ui.AddQuestion("The golden door", "gold", nullptr);
    Frames(1);
    const auto pixels = Screen();
    SaveGallery("StoryScreen", pixels);
    // Three buttons of 84 units and 20 apart, centred in 380..1160.
    const float top = 770 + (3 * 84 + 2 * 20) / 2.0f;
    // The stack is 3 * 84 + 2 * 20 = 292 units high about 770, the middle of 380..1160, so its top
    // is 916. The centres are 874, 770 and 666, one button and one gap (104) apart.
    const float centres[] = {top - 42, top - 42 - 104, top - 42 - 208};
    // The blue channel tells the two kinds apart: a plain choice needs more than 0.75 of it, the
    // premium one less than 0.7.
    for (int i = 0; i < 3; ++i) {
        // Left of the text, inside the button.
        const Host::Color c = At(pixels, 70, static_cast<int>(centres[i] / 2));
        // The buttons are a little see-through over the (here black) scene.
        if (i < 2)
            EXPECT_TRUE(c.r > 0.8f && c.g > 0.8f && c.b > 0.75f) << "choice " << i;
        else
            EXPECT_TRUE(c.r > 0.85f && c.g > 0.75f && c.b < 0.7f) << "premium choice";
    }
    // The price tag at the premium button's right shows its price in white.
    const Area tag = OfCanvas(660 - 108 + 4, centres[2] - 28, 660 - 16, centres[2] + 28);
    // With the centre at 666 the tag covers the pixels 278..322 × 319..347, 44 * 28 = 1232 in all.
    // Its reddish ground has to fill more than 100 of them and the price's thin strokes more than
    // 5.
    EXPECT_GT(Count(pixels, tag, [](Host::Color c) { return c.r > 0.55f && c.g < 0.3f; }), 100);
    EXPECT_GT(Count(pixels, tag, White), 5);
}

TEST_F(UiPixelTest, TheBacklogOpensAtItsBottom) {
    GameUI& ui = GameUI::Create();
    BacklogUI& backlog = *ui._backlog;
    backlog.Show(true);
    std::string text;
    // Each line ends in a newline and carries tags. The checks below expect 100 lines, so the last
    // newline must not add an empty one, and the tags must be gone from the stored text.
    for (int i = 0; i < 100; ++i) text += "<b>line</b> " + std::to_string(i) + "\n";
    backlog.SetContent(text);
    Frames(2);
    const auto pixels = Screen();
    SaveGallery("Backlog", pixels);
    DynamicVScrollText& list = *backlog._scrollView;
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(list.lines.size(), 100u);
    EXPECT_EQ(list.lines.back(), "line 99");
    // The furthest scroll position is what the viewport cannot show: content of 3000 units in a
    // viewport of 1000 would give 2000.
    EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ContentSize() - list.ViewportSize());
    // Text near the bottom of the viewport, and the scrollbar's fill gone to the bottom.
    const Area bottom = OfCanvas(40, 40, 640, 120);
    // The position alone would not prove that the last lines are drawn, so bright pixels are
    // counted in the lowest part of the screen too.
    EXPECT_GT(Count(pixels, bottom, [](Host::Color c) { return c.r > 0.7f; }), 20);
}

// Opens the windows one after another from their stock templates and puts each through the same
// colour checks.
TEST_F(UiPixelTest, EveryWindowTemplateDrawsItsButtonAndText) {
    DefaultTexts::Install();
    Host::GameObject& root = host.CreateObject("Menu");
    root.AddComponent<Host::UiRect>();
    root.AddComponent<Host::Canvas>();
    Host::GameObject& stack = host.CreateObject("Modal", &root);
    stack.AddComponent<Host::UiRect>().Stretch();
    MenuModalUI& menu = stack.AddComponent<MenuModalUI>();
    // The templates must be in place before the first Show call below needs one.
    menu.UseStockTemplates();
    Host::GameObject& underObject = host.CreateObject("Under", &root);
    underObject.AddComponent<Host::UiRect>().Stretch();
    MenuUnderModalUI& under = underObject.AddComponent<MenuUnderModalUI>();
    under.UseStockTemplates();

    struct Case {
        const char* name;
        // A function rather than a window, so that nothing opens until the loop reaches the case
        // and the windows do not cover each other.
        std::function<ModalWindow*()> open;
        // Read only when the opened window turns out to be a ModalMessage; for other windows the
        // value has no effect.
        bool captionShown;
    };
    // The lambdas hold menu and under by reference. The chapter end and game end windows come from
    // under, all the others from menu.
    const std::vector<Case> cases = {
        {"ModalMessage",
         [&]() -> ModalWindow* { return menu.ShowMessage("", "The harbour is quiet tonight.", nullptr); },
         false},
        {"ModalMessageWithCaption",
         [&]() -> ModalWindow* { return menu.ShowMessage("Notice", "The harbour is quiet.", nullptr); },
         true},
        {"ModalConfirm",
         [&]() -> ModalWindow* { return menu.ShowConfirm("Restart", "Play the chapter again?", nullptr); },
         true},
        {"ModalPrize", [&]() -> ModalWindow* { return menu.ShowLoginBonus(5, nullptr); }, true},
        {"ModalNotEnoughRuby",
         [&]() -> ModalWindow* { return menu.ShowNotEnoughRuby(std::nullopt, nullptr); }, false},
        {"ModalNotEnoughTicket",
         [&]() -> ModalWindow* { return menu.ShowNotEnoughTicket("No tickets left.", nullptr); }, false},
        {"ModalInput",
         [&]() -> ModalWindow* { return menu.ShowInput("Your name?", "Mira", 12, true, nullptr); }, false},
        {"ModalList",
         [&]() -> ModalWindow* {
             // The drop-down stays shut here; opening it and picking from it has its own test
             // further down.
             return menu.ShowList("Language", {"English", "Deutsch"}, nullptr);
         },
         false},
        {"ModalReview", [&]() -> ModalWindow* { return menu.ShowReview(nullptr); }, true},
        {"ModalChapterEnd",
         [&]() -> ModalWindow* { return under.ShowChapterEnd(true, nullptr, nullptr, nullptr); }, false},
        {"ModalGameEnd", [&]() -> ModalWindow* { return under.ShowGameEnd(nullptr, nullptr, nullptr); },
         false},
    };
    // The two end windows are let through the check of the centre pixel by name. One side of that
    // comparison is a std::string, because == between two char pointers would compare addresses,
    // not letters.
    for (const Case& c : cases) {
        ModalWindow* window = c.open();
        // Ends the whole test on null, since the window is used further down.
        ASSERT_NE(window, nullptr) << c.name;
        Frames(2);
        const auto pixels = Screen();
        SaveGallery(c.name, pixels);
        // The panel, a button of the theme's colours, and dark text on the panel.
        EXPECT_TRUE(Near(At(pixels, 180, 320), 0xF4 / 255.0f, 0xF1 / 255.0f, 0xEA / 255.0f, 0.1f) ||
                    c.name == std::string("ModalChapterEnd") || c.name == std::string("ModalGameEnd"))
            << c.name;
        // Any of four button colours will do, as the windows do not share one. The area holds 300
        // * 440 = 132000 pixels, of which more than 500 must match.
        const int buttons = Count(pixels, {30, 100, 330, 540}, [](Host::Color p) {
            return Near(p, 0x3C / 255.0f, 0x5A / 255.0f, 0x9A / 255.0f, 0.05f) ||
                   Near(p, 0xC0 / 255.0f, 0x8A / 255.0f, 0x1E / 255.0f, 0.05f) ||
                   Near(p, 0xB0 / 255.0f, 0x30 / 255.0f, 0x4A / 255.0f, 0.05f) ||
                   Near(p, 0x2E / 255.0f, 0x7D / 255.0f, 0x5B / 255.0f, 0.05f);
        });
        EXPECT_GT(buttons, 500) << c.name;
        EXPECT_GT(Count(pixels, {40, 200, 320, 440}, Dark), 30) << c.name;
        // The cast gives null for a window that is not a ModalMessage, and the caption checks are
        // then skipped.
        if (auto* message = dynamic_cast<ModalMessage*>(window)) {
            EXPECT_EQ(message->_caption->Object().ActiveSelf(), c.captionShown) << c.name;
            // The caption's strip at the panel's top holds text only when there is a caption.
            const int captionText = Count(pixels, OfCanvas(100, 774, 620, 826), Dark);
            // Works in both directions: with a caption more than 20 dark pixels are required,
            // without one at most 20 are allowed.
            EXPECT_EQ(captionText > 20, c.captionShown) << c.name;
        }
        // A case does not record which menu opened its window, so both are closed. The frames that
        // follow let the window go before the next picture is taken.
        menu.CloseAll();
        under.CloseAll();
        Frames(3);
    }
}

// One window over the story stack: the ad window, the list window.
class WindowPixelTest : public UiPixelFixture {
protected:
    // The base comes first because host is used right after it. The texts are installed before any
    // window opens, as the tests expect translated captions.
    void SetUp() override {
        UiPixelFixture::SetUp();
        DefaultTexts::Install();
        Host::GameObject& root = host.CreateObject("Menu");
        root.AddComponent<Host::UiRect>();
        root.AddComponent<Host::Canvas>();
        Host::GameObject& stack = host.CreateObject("Modal", &root);
        stack.AddComponent<Host::UiRect>().Stretch();
        menu = &stack.AddComponent<MenuModalUI>();
        // Only the two templates these tests use are set, by name, instead of the whole stock set.
        menu->_ad = UiTemplates::Get("ModalAd");
        menu->_list = UiTemplates::Get("ModalList");
    }
    // Points to a component held by the stack object; it is null until SetUp has run and is not
    // deleted here.
    MenuModalUI* menu = nullptr;
};

TEST_F(WindowPixelTest, TheAdWindowShowsItsPictureAtItsWidthAndItsButton) {
    // 300 × 200: teal on the left half, orange on the right.
    std::vector<std::uint8_t> rgba;
    // All 200 rows are alike, so the checks hold whichever end of the picture the texture's first
    // row is. The buffer comes to 300 * 200 * 4 = 240000 bytes.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool left = x < 150;
            // Four bytes a pixel: red, green, blue, alpha. The list's elements are int, and each
            // value fits the byte it is converted to.
            for (std::uint8_t v : {left ? 0x20 : 0xF0, left ? 0xA0 : 0x80, left ? 0x90 : 0x20, 0xFF})
                rgba.push_back(v);
        }
    // Stays empty until the callback runs, so the last check tells a missing answer from a false
    // one.
    std::optional<bool> answer;
    ModalAd* ad = menu->ShowAd(Host::Texture2D::Create(300, 200, rgba), [&](bool r) { answer = r; });
    ASSERT_NE(ad, nullptr);
    Frames(2);
    const auto pixels = Screen();
    SaveGallery("ModalAd", pixels);
    // Fitted to the rect's 600 units: 600 × 400 about the centre, x 30..330, y 220..420 px.
    auto teal = [](Host::Color c) { return Near(c, 0x20 / 255.0f, 0xA0 / 255.0f, 0x90 / 255.0f, 0.06f); };
    auto orange = [](Host::Color c) { return Near(c, 0xF0 / 255.0f, 0x80 / 255.0f, 0x20 / 255.0f, 0.06f); };
    // Each half is checked 4 pixels inside its edges: 142 * 192 = 27264 pixels, of which more than
    // 23400 must match. Columns 176 to 183 are left out because the colours may blend where they
    // meet.
    EXPECT_GT(Count(pixels, {34, 224, 176, 416}, teal), 130 * 180);
    EXPECT_GT(Count(pixels, {184, 224, 326, 416}, orange), 130 * 180);
    // Strips 10 pixels high just above and below the picture. Teal in either would mean it had
    // been stretched beyond the 200 pixels its proportions allow.
    EXPECT_EQ(Count(pixels, {34, 430, 326, 440}, teal) + Count(pixels, {34, 200, 326, 210}, teal), 0)
        << "the picture keeps its shape";
    // The OK button under it, its caption in white.
    const Area ok = OfCanvas(240, 148, 480, 220);
    EXPECT_GT(
        Count(pixels, ok, [](Host::Color c) { return Near(c, 0x3C / 255.0f, 0x5A / 255.0f, 0x9A / 255.0f); }),
        500);
    // The limit of 0.6 is lower than White's, so thin caption strokes that blend with the button
    // still count.
    EXPECT_GT(Count(pixels, ok, [](Host::Color c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; }), 10);
    EXPECT_EQ(ad->LabelNamed("OKText")->GetText(), "OK") << "the caption's key translated";
    // Called directly in place of a click. No frame runs before the check, so the answer must
    // arrive during the call itself.
    ad->OnOK();
    EXPECT_EQ(answer, true);
}

// Follows one pick from start to end: open the list, click an item, see the list close, then
// confirm with OK.
TEST_F(WindowPixelTest, TheListWindowsDropDownOpensOverItAndPicks) {
    std::optional<std::string> answer;
    ModalList* list = menu->ShowList("Language", {"English", "Deutsch", "Suomi"},
                                     [&](std::optional<std::string> r) { answer = r; });
    ASSERT_NE(list, nullptr);
    Frames(2);
    Host::Dropdown& dropdown = *list->_dropDown;
    dropdown.Open();
    ASSERT_TRUE(dropdown.IsOpen());
    // Draws the opened list; without this frame the picture would still show the window with the
    // list shut.
    Frames(1);
    const auto open = Screen();
    SaveGallery("ModalListOpen", open);
    // Under the box (its bottom at 550 units): three items of 64 and the padding, white,
    // over the panel's OK button, with the options' dark text.
    const Area items = OfCanvas(104, 350, 616, 546);
    // The area is 256 * 98 = 25088 pixels, and more than 16000 must be white. That is more than
    // the panel with its coloured button could give, so the list must lie on top.
    EXPECT_GT(Count(open, items, White), 200 * 80);
    EXPECT_GT(Count(open, items, Dark), 60);
    // Guards the index below, which would be out of range on a shorter list.
    ASSERT_EQ(dropdown.Items().size(), 3u);
    // Items count from 0, so this is the second option, "Deutsch".
    dropdown.Items()[1]->GetComponent<Host::Button>()->Click();
    // Gives the list time to disappear before the next picture is taken.
    Frames(3);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.SelectedIndex(), 1);
    const auto picked = Screen();
    // The list is gone: the OK button shows again where the items were.
    EXPECT_GT(Count(picked, OfCanvas(260, 458, 460, 500),
                    [](Host::Color c) { return Near(c, 0x3C / 255.0f, 0x5A / 255.0f, 0x9A / 255.0f); }),
              1000);
    // The caption shows the pick.
    EXPECT_GT(Count(picked, OfCanvas(110, 555, 400, 615), Dark), 40);
    // The callback receives the text of the chosen option, not its index.
    list->OnOK();
    EXPECT_EQ(answer, "Deutsch");
}

// Sets half progress and a data size, then checks the bar's two halves separately and the texts
// around it.
TEST_F(UiPixelTest, LayerOfLoadingShowsItsBarAndTheSize) {
    DefaultTexts::Install();
    LoadingUI::Create();
    Frames(1);
    LoadingUI::Show(true);
    // The bar is 560 units long from 80, so half progress ends at 80 + 280 = 360. The areas below
    // stop at 356 and start at 364 to keep clear of that edge.
    LoadingUI::SetProgress(0.5f);
    LoadingUI::SetDataSize(1536, 10240);
    Frames(1);
    const auto pixels = Screen();
    SaveGallery("LoadingScreen", pixels);
    EXPECT_TRUE(Near(At(pixels, 5, 5), 0x10 / 255.0f, 0x10 / 255.0f, 0x18 / 255.0f)) << "the screen's ground";
    // The bar, 80..640 × 618..642 units: filled up to its middle.
    auto fill = [](Host::Color c) { return Near(c, 0xE8 / 255.0f, 0xB0 / 255.0f, 0x22 / 255.0f); };
    auto track = [](Host::Color c) { return Near(c, 0x33 / 255.0f, 0x33 / 255.0f, 0x3D / 255.0f); };
    // 136 * 8 = 1088 pixels lie in this half, and more than 910 must have the fill's colour.
    EXPECT_GT(Count(pixels, OfCanvas(84, 622, 356, 638), fill), 130 * 7);
    // Not one pixel of fill may lie past the middle, which catches a bar drawn too long. The next
    // check makes sure that the empty track is drawn there.
    EXPECT_EQ(Count(pixels, OfCanvas(364, 622, 636, 638), fill), 0);
    EXPECT_GT(Count(pixels, OfCanvas(364, 622, 636, 638), track), 130 * 7);
    // "Loading..." above it and the size under it, in light text.
    auto light = [](Host::Color c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; };
    EXPECT_GT(Count(pixels, OfCanvas(60, 670, 660, 730), light), 40);
    EXPECT_GT(Count(pixels, OfCanvas(80, 560, 640, 600), light), 40);
    // The title is looked up by its object name beneath the loading screen, and its label's text
    // is read instead of its pixels.
    const Host::GameObject* title = Host::UiTemplate::Find(LoadingUI::Instance()->Object(), "Title");
    EXPECT_EQ(title->GetComponent<Host::Label>()->GetText(), "Loading...") << "the title's key translated";
}

TEST_F(UiPixelTest, ChineseJapaneseAndKoreanDrawAsLettersNotBoxes) {
    // White letters of 160 units on black, alone on the screen: which pixels they light.
    auto ink = [&](const std::string& text) {
        Host::GameObject& root = host.CreateObject("Letters");
        root.AddComponent<Host::UiRect>();
        root.AddComponent<Host::Canvas>();
        Host::GameObject& ground = host.CreateObject("Ground", &root);
        ground.AddComponent<Host::UiRect>().Stretch();
        // The black ground is created before the text and so lies behind it; it also covers
        // whatever else is on the screen.
        ground.AddComponent<Host::Image>().color = Host::Color::Black();
        Host::GameObject& object = host.CreateObject("Text", &root);
        object.AddComponent<Host::UiRect>().Stretch();
        Host::Label& label = object.AddComponent<Host::Label>();
        label.fontSize = 160;
        label.color = Host::Color::White();
        label.align = Host::TextAlign::Center;
        label.verticalAlign = Host::TextVerticalAlign::Middle;
        label.SetText(text);
        Frames(1);
        std::vector<bool> lit;
        // Red alone is enough here, as the drawing holds only black, white and the greys between
        // them.
        for (const Host::Color c : Screen()) lit.push_back(c.r > 0.5f);
        // The canvas is removed and one more frame drawn, so the next call does not find these
        // letters still on the screen.
        root.Destroy();
        Frames(1);
        return lit;
    };
    // Counts the places where two drawings disagree. Both must have the same length, which holds
    // because both come from the same screen.
    auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
        return n;
    };
    // A character no installed font has: the font's box.
    const auto box = ink("\xF4\x8F\xBF\xBD");
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Chinese", "\xE4\xB8\xAD"},   // 中
        {"Chinese", "\xE5\x9B\xBD"},   // 国
        {"Japanese", "\xE3\x81\x82"},  // あ
        {"Korean", "\xED\x95\x9C"},    // 한
    };
    // Keeps the earlier drawings, so that each new character is compared with all those before it.
    std::vector<std::vector<bool>> drawn;
    for (const Case& c : cases) {
        const auto lit = ink(c.text);
        EXPECT_GT(std::count(lit.begin(), lit.end(), true), 300) << c.name << " " << c.text;
        EXPECT_GT(differ(lit, box), 300) << c.name << " " << c.text << " is not the box";
        for (const auto& other : drawn) EXPECT_GT(differ(lit, other), 300) << c.name << " " << c.text;
        drawn.push_back(lit);
    }
}

}  // namespace
}  // namespace Quillane::Player::UI::Testing
