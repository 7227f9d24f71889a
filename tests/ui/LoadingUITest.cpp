/*
 * Checks the loading layer, which is driven through static calls that work whether or not a layer
 * exists. A request made early is kept and applied when the layer starts in its first frame, so
 * the tests create the layer, run a frame and then look at its widgets. The size text is a pure
 * function and is tested without a fixture.
 */
#include "host/GameObject.h"
#include "host/ui/Label.h"
#include "host/ui/Slider.h"
#include "tests/ui/UiFixture.h"
#include "ui/LoadingModalUI.h"
#include "ui/LoadingScreenUI.h"
#include "ui/LoadingUI.h"

#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {
namespace {

using LoadingUITest = UiFixture;

// Sizes come in units of 1/1024 MB. Ties go to the even hundredth: 128/1024 is 0.125 and gives
// 0.12, while 384/1024 is 0.375 and gives 0.38. Trailing zeros are dropped, so 1023/1024 rounds to
// plain "1MB".
TEST(LoadingScreenUITest, DataSizeInMegabytesRoundedToEvenHundredths) {
    struct Case {
        int loaded, total;
        std::string text;
    };
    for (const Case& c :
         {Case{1536, 10240, "1.5MB / 10MB"}, Case{0, 0, "0MB / 0MB"}, Case{128, 1024, "0.12MB / 1MB"},
          Case{384, 1024, "0.38MB / 1MB"}, Case{1023, 1024, "1MB / 1MB"}, Case{640, 1024, "0.62MB / 1MB"},
          Case{1034, 2048, "1.01MB / 2MB"}, Case{-512, 1024, "-0.5MB / 1MB"}})
        EXPECT_EQ(LoadingScreenUI::DataSizeText(c.loaded, c.total), c.text) << c.loaded << " " << c.total;
}

TEST_F(LoadingUITest, TheIndicatorShowsOnlyWithoutTheScreen) {
    LoadingUI& layer = LoadingUI::Create();
    struct Case {
        bool screen, hud;
        bool screenShown, hudShown;
    };
    // Before the layer starts nothing changes; the last request counts at its start.
    LoadingUI::Show(true);
    EXPECT_FALSE(layer._loadingScreen->Object().ActiveSelf());
    Frames(1);
    EXPECT_TRUE(layer._loadingScreen->Object().ActiveSelf());
    for (const Case c : {Case{false, false, false, false}, Case{false, true, false, true},
                         Case{true, false, true, false}, Case{true, true, true, false}}) {
        // With both requested the screen wins and the indicator stays hidden.
        LoadingUI::Show(c.screen);
        LoadingUI::ShowHud(c.hud);
        EXPECT_EQ(layer._loadingScreen->Object().ActiveSelf(), c.screenShown);
        EXPECT_EQ(layer._loadingHUD->ActiveSelf(), c.hudShown);
    }
}

TEST_F(LoadingUITest, ShowingAShownScreenKeepsItsBarWhileHidingResetsIt) {
    LoadingUI& layer = LoadingUI::Create();
    Frames(1);
    LoadingUI::Show(true);
    LoadingUI::SetProgress(0.4f);
    LoadingUI::SetDataSize(1536, 10240);
    // A repeated request must not reset the progress and size set above; only the hide that
    // follows clears them.
    LoadingUI::Show(true);
    EXPECT_TRUE(layer._loadingScreen->_progressBar->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(layer._loadingScreen->_progressBar->Value(), 0.4f);
    EXPECT_EQ(layer._loadingScreen->_dataSize->GetText(), "1.5MB / 10MB");
    LoadingUI::Show(false);
    LoadingUI::Show(true);
    EXPECT_FALSE(layer._loadingScreen->_progressBar->Object().ActiveSelf());
    EXPECT_FALSE(layer._loadingScreen->_dataSize->Object().ActiveSelf());
}

TEST_F(LoadingUITest, CallsWithoutALayerWaitForOne) {
    int answered = 0;
    LoadingUI::SetProgress(0.5f);
    LoadingUI::ShowMessage("", "wait", [&] { ++answered; });
    LoadingUI::ShowHud(true);
    LoadingUI& layer = LoadingUI::Create();
    EXPECT_FALSE(layer._modal->HasModals());
    Frames(1);
    EXPECT_TRUE(layer._modal->HasModals());
    EXPECT_TRUE(layer._loadingHUD->ActiveSelf());
    // A destroyed layer leaves the slot free for the next one.
    layer.Object().Destroy();
    Frames(1);
    EXPECT_EQ(LoadingUI::Instance(), nullptr);
    // With the slot empty again, this call must be kept without reaching for the destroyed layer.
    LoadingUI::Show(true);
}

}  // namespace
}  // namespace Quillane::Player::UI::Testing
