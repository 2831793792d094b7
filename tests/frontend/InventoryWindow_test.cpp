// The inventory screen in the window, over the booted game: the HUD's inventory button opens it on
// the block tab, where a player holding only Plain blocks finds the Plain group open with its
// icons, names and counts, and a group's button closes and opens it (once per quarter second).
// Past the first biome its furnace tab swaps the target in the block picker and crafts, which the
// HUD's little furnace follows, after a first visit that runs its tutorial's finger (Swap, Clay in
// the picker, Craft); its gear tab lists the groups shown, and a slot opens its info, which shows
// only its own item's hidden egg.
// Screenshots of the tabs and popups.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/UIHiddenEggBundle.h"
#include "frontend/WindowTest.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "support/FakeRewardedAds.h"
#include "items/FurnaceController.h"
#include "items/FurnaceIngredientWidget.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIFurnaceTab.h"
#include "items/GearInventoryScrollController.h"
#include "items/GearItem.h"
#include "items/UIGearInfoPopup.h"
#include "items/UIGearInventoryGroupView.h"
#include "items/UIGearInventoryItem.h"
#include "items/UIGearInventoryTab.h"
#include "engine/ui/RecyclingScrollView.h"
#include "items/UIHUDFurnaceIndicator.h"
#include "mining/BootedGame.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "mining/UIInventoryMenuScreen.h"
#include "mining/UIBlockRoullettePopup.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "pickaxes/UIPickaxeInventoryItem.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "pickaxes/UIPickaxeLockedPopup.h"
#include "engine/ui/Text.h"
#include "progression/PrestigeController.h"
#include "engine/ui/Canvas.h"
#include "mining/BlockData.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;

namespace {

// Works through the inventory menu's block, pickaxe, furnace and gear tabs, and the block
// roulette, on a booted game, checking the widgets against GameData and the controllers. The tab
// tests put the player's blocks, levels and unlocks in place, open the menu from the HUD, and,
// past the block tab it opens on, click the arrow target of the tab they want. The same index
// constant picks that arrow target and the tab's child in the tab window. OpenInventory is a
// toggle, so the tests must know whether the menu is open before they call it. Pointers to tabs
// and rows are fetched again once the menu has been closed or reopened.
class InventoryWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // The HUD button toggles the menu: with the menu open this call closes it, and the callers
    // that want that ignore the result and check the active screen's name instead.
    UIInventoryMenuScreen* OpenInventory() {
        ClickOn(UIHUDController::Instance->invLoc->gameObject(), 20);
        return manager->GetScreenComponent<UIInventoryMenuScreen>();
    }
    // The menu must not be null. The result is null when the child at that index has no block tab
    // component, which the caller asserts on.
    UIBlockInventoryTab* BlockTab(UIInventoryMenuScreen* menu) const {
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kBlockTab]->GetComponent<UIBlockInventoryTab>();
    }

    // Borrowed from the screen manager's Instance and not owned. gtest builds a new fixture for
    // each test, so SetUp fetches it again after every boot.
    UIScreenManager* manager = nullptr;
};

