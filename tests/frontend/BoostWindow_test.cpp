// The ad boost and the buffs on the HUD in the window: with a second biome open the badge reads
// "x0" with its shine; a click opens "BoostPPSPopup", whose Watch button plays the local
// placeholder video; once it pays the badge reads "x2" at level 1 and the buff list shows the
// boost's line with its time. With a skill point affordable the player button shows its dot.
// Screenshots: the HUD before, the popup, the video, the HUD after.
#include "abilities/BoostController.h"
#include "abilities/ui/UIBoostPopup.h"
#include "abilities/ui/UIBuffStrip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "platform/PlaceholderAds.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPicks.h"
#include "support/FakeReachability.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class BoostWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::Service<platform::RewardedAds>::Install(platform::PlaceholderAds());
        tw::test::FakeReachability::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    UIScreenManager* manager = nullptr;
};

TEST_F(BoostWindowTest, AVideoWatchedFromTheBadgeDoublesThePicksAndListsTheBoost) {
    GameData::biomesUnlocked[1] = true;
    BiomeController::BiomeChange.Invoke();
    GameData::currentPicks = 150;  // the first skill point costs 100
    Step(70);
    auto* strip = manager->LoadedScreen(UIBuffStrip::kScreenName)->GetComponent<UIBuffStrip>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->BoostImageRoot->activeSelf());
    EXPECT_EQ(strip->BoostMultiplierText->text, "x0");
    EXPECT_TRUE(strip->Shine->gameObject()->activeSelf());
    EXPECT_TRUE(UIHUDController::Instance->playerLoc->transform()->Find("Pip")->gameObject()->activeSelf());
    Shot("boost-hud-before.png");

    ClickOn(strip->BoostImageRoot.get(), 30);
    auto* popup = manager->GetScreenComponent<UIBoostPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), UIBoostPopup::kScreenName);
    EXPECT_EQ(popup->messageLoc->Term(), "UI_POPUP/ADBOOST_BODY_FRESH");
    Shot("boost-popup.png");

    ClickOn(popup->okayButtonAds.get(), 20);
    GameObject* watch = GameObject::Find("PlaceholderAd/Watch to the end");
    ASSERT_NE(watch, nullptr) << "the local video network's screen";
    Shot("boost-video.png");
    ClickOn(watch, 20);
    EXPECT_EQ(GameData::boostSecondsRemaining, 14400);
    EXPECT_EQ(BoostController::CurrentBoostLevel(), 1);
    EXPECT_EQ(strip->BoostMultiplierText->text, "<color=yellow>x2</color>");
    Step(70);  // the lines' one-second tick
    const auto line = static_cast<size_t>(StatusSource::AdViewPPSBoost);
    ASSERT_TRUE(strip->lines[line].root->activeSelf());
    EXPECT_FALSE(strip->lines[line].timer->text.empty());
    Shot("boost-hud-after.png");
}

} // namespace
