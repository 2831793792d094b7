// The redeem box in the window, as a player reaches it: the HUD's settings button, the settings
// tab's code button, the enter-code button that opens the entry; the submit button stays off while
// the field is empty, the dots run while the server answers, the success text shows and the box
// goes back to the mine, with the code's blocks in the inventory; keys typed into the code are
// letters and spaces only (no shake, no test menu screenshot). Screenshots of the entry, the
// wait and the result go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "services/UIRedeemCodePopup.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "support/FakeMakerWebApi.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISettingsScreen.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class RedeemWindowTest : public tw::test::WindowTest {
protected:
    // The HUD's settings button, then the settings tab's code button.
    UIRedeemCodePopup* OpenTheBox() {
        UIScreenManager* manager = UIScreenManager::Instance.get();
        if (!manager) return nullptr;
        Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
        Step(30);
        auto* window = manager->GetActiveScreenComponent<UITabbedWindow>();
        if (!window) return nullptr;
        auto* settings = window->tabChildren[0]->GetComponent<UISettingsScreen>();
        if (!settings) return nullptr;
        ClickOn(settings->transform()->Find("CodeButton")->gameObject(), 30);
        return manager->GetScreenComponent<UIRedeemCodePopup>();
    }
};

TEST_F(RedeemWindowTest, TheSettingsCodeButtonOpensTheBoxThatRedeemsACode) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    auto& api = tw::test::FakeMakerWebApi::Install();
    api.answer = [](const tw::test::FakeMakerWebApi::Request& r) {
        return tw::test::FakeMakerWebApi::Signed(r, R"({"item":"blocks-Gold-25"})", GameData::userID());
    };
    UIScreenManager* manager = UIScreenManager::Instance.get();
    auto* box = OpenTheBox();
    ASSERT_NE(box, nullptr) << "the code button opens the redeem box";
    Shot("redeem-closed.png");

    ClickOn(box->enterCodeButtonGraphic.get(), 30);
    ASSERT_TRUE(box->inputFieldGraphic->activeSelf());
    EXPECT_FALSE(box->submitButton->interactable) << "nothing typed yet";
    box->codeInput->set_text("SPRING25");
    EXPECT_TRUE(box->submitButton->interactable);
    box->codeInput->set_text("");
    EXPECT_FALSE(box->submitButton->interactable);
    box->codeInput->set_text("SPRING25");
    Step(5);
    Shot("redeem-entry.png");

    const int32_t gold = GameData::GetBlockCount(BlockIndex::Gold);
    api.hold = true;
    ClickOn(box->submitButtonGraphic.get(), 3);
    ASSERT_EQ(api.requests.size(), 1u);
    EXPECT_FALSE(box->inputFieldGraphic->activeSelf());
    EXPECT_EQ(box->dotsText->text, ".");
    Step(30);
    EXPECT_EQ(box->dotsText->text, "..") << "a dot more every half second";
    Shot("redeem-waiting.png");
    api.Release();
    Step(20);
    EXPECT_EQ(box->dotsText->text, "Success!") << "the answer arrived";
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), gold + 25);
    Shot("redeem-success.png");
    Seconds(2.5);
    EXPECT_EQ(manager->GetScreenComponent<UIRedeemCodePopup>(), nullptr) << "back to the mine";
}

// What the keys type into the code is the code's: an S is no shake of the device (which mines) and,
// with the test menu on, a space is no screenshot.
TEST_F(RedeemWindowTest, KeysTypedIntoTheCodeAreOnlyTheCode) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameModules::RegisterDebugCommands();
    ASSERT_FALSE(DebugCommands::RunInMainScene("testmenu", {}));
    GUITest::Instance->hidebuttons = true;
    Step(2);
    auto* box = OpenTheBox();
    ASSERT_NE(box, nullptr);
    ClickOn(box->enterCodeButtonGraphic.get(), 30);
    ClickOn(box->codeInput->gameObject(), 3);
    ASSERT_TRUE(box->codeInput->isFocused());
    const double picks = GameData::currentPicks;
    Type("ss s");
    Step(10);
    EXPECT_EQ(box->codeInput->text(), "ss s");
    EXPECT_EQ(GameData::currentPicks, picks) << "the S keys typed, they did not shake the device";
    EXPECT_EQ(FilesStartingWith("tunnelwight-screenshot"), 0) << "the space typed, it took no screenshot";
}

} // namespace