TEST_F(InventoryWindowTest, TheInventoryButtonOpensTheBlocksWithThePlainGroupOpen) {
    // Two kinds of Plain block, so the group should hold two cells; 1234 is large enough to need
    // the thousands separator in the count text.
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1234, false, 1234);
    GameData::AddBlockToInventory(BlockIndex::Clay, 7, false, 7);
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu);
    ASSERT_TRUE(PickaxePowerGUI::Instance);
    // The canvas is switched off and not destroyed, as the same instance must be drawn again when
    // the menu closes at the end of this test.
    EXPECT_FALSE(PickaxePowerGUI::Instance->rootCanvas->enabled()) << "the power icon is not drawn over the menu";
    UIBlockInventoryTab* tab = BlockTab(menu);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isActivated());
    UIBlockBiomeGroup* plain = tab->plainBiomeGroup.get();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isExpanded());
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    int shownGroups = 0;
    // A null or hidden group adds 0 and a shown one adds 1. With nothing but Dirt and Clay in hand
    // the sum must be 1.
    for (auto& g : tab->m_widgets) shownGroups += g && g->gameObject()->activeSelf();
    EXPECT_EQ(shownGroups, 1);
    ASSERT_EQ(plain->m_children.size(), 2u);
    EXPECT_EQ(plain->m_children[0]->countText->text, "1,234");
    Shot("inventory-blocks.png");

    // The group's button closes it; a second tap within a quarter second does nothing.
    ClickOn(plain->mainButton->gameObject(), 2);
    EXPECT_FALSE(plain->isExpanded());
    ClickOn(plain->mainButton->gameObject(), 2);
    EXPECT_FALSE(plain->isExpanded());
    // These frames carry the test past the quarter second in which the button ignores taps, so the
    // next click counts and opens the group again.
    Step(20);
    ClickOn(plain->mainButton->gameObject(), 5);
    EXPECT_TRUE(plain->isExpanded());
    // Still two: opening the group again must not add a second set of cells to the first.
    EXPECT_EQ(plain->m_children.size(), 2u);

    OpenInventory();  // the button again closes the menu
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main);
    EXPECT_TRUE(PickaxePowerGUI::Instance->rootCanvas->enabled());
}

TEST_F(InventoryWindowTest, ThePickaxeTabUpgradesEquipsAndExplains) {
    // Set before the menu opens, because the upgrade area's fade is read as soon as the tab shows.
    // Glass is unlocked at level 12 to give the test a second pickaxe that it can star and later
    // equip.
    PrestigeController::SetPrestigeLevel(1);
    GameData::AddBlockToInventory(BlockIndex::Wood, 40, false, 40);
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Glass)] = true;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Glass)] = 12;
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    // The arrow targets and the tab window's children share one order, so this constant must fit
    // both; a tab added to one alone would make the click and the lookup below disagree.
    ClickOn(menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kPickaxeTab].moveTarget->gameObject(), 50);
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kPickaxeTab]->GetComponent<UIPickaxeInventoryTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());
    EXPECT_EQ(tab->upgradeRootFade->alpha, 1.0f) << "Wood can go up at prestige 1";
    UIPickaxeInventoryItem* glass = nullptr;
    // The list can hold empty entries, so each is tested before its pickaxe is read.
    for (auto& i : tab->m_items)
        if (i && i->pickaxe == Pickaxe::Glass) glass = i.get();
    ASSERT_NE(glass, nullptr);
    // The star is found by its child name, so that name has to stay in step with the row's layout.
    ClickOn(glass->transform()->Find("StarButton")->gameObject(), 5);
    EXPECT_TRUE(PickaxeController::IsFavorited(Pickaxe::Glass));
    Step(5);
    Shot("inventory-pickaxes.png");

    ClickOn(tab->upgradeButtonBlocks->gameObject(), 20);
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), 2);

    // The upgrade's spin goes back to the main screen and holds the input until the model has
    // turned; then the inventory opens afresh on its pickaxe tab.
    for (int i = 0; i < 600 && manager->ClickBlockerActive(); ++i) Step(1);
    // The loop above gives up after 600 frames, so a spin that never ends fails here and does not
    // hang the test.
    EXPECT_FALSE(manager->ClickBlockerActive());
    // The inventory may already be open again at this point. As its button is a toggle, an
    // unconditional click would close it, so the click is made only from another screen.
    if (manager->GetActiveScreenName() != ScreenNames::InventoryMenu) {
        menu = OpenInventory();
        ASSERT_NE(menu, nullptr);
    }
    // Asks for the tab directly, so the steps below hold whichever tab the menu came back on.
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kPickaxeTab);
    Step(10);
    // The tab is looked up again and glass is cleared below, since the earlier pointers belong to
    // the menu as it was before the spin.
    tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kPickaxeTab]->GetComponent<UIPickaxeInventoryTab>();
    ASSERT_NE(tab, nullptr);
    UIPickaxeInventoryItem* locked = nullptr;
    glass = nullptr;
    for (auto& i : tab->m_items) {
        if (!i) continue;
        if (i->pickaxe == Pickaxe::Glass) glass = i.get();
        // Keeps the first pickaxe that is neither unlocked nor marked as coming soon. The locked
        // popup is expected for this kind, so the coming-soon ones are left out.
        if (!locked && !PickaxeController::IsUnlocked(i->pickaxe) && !PickaxeController::GetIsComingSoon(i->pickaxe))
            locked = i.get();
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(glass, nullptr);
    glass->OnPickAxeClick();  // the equip spins the old model out and the new one in
    // Both conditions are waited for: the new pickaxe must be active and the input blocker gone,
    // or the info button below would be pressed in the middle of the swap. The wait ends after 300
    // frames at the latest.
    for (int i = 0; i < 300 && (PickaxeController::ActivePickaxe != Pickaxe::Glass || manager->ClickBlockerActive()); ++i)
        Step(1);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Glass);
    tab->OnInfoButton();
    Step(20);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PickaxeInfoPopup);
    Shot("pickaxe-info.png");
    manager->Back();
    Step(20);
    locked->OnPickAxeClick();
    Step(20);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PickaxeLockedPopup);
    auto* lockedPopup = manager->GetScreenComponent<UIPickaxeLockedPopup>();
    ASSERT_NE(lockedPopup, nullptr);
    EXPECT_EQ(lockedPopup->nameText->text, PickaxeController::GetName(locked->pickaxe));
    // The comparison above would also pass with two empty strings, so the name is checked to be
    // there; the message says which pickaxe lacks one.
    EXPECT_FALSE(lockedPopup->nameText->text.empty()) << std::string(engine::EnumName(locked->pickaxe));
    Shot("pickaxe-locked.png");
}

