// The prestige tab in the window, as a player reaches it: hidden on the biome menu until The End is
// unlocked; then the first requirement not met, the picks still missing as a bar and a
// percentage, the error taps, and with the picks the confirmation, the pickaxe's spin and the
// portal covering the reset, input blocked until the new run starts.
// Screenshots: the requirement, the missing picks, ready, under the portal, after.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "progression/PrestigeEffectScript.h"
#include "progression/UIPrestigeTab.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

class PrestigeTabWindowTest : public tw::test::WindowTest {
protected:
    UITabbedWindow* Menu() { return UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>(); }
    UIPrestigeTab* Tab() {
        UITabbedWindow* w = Menu();
        return w && w->TabCount() > 2 ? w->tabChildren[2]->GetComponent<UIPrestigeTab>() : nullptr;
    }
    engine::GameObject* TabButton() {
        UITabbedWindow* w = Menu();
        engine::Transform* t = w ? w->transform()->Find("Frame/TabBar/TabButton2") : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    void OpenMenu() {
        ClickOn(engine::GameObject::Find("BiomeButton"));
        Step(30);
    }
    void CloseMenu() {
        UIScreenManager::Instance->BackToRoot();
        Step(30);
    }
};

TEST_F(PrestigeTabWindowTest, TheTabOpensFromTheBiomeMenuAndAPrestigeRunsBehindThePortal) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    OpenMenu();
    ASSERT_NE(Menu(), nullptr);
    ASSERT_NE(TabButton(), nullptr);
    EXPECT_FALSE(TabButton()->activeSelf()) << "no prestige before The End";
    CloseMenu();

    // The End reached, but the player is still in Plain.
    GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), true);
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    Seconds(4);  // the biome's banner passes
    OpenMenu();
    ASSERT_TRUE(TabButton()->activeSelf());
    ClickOn(TabButton(), 20);
    UIPrestigeTab* tab = Tab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());
    EXPECT_TRUE(tab->LowerUnavail->activeSelf());
    EXPECT_EQ(tab->ReqTextLoc->Term(), PrestigeController::reasonKey_EnterEnd);
    Shot("prestige-tab-requirement.png");
    CloseMenu();

    // In The End with the Endstone pickaxe, half the picks held.
    BiomeController::SetBiome(Biomes::TheEnd, false, true, false);
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Endstone)] = 1;
    const double cost = PrestigeController::GetPrestigeCost(1);
    ASSERT_GT(cost, 0);
    GameData::currentPicks = cost / 2;
    Seconds(4);
    OpenMenu();
    ClickOn(TabButton(), 20);
    tab = Tab();
    ASSERT_TRUE(tab->LowerAvail->activeSelf());
    EXPECT_EQ(tab->PickCostPercent->text, "50%");
    EXPECT_EQ(tab->PrestigeButtonOverlay->alpha, 1);
    Shot("prestige-tab-short.png");
    engine::GameObject* button = engine::GameObject::Find("PrestigeButton");
    for (int i = 0; i < 4; ++i) ClickOn(button, 2);
    EXPECT_EQ(tab->errorCount, 4) << "four taps only sound an error";
    ClickOn(button, 2);
    EXPECT_EQ(tab->errorCount, 0) << "the fifth explains";
    Step(200);  // the explanation flies by

    // The picks arrive while the tab is open: the next frame tick fills the bar.
    GameData::currentPicks = cost + 50;
    Seconds(0.5);
    EXPECT_TRUE(tab->enoughPicks);
    EXPECT_FALSE(tab->PickCostPercentRoot->activeSelf());
    EXPECT_EQ(tab->PrestigeButtonOverlay->alpha, 0);
    Shot("prestige-tab-ready.png");

    ClickOn(button, 30);
    auto* confirm = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(confirm, nullptr) << "the confirmation";
    confirm->OnOkayButton();
    Step(5);
    EXPECT_TRUE(UIScreenManager::Instance->ClickBlockerActive());
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Endstone);
    EXPECT_EQ(PrestigeController::Level, 0);
    Step(30);
    auto* fx = engine::Object::FindObjectOfType<PrestigeEffectScript>();
    ASSERT_NE(fx, nullptr) << "the portal";
    ASSERT_TRUE(fx->callback);
    int waited = 0;
    while (PrestigeController::Level == 0 && waited < 60 * 12) {
        Step(6);
        waited += 6;
        if (waited == 60 * 3) Shot("prestige-portal.png");
    }
    EXPECT_EQ(PrestigeController::Level, 1);
    EXPECT_EQ(GameData::currentPicks, 50);
    Seconds(3);
    EXPECT_FALSE(UIScreenManager::Instance->ClickBlockerActive()) << UIScreenManager::Instance->ClickBlockSourceCount();
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Plain);
    Shot("prestige-after-portal.png");
}

} // namespace
