/*
 * Tests the stack of modal windows and the answers its windows give. Opening a window hides the
 * one below, closing it shows that one again, and the stack's own object is inactive while nothing
 * is open. Answers arrive through callbacks during the call that closes the window, but the window
 * object itself is destroyed frames later, so tests can still read it right after closing. Tests
 * of the stack order use fake windows; the others open real ones from the stock templates and
 * usually run one frame first so that they start.
 */
#include "host/GameObject.h"
#include "host/graphics/NullDevice.h"
#include "host/graphics/Texture2D.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Label.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiRect.h"
#include "tests/ui/UiFixture.h"
#include "ui/DefaultTexts.h"
#include "ui/LocalizedString.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"
#include "ui/ModalAd.h"
#include "ui/ModalChapterEnd.h"
#include "ui/ModalConfirm.h"
#include "ui/ModalInput.h"
#include "ui/ModalList.h"
#include "ui/ModalMessage.h"
#include "ui/ModalNotEnoughRuby.h"
#include "ui/ModalReview.h"
#include "ui/UiTemplates.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {
namespace {

// A window that records what the stack does to it.
class FakeWindow : public ModalWindow {
public:
    void Back() override { ++backs; }
    int backs = 0;
};

class ModalStackTest : public UiFixture {
protected:
    // The base runs first so the host knows its screen size before the stack is built. The rect is
    // added ahead of the menu component, and the stock templates are what the Show calls build
    // their windows from.
    void SetUp() override {
        UiFixture::SetUp();
        Host::GameObject& object = host.CreateObject("stack");
        object.AddComponent<Host::UiRect>();
        menu = &object.AddComponent<MenuModalUI>();
        menu->UseStockTemplates();
    }

    // Creates the window under the stack's object but doesn't open it; a test passes it to
    // OpenModal when it wants it shown.
    FakeWindow* Fake(const std::string& name) {
        Host::GameObject& object = host.CreateObject(name, &menu->Object());
        return &object.AddComponent<FakeWindow>();
    }
    // A window counts as shown only if its own flag and its object's active state agree. The
    // stack's state isn't included and is checked separately.
    std::vector<bool> Visible(const std::vector<FakeWindow*>& windows) {
        std::vector<bool> shown;
        for (FakeWindow* w : windows) shown.push_back(w->IsVisible() && w->Object().ActiveSelf());
        return shown;
    }

    MenuModalUI* menu = nullptr;
};

TEST_F(ModalStackTest, OnlyTheTopmostIsShownAndTheStackHidesWhenEmpty) {
    FakeWindow* a = Fake("A");
    FakeWindow* b = Fake("B");
    FakeWindow* c = Fake("C");
    struct Step {
        const char* op;
        FakeWindow* window;
        std::vector<bool> visible;
        bool stackActive;
    };
    // Closing B twice changes nothing the second time. Closing A while C is on top leaves C
    // showing, and when C closes B appears; A has already left the stack, so closing B then
    // empties it.
    const std::vector<Step> steps = {
        {"open", a, {true, false, false}, true},    {"open", b, {false, true, false}, true},
        {"close", b, {true, false, false}, true},   {"close", b, {true, false, false}, true},
        {"open", b, {false, true, false}, true},    {"open", c, {false, false, true}, true},
        {"close", a, {false, false, true}, true},   {"close", c, {false, true, false}, true},
        {"close", b, {false, false, false}, false},
    };
    for (const Step& step : steps) {
        if (std::string(step.op) == "open")
            menu->OpenModal(step.window);
        else
            menu->CloseModal(step.window);
        EXPECT_EQ(Visible({a, b, c}), step.visible) << step.op << " " << step.window->Object().Name();
        EXPECT_EQ(menu->Object().ActiveSelf(), step.stackActive);
    }
}

TEST_F(ModalStackTest, AClosedWindowLivesOneMoreFrameAndIsGoneAfterTheSecond) {
    FakeWindow* a = Fake("A");
    menu->OpenModal(a);
    Frames(1);
    // A handle turns false once its window is destroyed, so it can be tested at a point where the
    // raw pointer may no longer be used.
    const Host::Handle<FakeWindow> handle(a);
    menu->CloseModal(a);  // frame f
    Frames(1);            // f + 1
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle->destroyed);
    Frames(1);  // f + 2
    EXPECT_FALSE(handle);
}