TEST_F(InventoryWindowTest, TheRouletteOpenedByNameStopsOnItsBlock) {
    manager->Show(ScreenNames::UIBlockRoulette);
    auto* roulette = manager->GetScreenComponent<UIBlockRoullettePopup>();
    ASSERT_NE(roulette, nullptr);
    // The popup must be shown first, because the component that takes the block is found on the
    // shown screen.
    roulette->SetBlock(BlockIndex::Diamond);
    Step(60 * 3);
    Shot("roulette-spinning.png");
    // The expected sprite comes from the block table and is not written out here, so a changed
    // Diamond icon does not break the test.
    const std::string finalIcon = BlockLevelManager::BlockDataDict().at(BlockIndex::Diamond)->Icon;
    // After the 180 frames above, up to 240 more pass one at a time until Diamond's icon shows.
    // The loop also ends when the frames run out, so the expectation after it tells the two apart.
    for (int i = 0; i < 60 * 4 && roulette->rouletteImage->sprite != finalIcon; ++i) Step(1);
    EXPECT_EQ(roulette->rouletteImage->sprite, finalIcon);
    Step(40);  // the confetti
    Shot("roulette-final.png");
}

TEST_F(InventoryWindowTest, TheInventoryOpensTheFurnaceWhoseWorkTheHudFollows) {
    GameData::biomesUnlocked[static_cast<size_t>(Biomes::Desert)] = true;  // the furnace opens past the first biome
    TutorialController::MarkTutorialComplete(TutorialType::FurnaceFTE);   // a player who has been here before
    // 120 Dirt is chosen against a need of 25 for one Pumpkin: one is affordable, but five need
    // 125 and fall 5 short, so both forms of the count text can be checked.
    GameData::AddBlockToInventory(BlockIndex::Dirt, 120, false, 120);
    GameData::AddBlockToInventory(BlockIndex::Wood, 40, false, 40);
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    GameObject* furnaceButton = menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kFurnaceTab].moveTarget->gameObject();
    ASSERT_TRUE(furnaceButton->activeInHierarchy());
    ClickOn(furnaceButton, 30);
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kFurnaceTab]->GetComponent<UIFurnaceTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());

    // Swap: the picker lists the Plain blocks with a recipe; Pumpkin's cell chooses it.
    ClickOn(tab->SwapButton->gameObject(), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), UIFurnaceBlockSelectScreen::kScreenName);
    auto* picker = manager->GetScreenComponent<UIFurnaceBlockSelectScreen>();
    ASSERT_NE(picker, nullptr);
    // The picker keeps its groups by biome, and at() throws when the Plain one is absent, which
    // fails the test at this line.
    UIBlockBiomeGroup* plain = picker->m_widgets.at(Biomes::Plain).get();
    ASSERT_NE(plain, nullptr);
    // The cells may come some frames after the picker opens, so up to 60 frames are allowed for
    // the first of them.
    for (int i = 0; i < 60 && plain->m_children.empty(); ++i) Step(1);
    EXPECT_TRUE(plain->isExpanded()) << "the current biome's group opens";
    UIBlockWidget* pumpkin = nullptr;
    for (auto& cell : plain->m_children)
        if (cell && cell->selectedBlock == BlockIndex::Pumpkin) pumpkin = cell.get();
    ASSERT_NE(pumpkin, nullptr);
    Step(20);
    Shot("furnace-picker.png");
    ClickOn(pumpkin->gameObject(), 30);
    // The choice has to reach the controller, which runs the furnace, and the tab's own
    // outputBlock, which is checked below; a picker that told one alone would leave them apart.
    EXPECT_EQ(FurnaceController::SelectedBlock, BlockIndex::Pumpkin);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu) << "the choice closes the picker";
    EXPECT_EQ(tab->outputBlock, BlockIndex::Pumpkin);
    EXPECT_TRUE(tab->InputBlockImgs[0]->gameObject()->activeSelf());
    // With enough in hand the text gives just the need.
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->text, "25");
    EXPECT_FALSE(tab->CraftButtonOverlay->activeSelf()) << "one Pumpkin is affordable";

    // Craft: the progress shows, the cancel button replaces the craft button, the HUD furnace comes.
    tab->SetCraftSize(5);
    // Five Pumpkins need 5 x 25 = 125 Dirt against 120 held, so the text turns to held over
    // needed.
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->text, "120/125");
    // Back to one before crafting, since five cannot be paid for.
    tab->SetCraftSize(1);
    ClickOn(tab->CraftButton->gameObject(), 30);
    ASSERT_TRUE(FurnaceController::FurnaceActive());
    // Boost: the scripted video pays, the roll plays and ends on the level in force.
    tw::test::FakeRewardedAds& ads = tw::test::FakeRewardedAds::Install();
    // The scripted ads are installed before this click, so that they receive the request the
    // button makes.
    ClickOn(tab->BoostBtnRoot.get(), 5);
    // The whole list is compared, so a second video for the same click would fail as well as a
    // wrong placement name.
    EXPECT_EQ(ads.shown, std::vector<std::string>{"FurnaceBoost"});
    ASSERT_TRUE(FurnaceController::FurnaceAdBoosted);
    Seconds(3);
    EXPECT_TRUE(tab->TimerRoot->activeSelf());
    // The expected text is built from the level now in force, so the test holds whichever level
    // the roll gave.
    EXPECT_EQ(tab->BoostTxtRoot->GetComponent<Text>()->text, std::string(EnumName(FurnaceController::BoostLevel)) + " speed");
    EXPECT_TRUE(tab->progressRoot->activeSelf());
    EXPECT_FALSE(tab->progressText->text.empty());
    Shot("furnace-tab.png");
    auto* indicator = Object::FindObjectOfType<UIHUDFurnaceIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The flag is already set while the menu is open; the alpha is checked further down, after the
    // menu has closed and 30 frames have let the indicator fade in.
    EXPECT_TRUE(indicator->showing);
    OpenInventory();  // the button again closes the menu
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main);
    Step(30);
    EXPECT_FLOAT_EQ(indicator->cg->alpha, 1.0f);
    Shot("furnace-hud.png");
}

