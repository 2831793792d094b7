// The equip menu's ability tab and the ability's info popup in the booted game: the list of the
// abilities not equipped, the swap through the popup's equip action (refused into a busy slot),
// the lock popup on every sixth tap, the skill tree's gate, and the popup's stat lines, egg and
// price.
#include "abilities/ui/UIAbilityTab.h"

#include <gtest/gtest.h>

#include <limits>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "debug/AbilityCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataPicks.h"
#include "support/EngineTest.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

namespace tw::test {
namespace {

// The tests open the equip menu through the HUD, call the buttons' click handlers directly and
// compare what the tab, its popups and AbilityController then hold. Abilities are given and
// equipped before the menu opens, so the tab starts from a known state. A few frames run after
// each click, because screens are looked up through the manager only once they have had time to
// appear. The helpers return plain pointers, with null or an empty string meaning that nothing is
// there.
class AbilityTabTest : public EngineTest {
protected:
    // The boot gets a callback that runs this fixture's frames, so it can advance the engine
    // itself. The screen manager is read only after the boot has succeeded; a failed ASSERT here
    // keeps the test body from running with a null manager.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootToMainScene([this](int n) { Frames(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // ToggleEquip closes the menu if it is already open, so call this only while the menu is
    // closed.
    UIPlayerEquipMenuScreen* OpenMenu() {
        UIHUDController::Instance->ToggleEquip();
        Frames(3);
        return manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
    }
    // The ability tab is child 0 of the tab window. Null is passed on when the menu did not open,
    // so the caller's ASSERT reports it instead of a crash here.
    UIAbilityTab* OpenTab() {
        UIPlayerEquipMenuScreen* menu = OpenMenu();
        if (!menu) return nullptr;
        return menu->tabWindowController->tabChildren[0]->GetComponent<UIAbilityTab>();
    }
    // A button can stay in m_scrollviewButtons while its object is inactive, so only active ones
    // count as listed. Null therefore means "not in the list", which the swap test relies on after
    // equipping the Drill.
    UIAbilityButtonv3* ListButton(UIAbilityTab* tab, AbilityType type) {
        for (auto& b : tab->m_scrollviewButtons)
            if (b && b->gameObject()->activeSelf() && b->targetAbility() && b->targetAbility()->CurrentAbility == type)
                return b.get();
        return nullptr;
    }
    // The button is used unchecked, so pass one for an ability the list is known to show.
    UIAbilityInfoPopup* OpenPopup(UIAbilityButtonv3* button) {
        button->OnButtonClick();
        Frames(2);
        return manager->GetScreenComponent<UIAbilityInfoPopup>();
    }
    // With no simple popup up the result is "", so a test can check for its absence with the same
    // string comparison.
    std::string PopupTitle() const {
        auto* popup = manager->GetScreenComponent<UISimplePopup>();
        return popup ? popup->titleLoc->Term() : "";
    }
    UIScreenManager* manager = nullptr;
};

TEST_F(AbilityTabTest, AFreshMenuListsEveryAbilityNotEquippedInTableOrder) {
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::TNT, 1));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::TNT));
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::Drill, 1));
    UIAbilityTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
    EXPECT_TRUE(tab->isActivated());

    std::vector<AbilityType> expected, listed;
    // The expectation follows the collection's own order and leaves out just the equipped TNT.
    // Comparing whole vectors then catches a wrong order, a missing entry and a duplicate alike.
    for (const auto& a : AbilityController::AbilityCollection())
        if (a->CurrentAbility != AbilityType::TNT) expected.push_back(a->CurrentAbility);
    for (auto& b : tab->m_scrollviewButtons)
        if (b->gameObject()->activeSelf()) listed.push_back(b->targetAbility()->CurrentAbility);
    EXPECT_EQ(listed, expected);
    UIAbilityButtonv3* drill = ListButton(tab, AbilityType::Drill);
    ASSERT_NE(drill, nullptr);
    // The Drill was given one card above, so it shows its fill and no lock; Teleport was never
    // given and must show the reverse.
    EXPECT_FALSE(drill->lockRoot->activeSelf());
    EXPECT_TRUE(drill->fillRoot->activeSelf());
    UIAbilityButtonv3* locked = ListButton(tab, AbilityType::Teleport);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->lockRoot->activeSelf());
    EXPECT_FALSE(locked->fillRoot->activeSelf());

    // The slot buttons are counted by their active objects, not by the size of m_equippedButtons,
    // since hidden ones would be in that list too.
    int shownSlots = 0;
    for (auto& b : tab->m_equippedButtons) shownSlots += b->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownSlots, AbilityController::CurrentAbilitySlotsUnlocked);
    EXPECT_EQ(tab->m_equippedButtons[0]->targetAbility()->CurrentAbility, AbilityType::TNT);
}