TEST_F(ModalStackTest, CloseAllClosesFromTheTopAndTellsTheWaitersTheirWindowIsGone) {
    std::vector<std::string> order;
    std::vector<FakeWindow*> windows;
    for (const char* name : {"A", "B", "C"}) {
        FakeWindow* w = Fake(name);
        // The name is captured by value because the loop variable changes with each pass. The
        // order is read without running a frame, so the callbacks have to run inside CloseAll.
        w->onDismissed = [&order, name] { order.push_back(name); };
        menu->OpenModal(w);
        windows.push_back(w);
    }
    menu->CloseAll();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_FALSE(menu->Object().ActiveSelf());
    EXPECT_FALSE(menu->HasModals());
}

TEST_F(ModalStackTest, AnAnswerMayOpenTheNextWindowWhichIsThenTheOnlyOneShown) {
    // Filled in by the first window's answer, while that window is still closing. The stack must
    // drop the first window without also hiding or removing the one just opened.
    ModalConfirm* second = nullptr;
    ModalMessage* first =
        menu->ShowMessage("", "first", [&] { second = menu->ShowConfirm("", "second", nullptr); });
    Frames(1);
    first->OnOK();
    ASSERT_NE(second, nullptr);
    // Stops the test here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(menu->modals.size(), 1u);
    EXPECT_EQ(menu->modals[0].Get(), second);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_FALSE(first->IsVisible());
}

// What a window's buttons and the back key answer.
struct Answer {
    bool closed = false;
    // Stays empty if no answer arrived. That differs from "none", which means the callback ran
    // with an empty optional.
    std::string result;
};

// Back gives the same answer as the refusing button, or as OK where there is nothing to refuse. An
// input that isn't closable ignores Close and Back and sends no answer, yet OK still closes it. A
// list answers its first entry if nothing was picked, an empty list or input answers none, and a
// review without a tap answers 0.
TEST_F(ModalStackTest, ButtonsAndBackAnswerPerWindow) {
    struct Case {
        const char* window;
        const char* action;
        bool closable;
        bool closed;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"message", "OK", true, true, "done"},    {"message", "Back", true, true, "done"},
        {"confirm", "OK", true, true, "true"},    {"confirm", "Cancel", true, true, "false"},
        {"confirm", "Back", true, true, "false"}, {"ruby", "OK", true, true, "true"},
        {"ruby", "Back", true, true, "false"},    {"input", "OK", true, true, "Mira"},
        {"input", "Close", true, true, "none"},   {"input", "Back", true, true, "none"},
        {"input", "Close", false, false, ""},     {"input", "Back", false, false, ""},
        {"input", "OK", false, true, "Mira"},     {"empty input", "OK", true, true, "none"},
        {"list", "OK", true, true, "a"},          {"list", "Close", true, true, "none"},
        {"empty list", "OK", true, true, "none"}, {"review", "OK", true, true, "0"},
        {"review", "Back", true, true, "0"},
    };
    for (const Case& c : cases) {
        Answer answer;
        // Shared by the input and list windows, whose answers are optional strings.
        auto text = [&](const std::optional<std::string>& s) { answer.result = s ? *s : "none"; };
        ModalWindow* window = nullptr;
        const std::string kind = c.window;
        if (kind == "message")
            window = menu->ShowMessage("", "m", [&] { answer.result = "done"; });
        else if (kind == "confirm")
            window = menu->ShowConfirm("", "m", [&](bool yes) { answer.result = yes ? "true" : "false"; });
        else if (kind == "ruby")
            window = menu->ShowNotEnoughRuby(std::nullopt,
                                             [&](bool yes) { answer.result = yes ? "true" : "false"; });
        else if (kind == "input" || kind == "empty input")
            window = menu->ShowInput("name?", kind == "input" ? "Mira" : "", 12, c.closable, text);
        else if (kind == "list" || kind == "empty list")
            window = menu->ShowList(
                "pick", kind == "list" ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{},
                text);
        else if (kind == "review")
            window = menu->ShowReview([&](int stars) { answer.result = std::to_string(stars); });
        ASSERT_NE(window, nullptr) << kind;
        // Lets the window start before a button or the back key is used on it.
        Frames(1);
        const std::string action = c.action;
        if (action == "Back")
            window->Back();
        else if (Host::Button* button = window->ButtonNamed(action))
            button->Click();
        // Read before CloseAll below, which would make every case look closed. The pointer is
        // still good here because no frame has run since the window was closed.
        answer.closed = !window->IsVisible() && !menu->HasModals();
        EXPECT_EQ(answer.closed, c.closed) << kind << " " << action << " closable " << c.closable;
        EXPECT_EQ(answer.result, c.result) << kind << " " << action << " closable " << c.closable;
        // Removes the windows that refused to close, so the next case starts with an empty stack.
        // It has to happen while the answer captured by the callbacks is still in scope.
        menu->CloseAll();
    }
}

