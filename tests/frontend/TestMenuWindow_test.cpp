// The developer's test menu in the window: turned on by its debug command over the booted game,
// brought up by a right click (and shot with ResetGame greyed, as while a reset runs), its picks
// menu used by clicks, and the game under it after its commands.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPicks.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

namespace {

class TestMenuWindowTest : public tw::test::WindowTest {
protected:
    // The booted game with the menu turned on (still hidden).
    void BootWithMenu() {
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        GameModules::RegisterDebugCommands();
        ASSERT_FALSE(DebugCommands::RunInMainScene("testmenu", {}));
        Step(2);
        menu = GUITest::Instance.get();
        ASSERT_NE(menu, nullptr);
    }
    void ClickSlot(int slot, int framesAfter = 3) {
        const engine::Rect r = menu->buttonLocations[static_cast<size_t>(slot)];
        ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2), framesAfter);
    }
    static constexpr int kBack = GUITest::kSlots - 1;
    GUITest* menu = nullptr;
};

TEST_F(TestMenuWindowTest, ARightClickBringsItUpAndItsPicksMenuZeroesTheBalance) {
    ASSERT_NO_FATAL_FAILURE(BootWithMenu());
    Shot("test-menu-hidden.png");
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e = tw::test::MouseButtonEvent(type, 20, 20);
        e.button.button = SDL_BUTTON_RIGHT;
        SDL_PushEvent(&e);
        Step(1);
    }
    Step(2);
    ASSERT_FALSE(menu->hidebuttons);
    Shot("test-menu.png");
    GUITest::resetGameEnabled = false;  // as while a reset runs: ResetGame greyed
    Step(2);
    Shot("test-menu-reset-greyed.png");
    GUITest::resetGameEnabled = true;
    auto click = [&](int slot) { ClickSlot(slot); };
    GameData::currentPicks = 1234;
    click(2);  // "PICKS"
    Shot("test-menu-picks.png");
    click(7);  // "Zero"
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 0);

    click(kBack);  // back to the main menu
    int breaks = 0;
    BlockLevelManager::Instance->OnBlockBreak.Add(
        engine::Delegate<void(BlockIndex)>::Keyed(this, 1, [&breaks](BlockIndex) { ++breaks; }));
    click(19);  // "BreakCycle": a break now and every tenth of a second
    Seconds(1.0);
    click(19);
    const int during = breaks;
    EXPECT_GE(during, 9);
    EXPECT_LE(during, 13);
    Seconds(1.0);
    EXPECT_LE(breaks - during, 1) << "the loop notices the switch-off at its next step";
}

// "+10 levels" prestiges ten times, and the first prestige starts the pickaxe upgrade tutorial,
// which takes the next two taps anywhere (the first opens the inventory its hand points at, the
// second upgrades the pickaxe): the menu's own taps leave it waiting, and once it is done the
// HUD's Map and Chests open their screens after "Unlock All Biomes" as before.
TEST_F(TestMenuWindowTest, MapAndChestsAnswerAfterLevelsAndBiomes) {
    ASSERT_NO_FATAL_FAILURE(BootWithMenu());
    menu->hidebuttons = false;
    Step(2);
    auto click = [&](int slot) { ClickSlot(slot, 10); };
    GameData::currentPicks = 1e40;
    click(15);  // "PRESTIGE"
    click(1);   // "+10 levels"
    EXPECT_EQ(PrestigeController::Level, 10);
    Seconds(1.5);  // the tutorial's hand is up and waits for a tap
    click(kBack);
    click(13);  // "BIOMES"
    click(0);   // "Unlock All Biomes"
    click(kBack);
    click(kBack);  // "Hide Test"
    ASSERT_TRUE(menu->hidebuttons);
    UIScreenManager* m = UIScreenManager::Instance.get();
    EXPECT_EQ(m->GetActiveScreenName(), ScreenNames::Main) << "the menu's taps went to the tutorial";
    Shot("test-menu-after-commands.png");

    UIHUDController* hud = UIHUDController::Instance.get();
    ClickOn(hud->mapLoc->gameObject(), 10);
    EXPECT_NE(m->GetActiveScreen(ScreenNames::InventoryMenu), nullptr) << "the tutorial's first tap";
    Seconds(1.5);
    ClickOn(hud->mapLoc->gameObject(), 10);
    EXPECT_TRUE(TutorialController::SavedAsComplete(TutorialType::PickaxeUpgrade));
    m->BackToRoot();
    Step(30);
    ClickOn(hud->mapLoc->gameObject(), 40);
    EXPECT_NE(m->GetActiveScreen(ScreenNames::BiomeScreen), nullptr);
    PressEscape(30);
    ClickOn(hud->chestLoc->gameObject(), 40);
    EXPECT_NE(m->GetActiveScreen(ScreenNames::ChestScreen), nullptr);
}

} // namespace
