// The pickaxe beside the block in the window: the shake key swings it and mines, quick clicks
// charge the power, which breaks every block at a tap and highlights the picks per second, then
// cools down on the HUD icon; equipping another pickaxe spins the models and an upgrade spins the
// model with the screen's input blocked until it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "pickaxes/PickaxeScript.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "ui/UIPickCount.h"
#include "ui/UIScreenManager.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

class PickaxeModelWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        Step(30);
        ASSERT_TRUE(PickaxeScript::Instance) << "play starts with the saved pickaxe's model";
    }
    void Key(SDL_Keycode key, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void ClickBlock(int framesAfter = 3) {
        const engine::Vector2 c = TapClickArea::BlockRect().center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), framesAfter);
    }
    static bool InputBlocked() { return UIScreenManager::Instance && UIScreenManager::Instance->ClickBlockerActive(); }
    static float ChargeShown() { return PickaxePowerGUI::Instance->powerChargeFill->fillAmount; }
};

TEST_F(PickaxeModelWindowTest, TheShakeSwingsAndClicksChargeThePowerThatThenCoolsDown) {
    Shot("pickaxe-beside-block.png");

    // One shake: a strike that mines and turns the model a step.
    const double picks = GameData::currentPicks;
    Key(SDLK_s, SDL_KEYDOWN);
    Step(1);
    EXPECT_FLOAT_EQ(std::fabs(PickaxeScript::Instance->currentRotation.z), 10.0f) << "one step of the strike";
    Key(SDLK_s, SDL_KEYUP);
    Step(2);
    EXPECT_GT(GameData::currentPicks, picks) << "the swing earned picks";

    // Strong taps, so that every click breaks a block and counts.
    StatController::UpdatePlayerStat(Stat::ActiveDamage, Stat::ActiveDamage, 1e6f);
    for (int i = 0; i < 12; ++i) ClickBlock();
    EXPECT_EQ(PPC::CurrentPowerState(), PS::LevelOne);
    EXPECT_GT(ChargeShown(), 0.4f);
    Step(10);
    Shot("power-charging.png");

    for (int i = 0; i < 40 && PPC::CurrentPowerState() != PS::Active; ++i) ClickBlock();
    ASSERT_EQ(PPC::CurrentPowerState(), PS::Active);
    StatController::RemoveStatModifier(Stat::ActiveDamage, Stat::ActiveDamage);
    EXPECT_TRUE(UIPickCount::PPSMulitplierEnabled) << "the picks per second highlighted";
    int broken = 0;
    BlockLevelManager::Instance->BlockChange.Add(engine::Action::Keyed(this, 1, [&] { ++broken; }));
    ClickBlock();
    EXPECT_EQ(broken, 1) << "a plain tap breaks the block";
    Step(60);
    EXPECT_GT(ChargeShown(), 0.8f);
    EXPECT_LT(ChargeShown(), 1.0f) << "the bar drains in real time";
    Shot("power-running.png");

    Wait(16);
    ASSERT_EQ(PPC::CurrentPowerState(), PS::Cooldown);
    EXPECT_FALSE(UIPickCount::PPSMulitplierEnabled);
    Wait(60);
    EXPECT_GT(PickaxePowerGUI::Instance->fillImage->fillAmount, 0.2f) << "the icon fills through the cooldown";
    const engine::Rect icon = engine::RectOf(PickaxePowerGUI::Instance->outlineImage->gameObject())->ScreenRectTopLeft();
    ClickAt(static_cast<int>(icon.center().x), static_cast<int>(icon.center().y), 10);  // the time in its bubble
    Shot("power-cooldown.png");
}

TEST_F(PickaxeModelWindowTest, AnotherPickaxeSpinsInAndAnUpgradeSpinsWithInputBlocked) {
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Clay)] = true;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Clay)] = 1;
    engine::GameObject* wood = PickaxeScript::PickaxeInScene.get();
    PickaxeGO_Controller::setActivePickaxe(Pickaxe::Clay, true, false, true);
    Step(20);
    EXPECT_TRUE(InputBlocked()) << "spinning out";
    Shot("pickaxe-switch-spin.png");
    Step(20);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Clay);
    EXPECT_NE(PickaxeScript::PickaxeInScene.get(), wood) << "swapped";
    EXPECT_FALSE(InputBlocked());
    Step(40);
    EXPECT_FALSE(PickaxeScript::Instance->stopAccel) << "spun in";

    // As a paid upgrade ends: the level, then the spin.
    PickaxeController::UpgradePickaxe(Pickaxe::Clay, 1, false);
    int upgraded = 0;
    PickaxeController::PickaxeUpgraded.Add(engine::Action::Keyed(this, 2, [&] { ++upgraded; }));
    PickaxeScript::UpgradeSpinInScene();
    Step(60);
    EXPECT_TRUE(InputBlocked());
    const double picks = GameData::currentPicks;
    ClickBlock();
    EXPECT_EQ(GameData::currentPicks, picks) << "a tap does nothing during the spin";
    Step(120);
    Shot("pickaxe-upgrade-spin.png");
    Step(60 * 2);
    EXPECT_FALSE(InputBlocked()) << "given back when the spin ends";
    EXPECT_EQ(upgraded, 1) << "the new level shown once, mid-spin";
}

} // namespace
