// The HUD's ability strip in the booted game: one button per usable slot once any slot holds an
// ability, the marks and stack counters of each, the tap that fires a slot or offers the equip
// menu, the in-use and cooldown circles, the floating labels, hiding under the menus, and the
// helper that scene events use to cut or refresh a random slot.
#include <gtest/gtest.h>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityHelper.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityCooldownView.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "debug/AbilityCommands.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "support/EngineTest.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

using State = Ability::AbilityState;

namespace {

// Fixture that boots the game to its main scene, so the tests drive the strip, the ability
// controller and the screen manager together. Strip changes are read through Marks or straight
// from a button's widgets.
class AbilityStripTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use strip
        // without checking it again.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        strip = UIAbilityScreen::Instance();
        ASSERT_NE(strip, nullptr);
    }
    UIAbilityButton* Button(int slot) const { return strip->abilitybuttons[static_cast<size_t>(slot)].get(); }
    // Which buttons show, and which of them show the empty mark ("-" hidden, "E" empty, "A" an ability).
    std::string Marks() const {
        // One character is written per slot, in slot order: "AEE--" means an ability in the first
        // slot, two usable empty slots and two hidden buttons.
        std::string out;
        for (int i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
            UIAbilityButton* b = Button(i);
            // The hidden case is tested first, because the empty mark of a button that is not
            // shown has no meaning.
            out += !b->gameObject()->activeSelf() ? '-' : b->emptyRoot->activeSelf() ? 'E' : 'A';
        }
        return out;
    }
    static Ability* Equip(AbilityType type, int32_t level = 1) {
        // The ability has to be given before it can be equipped. EXPECT is used since googletest's
        // ASSERT macros work only in functions that return void.
        EXPECT_TRUE(AbilityCommands::Give(type, level));
        EXPECT_TRUE(AbilityCommands::Equip(type));
        return AbilityController::GetAbility(type);
    }
    // Ticks of "PlayerController", a frame of one second each.
    void Ticks(int n) { Frames(n, 1.0); }

    UIAbilityScreen* strip = nullptr;
};

TEST_F(AbilityStripTest, ButtonsShowForTheUsableSlotsOnceOneHoldsAnAbility) {
    EXPECT_EQ(Marks(), "-----") << "three empty slots show no button";
    Equip(AbilityType::Drill);
    // The first ability brings up the buttons of all three usable slots, including the two that
    // are still empty.
    EXPECT_EQ(Marks(), "AEE--");
    Equip(AbilityType::TNT);
    EXPECT_EQ(Marks(), "AAE--");
    AbilityController::AddAbilitySlot(AbilityController::OriginSlot::EnderShop, true);
    // The added slot is shown at once, with no frame run in between. The fifth slot is still not
    // usable and stays hidden.
    EXPECT_EQ(Marks(), "AAEE-");
    EXPECT_EQ(Button(0)->abilityIcon->sprite, AbilityController::GetAbility(AbilityType::Drill)->AbilityIcon());
    EXPECT_EQ(Button(2)->abilityIcon->sprite, Button(2)->emptyIcon);
    AbilityController::RemoveAbilitySlot(AbilityController::OriginSlot::EnderShop, true);
    EXPECT_EQ(Marks(), "AAE--");
    AbilityController::ResetAll();
    // With no ability left, the strip goes back to showing nothing, as it did before the first one
    // was equipped.
    EXPECT_EQ(Marks(), "-----");
}

TEST_F(AbilityStripTest, StackCountersShowSmallBelowAHundredAndBigFromIt) {
    Ability* anvil = Equip(AbilityType::LightningStrike);
    UIAbilityButton* b = Button(0);
    struct Case {
        int32_t stacks;
        const char* small;  // "" when hidden
        const char* big;
    };
    // The cases run in order on one button, so they also check the change from one counter to the
    // other: 99 to 100 must hide the small one, and 1000 to 7 the big one.
    for (const Case& c : {Case{0, "", ""}, Case{1, "+1", ""}, Case{99, "+99", ""}, Case{100, "", "+100"},
                          Case{1000, "", "+1000"}, Case{7, "+7", ""}}) {
        SCOPED_TRACE(c.stacks);
        anvil->set_StackableUsageLevel(c.stacks);
        EXPECT_EQ(b->stackableText->text, c.small);
        // An empty string starts with its terminating zero, so this comparison reads as "a text is
        // expected".
        EXPECT_EQ(b->stackRoot->activeSelf(), *c.small != 0);
        EXPECT_EQ(b->topStackableText->text, c.big);
        EXPECT_EQ(b->topStackRoot->activeSelf(), *c.big != 0);
    }
    // The big counter rests larger past a hundred stacks, at most twice its size.
    for (auto [stacks, scale] : {std::pair{100, 1.0f}, {550, 1.5f}, {1000, 2.0f}, {5000, 2.0f}})
        EXPECT_FLOAT_EQ(UIAbilityButton::TopStackScale(stacks), scale) << stacks;
}

