// The equip menu in the window: the HUD's Gear button opens "PlayerEquipMenu" on the ability tab
// with its slots and list; a click on an owned ability opens "AbilityInfoPopup" with its stat
// lines; its Equip puts the tab into replacing (the slots wobble) and a click on the empty slot
// swaps the ability in, which the HUD strip follows. Screenshots: the tab, the popup, the
// replacing tab, the tab after the swap.
#include "abilities/AbilityController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/AbilityInfoPopup.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIAbilityTab.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UISkillTab.h"
#include "abilities/ui/UISkillTree.h"
#include "engine/ui/Localization.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "debug/AbilityCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "abilities/ui/UIAbilityButton.h"
#include "core/ResourceManager.h"
#include "frontend/WindowTest.h"
#include "ui/PopupViewController.h"
#include "mining/BootedGame.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Boots the game to its main scene and drives the equip menu with simulated clicks, checking both
// the screens and the game state behind them. The fixture keeps the screen manager, through which
// the tests find each menu or popup after the click that should open it. Each test is one
// continuous run: the popup acts on the ability or skill clicked just before, and the later checks
// rely on what was equipped or bought earlier. The frame counts passed to clicks and steps let the
// screens react before they are read.
class EquipMenuWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        // Read after the boot and asserted, because both tests reach every screen through this
        // pointer.
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    UIScreenManager* manager = nullptr;
};

TEST_F(EquipMenuWindowTest, TheGearButtonOpensTheAbilityTabWhereAnAbilityIsEquippedIntoAFreeSlot) {
    // Three abilities are owned but only TNT is equipped, so Drill is still in the list and slot 1
    // is free for the swap below.
    for (AbilityType t : {AbilityType::TNT, AbilityType::Drill, AbilityType::LuckPotion}) ASSERT_TRUE(AbilityCommands::Give(t, 1));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::TNT));
    Step(5);
    ClickOn(UIHUDController::Instance->playerLoc->gameObject(), 30);
    auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
    ASSERT_NE(menu, nullptr);
    auto* tab = menu->tabWindowController->tabChildren[0]->GetComponent<UIAbilityTab>();
    ASSERT_TRUE(tab && tab->isActivated());
    Shot("equip-ability-tab.png");

    UIAbilityButtonv3* drill = nullptr;
    // Drill is looked up by its ability, so the test does not depend on the order of the list.
    for (auto& b : tab->m_scrollviewButtons)
        if (b->targetAbility()->CurrentAbility == AbilityType::Drill) drill = b.get();
    ClickOn(drill->gameObject(), 30);
    auto* popup = manager->GetScreenComponent<UIAbilityInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), UIAbilityInfoPopup::kScreenName);
    EXPECT_FALSE(popup->statLines[0]->abilityStatValueText->text.empty());
    Shot("equip-ability-popup.png");

    // The header's info button: the older note with the name and description, closed by a tap.
    ClickOn(popup->abilityLine->transform()->Find("InfoButton")->gameObject(), 30);
    // This note belongs to the popup view controller, not the screen manager, so it is identified
    // by its runtime type. The pointer is tested before the comparison dereferences it.
    const std::type_info* note = ResourceManager::PopupViewController->CurrentPopupType();
    ASSERT_TRUE(note && *note == typeid(AbilityInfoPopup));
    Shot("equip-ability-note.png");
    ClickAt(270, 480, 20);
    EXPECT_FALSE(ResourceManager::PopupViewController->PopupActive());

    // Equip alone fills no slot: it only switches the tab to Replacing, and the click on a slot
    // completes the swap.
    ClickOn(popup->equipButton->gameObject(), 20);
    EXPECT_EQ(tab->state(), UIAbilityTab::AbilityTabState::Replacing);
    Step(10);
    Shot("equip-ability-replacing.png");
    ClickOn(tab->m_equippedButtons[1]->gameObject(), 20);
    // The swap is checked in three places: the equipped array, the list button that hides, and the
    // slot's icon.
    EXPECT_EQ(AbilityController::AbilitiesEquipped[1], AbilityController::GetAbility(AbilityType::Drill));
    EXPECT_FALSE(drill->gameObject()->activeSelf());
    EXPECT_EQ(tab->m_equippedButtons[1]->icon->sprite, "Textures/Abilities/icons/Drill");
    Shot("equip-ability-swapped.png");

    manager->BackToRoot();
    Step(30);
    // The HUD strip is indexed like the equipped slots, so the ability put into slot 1 must light
    // button 1 here.
    UIAbilityButton* slot = UIAbilityScreen::Instance()->abilitybuttons[1].get();
    ASSERT_TRUE(slot && slot->gameObject()->activeInHierarchy());
}

} // namespace

namespace {

using SkillWindowTest = EquipMenuWindowTest;

// Runs on the same fixture under a second suite name. One point is followed from purchase to use:
// picks go 150 to 50, pending points 0 to 1 and back to 0, and the skill ends at level 1.
TEST_F(SkillWindowTest, TheSkillTabSellsAPointAndTheSkillPopupSpendsIt) {
    GameData::currentPicks = 150;  // the first point costs 100
    Step(5);
    ClickOn(UIHUDController::Instance->playerLoc->gameObject(), 30);
    auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
    ASSERT_NE(menu, nullptr);
    // The same index picks the arrow's target and the tab's child, so the two lists must keep the
    // same order.
    ClickOn(menu->tabArrowController->tabTargetData[UISkillTab::kTabIndex].moveTarget->gameObject(), 30);
    auto* tab = menu->tabWindowController->tabChildren[UISkillTab::kTabIndex]->GetComponent<UISkillTab>();
    ASSERT_TRUE(tab && tab->isActivated());
    UISkillTree* tree = tab->trees[0].get();
    ASSERT_TRUE(tree && tree->m_arrowsCreated);
    Shot("skill-tab.png");

    ClickOn(tab->UnlockButton->gameObject(), 20);
    EXPECT_EQ(GameData::skillPointsPending, 1);
    EXPECT_EQ(GameData::currentPicks, 50);
    // The label's number is a text parameter, hence the comparison with a string.
    EXPECT_EQ(tab->pendingPointsTextParam->Parameters().at("NUM"), "1");

    UISkillTreeRowItem* cell = tree->Rows[0]->SkillItems[1].get();  // the first row's middle skill
    ClickOn(cell->contents.get(), 30);
    auto* popup = manager->GetScreenComponent<UISkillInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), UISkillInfoPopup::kScreenName);
    Shot("skill-popup.png");
    // Spending moves the pending point into the skill that the clicked cell holds, so both sides
    // are checked.
    ClickOn(popup->upgradeButton->gameObject(), 20);
    EXPECT_EQ(GameData::skillPointsPending, 0);
    EXPECT_EQ(cell->SkillData->UnlockLevel(), 1);
    // Called directly instead of through a click; the cell's count is read ten frames later.
    popup->Cleanup();
    Step(10);
    EXPECT_EQ(cell->countText->text, "1");
    Shot("skill-tab-after.png");
}

} // namespace