TEST_F(InventoryWindowTest, AFirstVisitToTheFurnaceRunsItsTutorialFingerOnce) {
    // The same unlock as in the test before, but the furnace tutorial is not marked complete here,
    // and that makes this a first visit.
    GameData::biomesUnlocked[static_cast<size_t>(Biomes::Desert)] = true;
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kFurnaceTab].moveTarget->gameObject(), 30);
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kFurnaceTab]->GetComponent<UIFurnaceTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->FTELayoutRoot->activeInHierarchy());
    Shot("furnace-tutorial-gift.png");

    // The prompt: 5 Dirt fly into the inventory and the finger slides in above Swap.
    ClickOn(tab->FTEstep1Root->transform()->Find("Card")->Find("LetsCraft")->gameObject(), 2);
    Seconds(6.5);
    // This test adds no Dirt of its own, so the count must equal the gift exactly; a gift paid
    // twice would show as 10.
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), UIFurnaceTab::kFTEGiftCount);
    ASSERT_TRUE(tab->FTEstep2Root->activeInHierarchy());
    Shot("furnace-tutorial-swap.png");

    // A tap anywhere is the tap the finger shows: the picker opens with a finger on Clay.
    ClickAt(270, 700, 10);
    ASSERT_EQ(manager->GetActiveScreenName(), UIFurnaceBlockSelectScreen::kScreenName);
    Seconds(1.5);
    // The handle is asserted first because the next line goes through it.
    ASSERT_TRUE(tab->overlayerFinger);
    ASSERT_TRUE(tab->overlayerFinger->gameObject()->activeInHierarchy());
    Shot("furnace-tutorial-clay.png");
    ClickAt(100, 200, 10);
    // The tap was made at a screen point and not on a widget, yet it must end with Clay chosen and
    // the picker closed over the inventory.
    EXPECT_EQ(FurnaceController::SelectedBlock, BlockIndex::Clay);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu);
    Seconds(1.5);
    Shot("furnace-tutorial-craft.png");
    ClickAt(270, 300, 10);
    EXPECT_TRUE(FurnaceController::FurnaceActive());
    EXPECT_FALSE(tab->FTELayoutRoot->activeInHierarchy());
    // The finished state is what keeps the tutorial away on the second visit below.
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));

    // A second visit: no tutorial.
    OpenInventory();
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main);
    // The call before this closed the menu and this one opens it again, so the tab is looked up
    // afresh too.
    menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kFurnaceTab].moveTarget->gameObject(), 30);
    tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kFurnaceTab]->GetComponent<UIFurnaceTab>();
    ASSERT_TRUE(tab->isActivated());
    EXPECT_FALSE(tab->FTELayoutRoot->activeInHierarchy());
    EXPECT_FALSE(tab->FTEfinger->gameObject()->activeInHierarchy());
}