TEST_F(AbilityTabTest, TheEquipActionSwapsIntoAFreeSlotAndABusyOneIsRefused) {
    for (AbilityType t : {AbilityType::TNT, AbilityType::Drill}) ASSERT_TRUE(AbilityCommands::Give(t, 1));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::TNT));
    Ability* tnt = AbilityController::GetAbility(AbilityType::TNT);
    // Set before the menu opens, so slot 0 is already busy when the first swap is tried.
    tnt->SetCoolDown(100);
    UIAbilityTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);

    // Into the TNT's slot while it cools down: the cooldown popup, nothing moves.
    UIAbilityInfoPopup* popup = OpenPopup(ListButton(tab, AbilityType::Drill));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->equipButton->gameObject()->activeSelf());
    // The popup's button equips nothing by itself: it puts the tab into Replacing, and the next
    // tap on an equipped slot picks where the ability goes.
    popup->OnUseButton();
    Frames(2);
    EXPECT_EQ(tab->state(), UIAbilityTab::AbilityTabState::Replacing);
    tab->m_equippedButtons[0]->OnButtonClick();
    Frames(2);
    EXPECT_EQ(PopupTitle(), "UI_POPUP/ABILITY_EQUIP_COOLDOWN_TITLE");
    // The refusal also ends the Replacing state, which is why the second attempt below goes
    // through the popup again.
    EXPECT_EQ(tab->state(), UIAbilityTab::AbilityTabState::Normal);
    EXPECT_EQ(AbilityController::AbilitiesEquipped[0], tnt);
    // The cooldown popup is dismissed first, so the next step starts from the tab with nothing on
    // top.
    manager->GetScreenComponent<UISimplePopup>()->OnOkayButton();
    Frames(2);

    // Into the empty second slot: the Drill leaves the list.
    popup = OpenPopup(ListButton(tab, AbilityType::Drill));
    ASSERT_NE(popup, nullptr);
    popup->OnUseButton();
    Frames(2);
    tab->m_equippedButtons[1]->OnButtonClick();
    Frames(2);
    EXPECT_EQ(AbilityController::AbilitiesEquipped[1], AbilityController::GetAbility(AbilityType::Drill));
    // ListButton skips inactive buttons, so this holds whether the Drill's button was removed or
    // merely hidden.
    EXPECT_EQ(ListButton(tab, AbilityType::Drill), nullptr);
    EXPECT_EQ(tab->m_equippedButtons[1]->targetAbility()->CurrentAbility, AbilityType::Drill);
}

TEST_F(AbilityTabTest, EverySixthTapOnALockedAbilityShowsTheLockPopup) {
    UIAbilityTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UIAbilityButtonv3* a = ListButton(tab, AbilityType::Teleport);
    UIAbilityButtonv3* b = ListButton(tab, AbilityType::FrostAura);
    ASSERT_TRUE(a && b);
    // For i = 0 to 4 the taps go b, a, b, a, b: three on one button and two on the other.
    for (int i = 0; i < 5; ++i) (i % 2 ? a : b)->OnErrorClick();  // counted over both buttons
    Frames(2);
    EXPECT_EQ(PopupTitle(), "");
    // The sixth tap overall is only the third on this button, so a count kept per button would
    // still show no popup.
    a->OnErrorClick();
    Frames(2);
    EXPECT_EQ(PopupTitle(), "UI_POPUP/ABILITY_LOCKED_TITLE");
}