TEST_F(ModalStackTest, TheChapterEndWindowStaysThroughItsButtonsAndTheBackKey) {
    Host::GameObject& object = host.CreateObject("under");
    object.AddComponent<Host::UiRect>();
    MenuUnderModalUI& under = object.AddComponent<MenuUnderModalUI>();
    // This menu isn't given the stock templates as a set, so the one it needs is assigned by hand
    // before the window is shown.
    under._chapterEnd = UiTemplates::Get("ModalChapterEnd");
    int continued = 0;
    ModalChapterEnd* window = under.ShowChapterEnd(
        true, nullptr, [&] { ++continued; }, nullptr);
    ASSERT_NE(window, nullptr);
    Frames(1);
    // Closing the topmost window and clicking Continue must both leave this window open; the click
    // still reaches its callback once.
    under.CloseTopmost();
    window->ButtonNamed("Continue")->Click();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(under.HasModals());
    EXPECT_TRUE(window->_restartFree->ActiveSelf());
    EXPECT_FALSE(window->_restartTicket->ActiveSelf());
}

// Letters and digits of any script pass, such as the Arabic digit three, while spaces,
// punctuation, underscores and emoji are refused. The check works on whole code points, so an
// emoji is judged as one character.
TEST_F(ModalStackTest, InputTakesLettersOfAnyScriptAndDigitsOnly) {
    struct Case {
        char32_t c;
        bool accepted;
    };
    for (const Case c : {Case{U'a', true}, Case{U'Z', true}, Case{U'Ж', true}, Case{U'字', true},
                         Case{U'٣', true}, Case{U'5', true}, Case{U' ', false}, Case{U'-', false},
                         Case{U'_', false}, Case{U'\U0001F600', false}, Case{U'.', false}})
        EXPECT_EQ(ModalInput::AcceptsCharacter(c.c), c.accepted) << static_cast<std::uint32_t>(c.c);

    // Typed and pasted text goes through the check once the window started; the text the
    // caller gave does not.
    ModalInput* window = menu->ShowInput("", "a b", 7, true, nullptr);
    Frames(1);
    // The hyphen, underscore and space are dropped, leaving x, y, z and one Cyrillic letter. With
    // the three characters given at the start that makes 7, exactly the limit, although the text
    // is 8 bytes long; the next input therefore adds nothing.
    window->_inputField->OnTextInput("x-y_z \xD0\x96");
    EXPECT_EQ(window->_inputField->Text(), "a bxyz\xD0\x96");
    window->_inputField->OnTextInput("qq");
    EXPECT_EQ(window->_inputField->Text(), "a bxyz\xD0\x96") << "the limit counts UTF-16 units";
}

// Taps are indexes from 0, so tapping star 2 gives 3 stars. The last tap decides: 2 and then 0
// gives 1, and tapping the same star again doesn't clear it.
TEST_F(ModalStackTest, StarsLightUpToTheTappedOne) {
    struct Case {
        std::vector<int> taps;
        int stars;
    };
    for (const Case& c : {Case{{}, 0}, Case{{2}, 3}, Case{{2, 0}, 1}, Case{{4}, 5}, Case{{4, 4}, 5}}) {
        // Starts at -1 so that an answer of 0 stars can be told from no answer.
        int answered = -1;
        ModalReview* review = menu->ShowReview([&](int stars) { answered = stars; });
        Frames(1);
        for (int tap : c.taps) review->_stars[static_cast<std::size_t>(tap)]->OnPointerUp({}, true);
        review->OnOK();
        EXPECT_EQ(answered, c.stars);
    }
}