TEST_F(InventoryWindowTest, TheGearTabListsItsGroupsAndASlotOpensItsInfo) {
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Helmet)] = 3;
    GameData::chestTreasures[static_cast<size_t>(Struts::ChestTreasure::Cake)] = true;
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kGearTab].moveTarget->gameObject(), 30);
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kGearTab]->GetComponent<UIGearInventoryTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());
    // Exact equality fixes the order as well as the members. No other biome is unlocked in this
    // test, so Plain is the one biome group expected.
    EXPECT_EQ(tab->scrollController->Data(),
              (std::vector<GearGroup>{GearGroup::Armor, GearGroup::Weapons, GearGroup::BiomePlain, GearGroup::Treasures}));
    UIGearInventoryGroupView* armour = nullptr;
    // Searches the rows that exist now; Armor is the first group, so it is in view without
    // scrolling.
    for (RecyclingCell* c : tab->scrollController->scroller->ActiveCells())
        if (auto* row = ComponentCast<UIGearInventoryGroupView>(c); row && row->gearGroup == GearGroup::Armor) armour = row;
    ASSERT_NE(armour, nullptr);
    ASSERT_FALSE(armour->m_usedItems.empty());
    UIGearInventoryItem* helmet = armour->m_usedItems[0].get();
    // Level 3 means the Helmet is owned, so its slot must not show the locked look.
    EXPECT_FALSE(helmet->lockedRoot->activeSelf());
    Step(30);
    // The 30 frames above give the icons time to arrive. The cast is used unchecked, which relies
    // on every cell in this list being a group row.
    for (RecyclingCell* c : tab->scrollController->scroller->ActiveCells())
        for (auto& slot : ComponentCast<UIGearInventoryGroupView>(c)->m_usedItems)
            EXPECT_FALSE(slot->icon->sprite.empty()) << "every slot's icon arrives, " << slot->gearItem->itemIndex;
    Shot("inventory-gear.png");

    ClickOn(helmet->gameObject(), 30);
    EXPECT_EQ(manager->GetActiveScreenName(), UIGearInfoPopup::kScreenName);
    auto* popup = manager->GetScreenComponent<UIGearInfoPopup>();
    ASSERT_NE(popup, nullptr);
    // The name changes with the piece's level, as with the Enderium Helmet in the gear store, so
    // the test looks for the word and not the full name.
    EXPECT_NE(popup->nameText->text.find("Helmet"), std::string::npos) << popup->nameText->text;
    EXPECT_EQ(popup->levelText->text, "Level 3");
    Shot("gear-info.png");
}