TEST_F(AbilityTabTest, AClosedSkillTreeLastShownEndsOnTheAbilityTabUnderItsCover) {
    UIPlayerEquipMenuScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Leaves the skill tab as the last one shown, the tab a reopened menu would otherwise return
    // to.
    menu->tabWindowController->ShowTabIndex(UIPlayerEquipMenuScreen::kSkillTabIndex);
    Frames(2);
    UIHUDController::Instance->ToggleEquip();  // closed with the skill tab last
    Frames(3);
    tw::test::TutorialPending(TutorialType::FTE10_boss);  // first biome, no prestige: closed
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(3);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
    // Index 0 is the ability tab, the same child OpenTab reads.
    EXPECT_EQ(menu->tabWindowController->m_lastIndex, 0);
    EXPECT_TRUE(menu->SkillTreeFTECover->activeSelf());
}

// Both values are rounded first and then subtracted: 2.4 and 2.6 become 2 and 3, a gain of 1,
// while 2.4 and 2.5 both become 2, so no gain is written at all.
TEST_F(AbilityTabTest, StatValuesRoundHalvesToEvenBeforeTheGainIsTaken) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The last two rows cover a gain that must stay out: infinity less infinity is not a number,
    // and 5 to 9 cannot be upgraded. The boosted flag colours the current value only.
    const struct {
        AbilityStatType stat;
        float current, next;
        bool canUpgrade, percent, boosted;
        const char* text;
    } cases[] = {
        {AbilityStatType::Luck, 2.4f, 2.6f, true, false, false, "2 <color=#00FF00FF>+1</color>"},
        {AbilityStatType::Luck, 2.4f, 2.5f, true, false, false, "2"},
        {AbilityStatType::Duration, 30, 35, true, false, false, "30s <color=#00FF00FF>+5</color>"},
        {AbilityStatType::CritPercent, 10, 12, true, true, true, "<color=#8DC1FFFF>10%</color> <color=#00FF00FF>+2%</color>"},
        {AbilityStatType::DamagePercent, inf, inf, true, true, false, "Infinity%"},
        {AbilityStatType::Luck, 5, 9, false, false, false, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AbilityStatLine::ValueText(c.stat, c.current, c.next, c.canUpgrade, c.percent, c.boosted), c.text);
    }
}

TEST_F(AbilityTabTest, APopupShownAgainForAnotherAbilityKeepsNothingOfTheLast) {
    for (AbilityType t : {AbilityType::TNT, AbilityType::Drill}) ASSERT_TRUE(AbilityCommands::Give(t, 1));
    Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    // Enough cards bring up the upgrade button; whether it can be pressed then depends on the
    // picks alone, which is tested next.
    drill->set_Quantity(drill->NextLevelQuantityCost);  // enough cards
    UIAbilityTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    UIAbilityInfoPopup* popup = OpenPopup(ListButton(tab, AbilityType::Drill));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->HiddenEgg->activeSelf());
    ASSERT_TRUE(popup->upgradeButton->gameObject()->activeSelf());
    const auto& prices = Ability::PickCostsForUpgrade.at(drill->Rarity);
    // The price list is indexed by the level to be reached, hence RawLevel + 1. Holding exactly
    // the price must be enough, and one pick less must not.
    GameData::currentPicks = prices.at(static_cast<size_t>(drill->RawLevel + 1));  // exactly the price
    // The picks are written straight into the game data, so the popup is told to read them again.
    popup->UpdateView();
    EXPECT_TRUE(popup->upgradeButton->interactable);
    GameData::currentPicks -= 1;
    popup->UpdateView();
    EXPECT_FALSE(popup->upgradeButton->interactable);
    EXPECT_EQ(popup->pickCostText->color, UIAbilityInfoPopup::kShortPrice);

    // The target is swapped while the popup stays open. The Drill left the egg and the upgrade
    // button visible, so both pass only if UpdateView hides them as well as shows them.
    popup->targetAbility = AbilityController::GetAbility(AbilityType::TNT);
    popup->UpdateView();
    EXPECT_FALSE(popup->HiddenEgg->activeSelf());
    EXPECT_FALSE(popup->upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->abilityLine->nameLoc->Term(), "ABILITY/ABILITY_TNT");
}

} // namespace
} // namespace tw::test