// The text for one is returned unformatted, so its {0} stays visible. Every other count tested, 0
// included, takes the plural text with the number put in.
TEST_F(ModalStackTest, BonusTextsAreSingularForOneAndFormattedOtherwise) {
    LocalizedString::SetLanguageTable(
        {{"LOGIN_BONUS_RUBY_MESSAGE", "One ruby {0}"}, {"LOGIN_BONUS_RUBIES_MESSAGE", "{0} rubies"}});
    EXPECT_EQ(MenuModalUI::BonusMessage(1, "LOGIN_BONUS_RUBY_MESSAGE", "LOGIN_BONUS_RUBIES_MESSAGE"),
              "One ruby {0}");
    EXPECT_EQ(MenuModalUI::BonusMessage(5, "LOGIN_BONUS_RUBY_MESSAGE", "LOGIN_BONUS_RUBIES_MESSAGE"),
              "5 rubies");
    EXPECT_EQ(MenuModalUI::BonusMessage(0, "LOGIN_BONUS_RUBY_MESSAGE", "LOGIN_BONUS_RUBIES_MESSAGE"),
              "0 rubies");
}

TEST_F(ModalStackTest, AnAdWithoutAPictureAnswersFalseAtOnce) {
    // Empty until the callback runs, so the check below proves that false was really answered and
    // not merely the starting value.
    std::optional<bool> answer;
    EXPECT_EQ(menu->ShowAd(nullptr, [&](bool r) { answer = r; }), nullptr);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(menu->HasModals());
}

TEST_F(ModalStackTest, FitImageKeepsThePicturesShapeAtTheRectsWidth) {
    // A texture needs graphics; a null device is enough for its size.
    Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 64, 64);
    struct Case {
        int width, height;
        Host::Vector2 size;
    };
    // The width stays 500 and the height follows the picture: 500 * 300 / 600 is 250, and 500 *
    // 500 / 250 is 1000. The second result exceeds the rect's 800, so the height isn't limited by
    // it.
    for (const Case& c : {Case{600, 300, {500, 250}}, Case{250, 500, {500, 1000}}}) {
        // Four bytes for each pixel.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height * 4));
        auto picture = Host::Texture2D::Create(c.width, c.height, pixels);
        ModalAd* ad = menu->ShowAd(picture, nullptr);
        ASSERT_NE(ad, nullptr);
        // Fixes the starting size, so the expected numbers don't depend on the template's layout.
        ad->_rect->SetSizeDelta({500, 800});
        ad->FitImage();
        EXPECT_EQ(ad->_image->Object().GetComponent<Host::UiRect>()->SizeDelta(), c.size);
        // The window lets go of the picture with its answer or, unanswered, when destroyed.
        ad->OnClose();
        EXPECT_EQ(ad->_image->GetTexture(), nullptr);
        // A closed window is gone after its second frame, so three are enough to remove it before
        // the next picture.
        Frames(3);
    }
}

TEST_F(ModalStackTest, WindowsGiveBackTheirBindingsWhenDestroyed) {
    DefaultTexts::Install();
    // Counted after the default texts are installed and compared as a difference, so other
    // bindings don't matter. An open confirm window adds two, and they must be gone once it is
    // destroyed.
    const std::size_t before = LocalizedString::BindingCount();
    ModalConfirm* window = menu->ShowConfirm("Caption", "Message", nullptr);
    Frames(1);
    EXPECT_EQ(LocalizedString::BindingCount(), before + 2);
    EXPECT_EQ(window->_confirmText->GetText(), "OK");
    // Closes the window even though no callback was given.
    window->OnOK();
    Frames(3);
    EXPECT_EQ(LocalizedString::BindingCount(), before);
}

}  // namespace
}  // namespace Quillane::Player::UI::Testing
