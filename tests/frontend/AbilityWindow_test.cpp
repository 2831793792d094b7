// The HUD's ability strip in the window: with the Drill and the TNT owned and equipped, the main
// screen shows three slot buttons, the third empty; a click on the TNT fires it (the in-use
// circle), then its cooldown circle counts down from 2:30; a click on the empty slot opens the
// two-button offer; a refused activation floats its text; the strip stays up in landscape.
// Screenshots go to $TW_SCREENSHOT_DIR.
#include "WindowTest.h"
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityCooldownView.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "debug/AbilityCommands.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using State = Ability::AbilityState;

namespace {

class AbilityWindowTest : public tw::test::WindowTest {
protected:
    void ClickButton(int slot) {
        UIAbilityButton* b = UIAbilityScreen::Instance()->abilitybuttons[static_cast<size_t>(slot)].get();
        const engine::Rect r = engine::RectOf(b->gameObject())->WorldRect();
        Click(r.center());
    }
    // Whole seconds of play, a frame each, and a few frames for the circles to glide.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            window.PumpEvents();
            engine::Engine::StepFrame(1.0);
        }
        Step(30);
    }
};

TEST_F(AbilityWindowTest, TheStripFiresTheTNTCountsItsCooldownAndOffersTheEmptySlot) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (AbilityType t : {AbilityType::Drill, AbilityType::TNT}) {
        ASSERT_TRUE(AbilityCommands::Give(t, 1));
        ASSERT_TRUE(AbilityCommands::Equip(t));
    }
    Step(2);
    UIAbilityScreen* strip = UIAbilityScreen::Instance();
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
        SCOPED_TRACE(i);
        UIAbilityButton* b = strip->abilitybuttons[static_cast<size_t>(i)].get();
        EXPECT_EQ(b->gameObject()->activeInHierarchy(), i < 3);
        if (i < 3) {
            EXPECT_EQ(b->emptyRoot->activeSelf(), i == 2);
        }
    }
    Shot("abilities-strip.png");

    Ability* tnt = AbilityController::GetAbility(AbilityType::TNT);
    UIAbilityCooldownView* view = strip->abilitybuttons[1]->cooldownView.get();
    ClickButton(1);
    EXPECT_EQ(tnt->CurrentAbilityState(), State::InUse);
    EXPECT_TRUE(view->inUseRoot->activeInHierarchy());
    Shot("abilities-tnt-in-use.png");

    Seconds(1);  // the throw's in-use time ends on the first tick
    ASSERT_EQ(tnt->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_TRUE(view->cooldownRoot->activeInHierarchy());
    EXPECT_EQ(view->cooldownTextBigDigit->text, "2:30");
    Seconds(45);
    EXPECT_EQ(view->cooldownTextBigDigit->text, "1:45");
    EXPECT_GT(view->cooldownCircleIndicator->fillAmount, 0.25f);
    Shot("abilities-tnt-cooldown.png");

    // The empty slot's offer; its background closes it.
    ClickButton(2);
    Step(30);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tnt->Usages, 1);
    Shot("abilities-empty-slot.png");
    popup->OnClickBlockCancel();
    Step(30);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>(), nullptr);

    // A refused activation floats its text over the button's row.
    Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    drill->OnAbilityActivateFail.Invoke("ABILITY/ABILITY_RELOAD_NO_TARGET");
    Step(20);
    ASSERT_FALSE(GUI_pointsHUD::Instance->HUD_list.empty());
    Shot("abilities-refused.png");

    // In landscape the strip stays up, in two columns left of the field.
    GUIextensions::Instance->ScreenHasScaled(1000, 560);  // where a drag of the window's edge ends
    Step(5);
    ASSERT_TRUE(GUIextensions::IsLandscape);
    EXPECT_TRUE(strip->abilityLayoutRootCanvas->enabled());
    const engine::Rect tntButton = engine::RectOf(strip->abilitybuttons[1]->gameObject())->WorldRect();
    // The HUD takes the part right of the menus: the strip stands between them and the block.
    EXPECT_LT(tntButton.xMax(), TapClickArea::BlockRect().x) << "clear of the field";
    EXPECT_GT(tntButton.x, 0.4f * static_cast<float>(engine::Screen::width)) << "clear of the menus";
    Shot("abilities-landscape.png");
}

} // namespace