TEST_F(AbilityStripTest, ARisingStackPulsesAndAFallingOneDoesNot) {
    Ability* anvil = Equip(AbilityType::LightningStrike);
    UIAbilityButton* b = Button(0);
    anvil->set_StackableUsageLevel(5);
    EXPECT_TRUE(engine::Tween::IsTweening(b->stackRoot.get()));
    // A second is enough for the pulse to end. The scale must then be exactly back at 1, or
    // repeated pulses would leave the counter at the wrong size.
    RunFor(1.0);
    EXPECT_FALSE(engine::Tween::IsTweening(b->stackRoot.get()));
    EXPECT_FLOAT_EQ(b->stackRoot->transform()->localScale.x, 1.0f);
    // Going from 5 to 4 changes the text but must start no tween on either counter. The earlier
    // pulse has ended, so a tween found here would be a new one.
    anvil->set_StackableUsageLevel(4);
    EXPECT_FALSE(engine::Tween::IsTweening(b->stackRoot.get()));
    EXPECT_FALSE(engine::Tween::IsTweening(b->topStackRoot.get()));
    EXPECT_EQ(b->stackableText->text, "+4");
}

TEST_F(AbilityStripTest, ATapFiresTheSlotAndTheCirclesFollowTheInUseTimeAndTheCooldown) {
    Ability* potion = Equip(AbilityType::CritChancePotion);
    UIAbilityButton* b = Button(0);
    UIAbilityCooldownView* view = b->cooldownView.get();
    b->Activate();
    ASSERT_EQ(potion->CurrentAbilityState(), State::InUse);
    EXPECT_TRUE(view->inUseRoot->activeSelf());
    EXPECT_FALSE(view->cooldownRoot->activeSelf());
    Ticks(1);
    Frames(59);  // the circle glides to the next tick's value within the second
    // The argument looks that many seconds ahead: by the end of the second the circle should have
    // nearly reached the value of the next tick. The tolerance covers the last bit of the glide.
    EXPECT_NEAR(view->durationCircleIndicator->fillAmount, view->InUseFill(1), 0.02f);
    EXPECT_GT(view->durationCircleIndicator->fillAmount, 0.85f);
    EXPECT_EQ(view->durationText->text, potion->DurationText);
    // Half of the duration is ticked away, taken from the ability itself so that the test holds if
    // the duration is retuned. The fill shrinks as time runs out.
    Ticks(static_cast<int>(potion->BaseDuration / 2));
    Frames(59);
    EXPECT_NEAR(view->durationCircleIndicator->fillAmount, view->InUseFill(1), 0.01f);
    EXPECT_LT(view->durationCircleIndicator->fillAmount, 0.6f);

    // Only about half of the duration is left, so a full one ends the use for certain and runs
    // part of the cooldown as well.
    Ticks(static_cast<int>(potion->BaseDuration));
    ASSERT_EQ(potion->CurrentAbilityState(), State::OnCoolDown);
    EXPECT_FALSE(view->inUseRoot->activeSelf());
    EXPECT_TRUE(view->cooldownRoot->activeSelf());
    Frames(1);
    EXPECT_EQ(view->cooldownTextBigDigit->text, potion->CoolDownText);
    EXPECT_TRUE(view->cooldownTextBigDigit->gameObject()->activeSelf());
    EXPECT_FALSE(view->cooldownText->gameObject()->activeSelf());
    // Below a minute the small digits take over.
    Ticks(potion->CoolDown - 30);
    Frames(1);
    EXPECT_TRUE(view->cooldownText->gameObject()->activeSelf());
    EXPECT_FALSE(view->cooldownTextBigDigit->gameObject()->activeSelf());
    EXPECT_EQ(view->cooldownText->text, "30");
    Frames(59);
    EXPECT_NEAR(view->cooldownCircleIndicator->fillAmount, view->CooldownFill(1), 0.01f);
    // Forty ticks are more than the 30 seconds left, so the ability must be ready and its circle
    // hidden.
    Ticks(40);
    EXPECT_EQ(potion->CurrentAbilityState(), State::Ready);
    EXPECT_FALSE(view->cooldownRoot->activeSelf());

    // A view shown again while its ability cools down starts at the ability's value.
    b->Activate();
    Ticks(static_cast<int>(potion->BaseDuration) + 10);
    view->set_enabled(false);
    view->set_enabled(true);
    // No frame runs after the view is enabled again, so the fill has to be set directly to the
    // present value, not glide there from an old one.
    EXPECT_FLOAT_EQ(view->cooldownCircleIndicator->fillAmount, view->CooldownFill(0));
}

