// The gear inventory and its info popup: which groups show (ownership, locked biomes, seasons,
// prestige, bosses beaten), the rows' heights, a boss trophy's leaderboard place, what a tap
// opens, and the popup's title, level line, effect and lock for each kind of item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/GearInventoryScrollController.h"
#include "items/GearItem.h"
#include "items/PPSBiomeItems.h"
#include "items/SeasonalGear.h"
#include "items/UIGearInfoPopup.h"
#include "items/UIGearInventoryGroupView.h"
#include "items/UIGearInventoryItem.h"
#include "items/UIGearInventoryTab.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIInventoryMenuScreen.h"
#include "mining/UIMythicalBlockPopup.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataItems.h"
#include "support/FakeBackend.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

using IT = Struts::ItemType;
using G = GearGroup;

// Runs the gear screens in the main scene against a fake backend that is logged in, so a test
// decides what the leaderboard answers.
class GearInventoryTest : public tw::test::MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        backend = &tw::test::FakeBackend::Install();
        backend->loginSucceeds = backend->loggedIn = true;
    }
    // Sets the win record to this total, which is what the boss group, its slots and the popup go
    // by.
    static void Win(BossType boss, int32_t wins) {
        RecordsController::SetRecord(BossControllerNew::GetBossData(boss)->BossRecord, wins);
    }
    // Opens the inventory menu and switches to its gear tab, with frames in between for the
    // screens to come up. It can return null, so callers assert on the result before using it.
    UIGearInventoryTab* OpenTab() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(1);
        auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
        if (!menu) return nullptr;
        menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kGearTab);
        Frames(2);
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kGearTab]->GetComponent<UIGearInventoryTab>();
    }
    // Searches the cells the scroll view has active at the moment. A group that is in the data but
    // has no active cell gives null, just like one that is not listed.
    static UIGearInventoryGroupView* Row(UIGearInventoryTab* tab, GearGroup group) {
        for (engine::RecyclingCell* c : tab->scrollController->scroller->ActiveCells())
            if (auto* row = engine::ComponentCast<UIGearInventoryGroupView>(c); row && row->gearGroup == group) return row;
        return nullptr;
    }
    // The popup as a tap on a slot of that item opens it.
    UIGearInfoPopup* PopupFor(IT type, int32_t index) {
        item = std::make_shared<GearItem>(type, index);
        // The slot is a loose copy of the template, outside any list, so a popup can be tested
        // without opening the tab or owning the item.
        UIGearInventoryItem* slot = engine::Object::Instantiate(*UIGearInventoryItem::SlotTemplate())->GetComponent<UIGearInventoryItem>();
        slot->gearItem = item;
        slot->OnItemClick();
        Frames(2);
        return UIScreenManager::Instance->GetScreenComponent<UIGearInfoPopup>();
    }
    static std::string Title(UIGearInfoPopup* p) { return p->nameText->text; }

    tw::test::FakeBackend* backend = nullptr;
    std::shared_ptr<GearItem> item;
};

TEST_F(GearInventoryTest, GroupsShowWhatIsOwnedAndWhatTheOpenWorldOffers) {
    struct Case {
        const char* what;
        std::function<void()> change;
        GearGroup group;
        bool before, after;
    };
    // The cases share one game state and nothing is reset between them, so the order counts: every
    // "before" is read with the earlier changes still in force. Halloween, for one, is still the
    // active season when the Lucky group is checked.
    const Case cases[] = {
        {"armour is offered from the start", [] {}, G::Armor, true, true},
        {"a locked biome shows once one of its items is owned",
         [] { GameData::biomeItems[static_cast<size_t>(PPSBiomeItems::GetIntIndexesForBiome(Biomes::Desert).front())] = 1; },
         G::BiomeDesert, false, true},
        {"the wasteland needs an item owned even when open",
         [] { GameData::biomesUnlocked[static_cast<size_t>(Biomes::Wasteland)] = true; }, G::BiomeWasteland, false, false},
        {"a season's gear shows in its season", [] { EventController::ACTIVE_SEASON = SpecialEvent::Halloween; },
         G::SeasonHalloween, false, true},
        {"outside its season, once a treasure of it is owned",
         [] { GameData::seasonalTreasures[static_cast<size_t>(SeasonalGear::SeasonLucky_Treasures.front())] = true; },
         G::SeasonLucky, false, true},
        {"machines come with the first prestige", [] { PrestigeController::SetPrestigeLevel(1); }, G::MythicalItems, false, true},
        {"a boss shows once beaten", [] { Win(BossType::Bunny, 1); }, G::Boss, false, true},
        {"treasures need one found", [] { GameData::chestTreasures[0] = true; }, G::Treasures, false, true},
    };
    // The group is checked on both sides of the change, so a case also fails if the group was
    // already showing for some other reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UIGearInventoryGroupView::CheckGroupShowing(c.group), c.before);
        c.change();
        EXPECT_EQ(UIGearInventoryGroupView::CheckGroupShowing(c.group), c.after);
    }
    EXPECT_EQ(UIGearInventoryGroupView::NumItemsShowing(G::Boss), 1) << "only the beaten boss has a slot";
}

