// The news popup in the window: a player past the first tutorials starts the game while the
// server has a news item marked for a popup; its first page comes up over the mine, the button
// turns to the second page and closes the popup on it. Screenshots go to $TW_SCREENSHOT_DIR when
// set.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "services/UINewsMessagePopup.h"
#include "state/GameDataTutorials.h"
#include "support/FakeBackend.h"
#include "ui/UIScreenManager.h"

namespace {

class NewsWindowTest : public tw::test::WindowTest {};

TEST_F(NewsWindowTest, ANewsPopupComesUpAtTheStartAndTurnsItsPages) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    backend.news = {{"spring", "", R"({"usePopup":true,"content":[
        {"title":{"en":"Spring Update"},"body":{"en":"The Mushroom biome has new blocks to break, and chests drop more often this week."},"buttonText":{"en":"Next"}},
        {"title":{"en":"Redeem Codes"},"body":{"en":"Follow us for codes that give free chests."},"buttonText":{"en":"Got it"}}]})",
                     1767225600}};
    GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE1_swing)] = true;
    GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE2_buy)] = true;
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(90);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    auto* popup = screens->GetScreenComponent<UINewsMessagePopup>();
    ASSERT_NE(popup, nullptr) << "the news popup is up";
    EXPECT_EQ(popup->TitleText->text, "Spring Update");
    Shot("news-popup.png");

    engine::GameObject* button = popup->ButtonText->transform()->parent()->gameObject();
    ClickOn(button, 70);
    EXPECT_EQ(popup->TitleText->text, "Redeem Codes");
    Shot("news-popup-page2.png");
    ClickOn(button, 60);
    EXPECT_EQ(screens->GetScreenComponent<UINewsMessagePopup>(), nullptr) << "closed on its last page";
}

} // namespace