TEST_F(AbilityStripTest, AnAbilityWithoutAnInUseTimeKeepsItsCircleEmpty) {
    Ability* spell = Equip(AbilityType::EnchantSpell);
    // With no duration there is no share of it left to show, so the fill must come out as 0 for
    // the present moment and for a second ahead.
    spell->BaseDuration = 0;
    UIAbilityCooldownView* view = Button(0)->cooldownView.get();
    EXPECT_EQ(view->InUseFill(0), 0.0f);
    EXPECT_EQ(view->InUseFill(1), 0.0f);
    // The view accepts having no ability at all, and its cooldown fill is then 0.
    view->SetTargetAbility(nullptr);
    EXPECT_EQ(view->CooldownFill(0), 0.0f);
}

TEST_F(AbilityStripTest, AnEmptySlotOffersTheEquipMenuAndTheChestsAndFiresNothing) {
    Ability* drill = Equip(AbilityType::Drill);
    // One equipped ability leaves the second and third slots usable but empty, and these are the
    // ones tapped in this test.
    Button(1)->Activate();
    Frames(2);
    UIScreenManager* m = UIScreenManager::Instance.get();
    auto* popup = m->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Empty Slot");
    EXPECT_EQ(popup->okButtonText->text, "Equip");
    EXPECT_EQ(popup->cancelButtonText->text, "Chests");
    EXPECT_TRUE(popup->cancelButton->activeSelf());
    EXPECT_TRUE(popup->allowBackgroundCancel);
    // The tap on the empty slot must not reach the drill in the slot beside it.
    EXPECT_EQ(drill->CurrentAbilityState(), State::Ready);
    // Cancelling through the background only closes the popup; neither of the two offers is taken.
    popup->OnClickBlockCancel();
    Frames(30);
    EXPECT_EQ(m->GetActiveScreenComponent<UISimplePopup>(), nullptr);

    // Equip opens the equipment menu on its ability tab, which hides the strip in portrait.
    Button(2)->Activate();
    Frames(2);
    // The first popup has been closed, so the pointer is fetched again instead of being reused.
    popup = m->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnOkayButton();
    Frames(30);
    auto* menu = m->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ScreenName(), ScreenNames::PlayerEquipMenu);
    EXPECT_EQ(menu->m_lastIndex, 0);
    EXPECT_FALSE(strip->abilityLayoutRootCanvas->enabled());
    m->BackToRoot();
    Frames(30);
    EXPECT_TRUE(strip->abilityLayoutRootCanvas->enabled()) << "back on the main screen";
}