TEST_F(GearInventoryTest, RowsAreAsHighAsTheirLinesOfFourSlots) {
    auto& rows = *engine::CreateUIObject("List", nullptr)->AddComponent<GearInventoryScrollController>();
    std::vector<GearGroup> groups{G::Boss, G::SeasonBossRush, G::Treasures};
    // Five beaten bosses are one more than a line holds, so they need a second line. The title
    // alone is 25 high, and the two lines bring the row to 161.
    for (BossType b : {BossType::Bunny, BossType::Witch, BossType::Meatloaf, BossType::Riptide, BossType::QPID}) Win(b, 2);
    // The boss rush's runic treasure is owned but never a slot: a row of its title alone.
    GameData::seasonalTreasures[static_cast<size_t>(SeasonalTreasure::BossRushRunic)] = true;
    rows.SetData(&groups);
    auto& view = *engine::CreateUIObject("View", nullptr)->AddComponent<engine::RecyclingScrollView>();
    EXPECT_FLOAT_EQ(rows.GetCellViewSize(view, 0), 161);
    EXPECT_FLOAT_EQ(rows.GetCellViewSize(view, 1), 25);
    EXPECT_FLOAT_EQ(rows.GetCellViewSize(view, 2), 0.05f) << "a group that stopped showing keeps a sliver";
    // The list has three groups, so index 3 is past its end and must give 0 instead of reading
    // beyond it.
    EXPECT_FLOAT_EQ(rows.GetCellViewSize(view, 3), 0);
}

TEST_F(GearInventoryTest, TheTabListsTheShownGroupsAndABossSlotShowsTheLeaderboardPlace) {
    Win(BossType::Bunny, 3);
    // The answer has to be in place before the tab opens, because the boss slot asks for its place
    // while it is being shown.
    backend->leaderboard = {{"fake-player", 0, 3}};
    UIGearInventoryTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // Checks the order of the groups as well as which ones show. The boss group is there because
    // the win was recorded before the tab opened.
    EXPECT_EQ(tab->scrollController->Data(), (std::vector<GearGroup>{G::Armor, G::Weapons, G::BiomePlain, G::Boss}));
    // The place arrives through worker threads. Each round waits for them and then runs a frame,
    // so that the main thread can take up what they finished.
    for (int i = 0; i < 3; ++i) {
        engine::WorkerThreads::JoinAll();
        Frames(1);
    }
    UIGearInventoryGroupView* armour = Row(tab, G::Armor);
    ASSERT_NE(armour, nullptr);
    // Every armour piece has a slot whether owned or not; the lock on the first one is what marks
    // it as missing.
    EXPECT_EQ(armour->m_usedItems.size(), 4u);
    EXPECT_TRUE(armour->m_usedItems[0]->lockedRoot->activeSelf()) << "not owned yet";
    UIGearInventoryGroupView* bosses = Row(tab, G::Boss);
    ASSERT_NE(bosses, nullptr);
    ASSERT_EQ(bosses->m_usedItems.size(), 1u);
    EXPECT_EQ(bosses->m_usedItems[0]->bottomRightText->text, "#1");
    // No entry in the answer: no place.
    backend->leaderboard.clear();
    // Asks again with the leaderboard now empty. The slot still shows "#1" from before, so this
    // also checks that an old place is wiped.
    bosses->m_usedItems[0]->UpdateView();
    for (int i = 0; i < 3; ++i) Frames(1);
    EXPECT_EQ(bosses->m_usedItems[0]->bottomRightText->text, "");
}