// In the Easter hunt the Helmet's info hides an egg; the Chestplate's info, the same popup shown
// again, has none, and a tap where the Helmet's egg was takes nothing.
TEST_F(InventoryWindowTest, TheGearInfoShowsOnlyItsOwnItemsEgg) {
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Easter);
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Helmet)] = 3;
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Chestplate)] = 2;
    Seconds(6);  // the days-left notice leaves
    // Returns to the root screen, so that the HUD's inventory button is pressed from there and
    // opens the menu.
    manager->BackToRoot();
    Step(30);
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->tabArrowController->tabTargetData[UIInventoryMenuScreen::kGearTab].moveTarget->gameObject(), 30);
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kGearTab]->GetComponent<UIGearInventoryTab>();
    ASSERT_NE(tab, nullptr);
    // Looks the slot up on every call and keeps no pointer, because the rows are recycled and a
    // slot may stand for another piece after the popup has come and gone. Null when the piece is
    // not among the rows that exist.
    const auto armour = [tab](PPSEquipment piece) -> UIGearInventoryItem* {
        for (RecyclingCell* c : tab->scrollController->scroller->ActiveCells())
            if (auto* row = ComponentCast<UIGearInventoryGroupView>(c); row && row->gearGroup == GearGroup::Armor)
                for (auto& slot : row->m_usedItems)
                    if (slot->gearItem->itemIndex == static_cast<int32_t>(piece)) return slot.get();
        return nullptr;
    };
    // Null without the popup or without an egg bundle on it. A root that is returned may still be
    // hidden, so the callers also ask whether it is active.
    const auto egg = [this]() -> GameObject* {
        auto* popup = manager->GetScreenComponent<UIGearInfoPopup>();
        return popup && popup->hiddenEgg ? popup->hiddenEgg->EggRoot.get() : nullptr;
    };
    const size_t helm = static_cast<size_t>(Struts::EasterEggUILocations::HelmInfo);

    ASSERT_NE(armour(PPSEquipment::Helmet), nullptr);
    ClickOn(armour(PPSEquipment::Helmet)->gameObject(), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), UIGearInfoPopup::kScreenName);
    ASSERT_NE(egg(), nullptr);
    EXPECT_TRUE(egg()->activeInHierarchy()) << "the Helmet hides an egg";
    // Taken while the Helmet's egg is showing; the spot is tapped again later, when the
    // Chestplate's info is in its place.
    const Vector2 eggAt = RectOf(egg())->ScreenRectTopLeft().center();
    Shot("gear-info-helmet-egg.png");
    manager->Back();  // the popup's close: the back key would go on to the game
    Step(30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu);

    ASSERT_NE(armour(PPSEquipment::Chestplate), nullptr);
    ClickOn(armour(PPSEquipment::Chestplate)->gameObject(), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), UIGearInfoPopup::kScreenName);
    EXPECT_NE(manager->GetScreenComponent<UIGearInfoPopup>()->nameText->text.find("Chestplate"), std::string::npos);
    // No egg root and a hidden one both count as no egg, since the popup is shown again for the
    // second piece and may keep the first one's root.
    EXPECT_FALSE(egg() && egg()->activeInHierarchy()) << "the Chestplate hides none";
    Shot("gear-info-chestplate.png");
    ClickAt(static_cast<int>(eggAt.x), static_cast<int>(eggAt.y), 20);
    // The Helmet's egg was never tapped while it showed, so a set flag here could come only from
    // the tap on the Chestplate's info.
    EXPECT_FALSE(GameData::easterUIEggsCollected[helm]) << "the Helmet's egg is not taken from the Chestplate's info";
}

} // namespace