TEST_F(AbilityStripTest, RefusalsAndCooldownCutsFloatOverTheButton) {
    Ability* drill = Equip(AbilityType::Drill);
    GUI_pointsHUD* labels = GUI_pointsHUD::Instance.get();
    ASSERT_NE(labels, nullptr);
    // The booted game may already have labels in the list, so the checks compare with a count
    // taken beforehand and not with zero.
    const size_t before = labels->HUD_list.size();
    drill->OnAbilityActivateFail.Invoke("");
    EXPECT_EQ(labels->HUD_list.size(), before) << "an empty term shows nothing";
    engine::LocalizationManager::AddTerms("English", {{"ABILITY/TEST_REFUSED", "Not now"}});
    drill->OnAbilityActivateFail.Invoke("ABILITY/TEST_REFUSED");
    ASSERT_EQ(labels->HUD_list.size(), before + 1);
    // The label holds the translated text and not the term that the event carried.
    EXPECT_EQ(labels->HUD_list.back().text, "Not now");
    AbilityController::ActivateAbility(0);
    Ticks(5);
    // The count is taken again here, because firing the ability and the five ticks may have
    // changed the list.
    const size_t floating = labels->HUD_list.size();
    drill->ReduceCoolDownBySeconds(30);
    ASSERT_EQ(labels->HUD_list.size(), floating + 1);
    EXPECT_EQ(labels->HUD_list.back().text, "-30s");
}

TEST_F(AbilityStripTest, TheStripHidesUnderTheMenusInPortraitOnly) {
    Equip(AbilityType::Drill);
    engine::Canvas* canvas = strip->abilityLayoutRootCanvas.get();
    ASSERT_TRUE(canvas->enabled());
    struct Case {
        const char* screen;
        bool modal;
        bool landscape;
        bool shown;
    };
    // The order matters, as every case starts from the canvas state the last one left. Main comes
    // between menus so that the next hiding is a real change; a modal popup and an empty screen
    // name also hide the strip in portrait.
    for (const Case& c : {Case{"InventoryMenu", false, false, false}, Case{"Main", false, false, true},
                          Case{"ChestScreen", false, false, false}, Case{"SimplePopup", true, false, false},
                          Case{"Main", false, false, true}, Case{"StoreScreen", false, true, true},
                          Case{"", false, false, false}}) {
        SCOPED_TRACE(c.screen);
        // The orientation is a static flag, so it is set before each screen change that reads it,
        // and put back to portrait after the loop.
        GUIextensions::IsLandscape = c.landscape;
        strip->OnScreenChange(c.screen, c.modal);
        EXPECT_EQ(canvas->enabled(), c.shown);
    }
    GUIextensions::IsLandscape = false;
    // The ability data coming in puts the strip back as on the main screen.
    AbilityController::OnAbilityControllerDeserialize.Invoke();
    // The last case left the strip hidden, so it can only be the event that has shown it again.
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(AbilityStripTest, TheHelperCutsOrRefreshesARandomSlotAndLightsItsButton) {
    engine::GameObject* host = engine::GameObject::Create("AbilityHelper");
    auto* helper = host->AddComponent<AbilityHelper>();
    helper->ReduceRandomAbilityCooldown(30);
    helper->RemoveCooldownAndActivateRandomAbility();  // nothing equipped: nothing happens
    // With a single ability equipped the random choice has one candidate, which makes the results
    // below certain.
    Ability* drill = Equip(AbilityType::Drill);
    engine::GameObject* effect = Button(0)->ReloadParticleEffect.get();
    helper->ReduceRandomAbilityCooldown(30);
    EXPECT_FALSE(effect->activeSelf()) << "nothing cools down";

    // The cooldown is set by hand to give a known result: 100 - 30 = 70.
    drill->SetCoolDown(100);
    helper->ReduceRandomAbilityCooldown(30);
    EXPECT_EQ(drill->CoolDown, 70);
    EXPECT_TRUE(effect->activeSelf());
    // The extra half second keeps the check clear of the exact moment at which the effect is
    // switched off.
    RunFor(AbilityHelper::kEffectSeconds + 0.5);
    EXPECT_FALSE(effect->activeSelf()) << "the effect goes after five seconds";

    const int32_t uses = drill->Usages;
    helper->RemoveCooldownAndActivateRandomAbility();
    EXPECT_EQ(drill->CurrentAbilityState(), State::InUse) << "made ready and fired at once";
    EXPECT_EQ(drill->Usages, uses + 1);
    // Firing starts a full cooldown again, so nothing of the shortened one carries over.
    EXPECT_EQ(drill->CoolDown, drill->BaseCoolDown);
    // The effect was seen to be off before this call, so the button was lit by the second helper
    // method as well.
    EXPECT_TRUE(effect->activeSelf());
}

} // namespace