TEST_F(GearInventoryTest, ATapOpensTheInfoPopupOrForAMachineItsOwnPopup) {
    // Machines show from the first prestige on.
    PrestigeController::SetPrestigeLevel(1);
    ASSERT_NE(PopupFor(IT::Equipment, 0), nullptr);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), UIGearInfoPopup::kScreenName);
    UIScreenManager::Instance->Back();
    // Gives the popup time to close before the next tap opens another screen.
    Frames(30);
    // The returned pointer is not used, since a machine opens a different screen; that one is
    // fetched from the screen manager below.
    PopupFor(IT::MythicalItem, 0);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), UIMythicalBlockPopup::PrefabScreenName);
    auto* machine = UIScreenManager::Instance->GetScreenComponent<UIMythicalBlockPopup>();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->IsInventoryPopup);
}

TEST_F(GearInventoryTest, ThePopupNamesTheItemItsLevelAndItsEffect) {
    // The levels are set by index: three of the first seasonal item give the "x3" in its title and
    // 3 * 10 = 30 PPS, and the second piece of equipment at level 5 earns 36.
    GameData::seasonalItemLevels[0] = 3;
    GameData::ppsEquipmentLevels[1] = 5;
    // The relic popup is opened with index 0 but its effect text comes from the whole list.
    // Entries at zero are left out, so the one at 2 gives a single line, and that line ends in a
    // line break.
    GameData::legacyRelicLevels = {0, 0, 2, 0};
    struct Case {
        IT type;
        int32_t index;
        const char* title;
        const char* level;  // "" for no level line
        const char* effect;
        bool locked;
    };
    const Case cases[] = {
        {IT::Equipment, 0, "Cloth Helmet", "", "2.5 PPS", true},  // level 0 reads as level 1
        {IT::RareKey, 0, "???", "", "", true},
        {IT::SeasonalItem, 0, "Cooked Turkey x3", "", "30 PPS", false},
        {IT::Equipment, 1, "Ice Chestplate", "Level 5", "36 PPS", false},
        {IT::Legacy, 0, "Legacy Relic", "", "+2 Pickaxe Power Cooldown\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        UIGearInfoPopup* popup = PopupFor(c.type, c.index);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Title(popup), c.title);
        EXPECT_EQ(popup->levelText->text, c.level);
        // An item without a level line must have the text object switched off, not merely left
        // blank.
        EXPECT_EQ(popup->levelText->gameObject()->activeSelf(), std::string(c.level) != "");
        EXPECT_EQ(popup->effectText->text, c.effect);
        EXPECT_EQ(popup->lockRoot[0]->activeSelf(), c.locked);
        UIScreenManager::Instance->Back();
        Frames(30);
    }
}

TEST_F(GearInventoryTest, ABossTrophyCountsItsWinsTowardTheNextLevel) {
    const std::shared_ptr<BossData> bunny = BossControllerNew::GetBossData(BossType::Bunny);
    // Replaces the bunny's trophy data with two tiers, at 1 and 10 wins, so the expected texts do
    // not depend on the game's own thresholds.
    TrophyController::TrophyDataCollection[bunny->Trophy] =
        TrophyData{bunny->Trophy, bunny->BossRecord, {{1, "TIER/T1", ""}, {10, "TIER/T2", ""}}};
    // Four wins are past the first tier and short of the second, so the popup names 10 as the next
    // goal.
    Win(BossType::Bunny, 4);
    UIGearInfoPopup* popup = PopupFor(IT::Boss, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text, "4 Wins");
    EXPECT_EQ(popup->effectText->text, "Next trophy at 10 wins");
    UIScreenManager::Instance->Back();
    Frames(30);
    // Twelve is past the last threshold, so no goal is left to name. The popup is closed and
    // opened again to pick up the new total.
    Win(BossType::Bunny, 12);
    popup = PopupFor(IT::Boss, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->effectText->text, "<color=yellow>Max Trophy Earned!</color>");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the title must begin with the tier reached.
    EXPECT_EQ(Title(popup).rfind("Tier 2 ", 0), 0u) << Title(popup);
}

} // namespace
