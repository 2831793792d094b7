// The block tab of the inventory screen: which groups show and open, the cells of a group filled
// through the shared queue within a per-frame slice, one group after another, a block gained
// while its group is open, the seasonal blocks, and the remembered open groups through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/EventController.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "mining/UIInventoryMenuScreen.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/GameDataInventory.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

// Helpers that put blocks into the inventory, open the real screen and read back which groups and
// cells it shows.
class BlockInventoryTest : public tw::test::MainSceneMiningTest {
protected:
    // Shows the screen, runs a frame and then looks up the tab. The result is null when the screen
    // has no menu component, so callers assert on it before using it.
    UIBlockInventoryTab* Open() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(1);
        auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
        if (!menu) return nullptr;
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kBlockTab]->GetComponent<UIBlockInventoryTab>();
    }
    // Adds to the count and does not set it: 3 Dirt followed by 1000 more makes 1003.
    static void Hold(BlockIndex b, int32_t n) { GameData::AddBlockToInventory(b, n, false, n); }
    // The blocks in the order of the group's children, with empty handles skipped. An index found
    // here fits m_children only as long as no handle is empty.
    static std::vector<BlockIndex> Cells(const UIBlockBiomeGroup* g) {
        std::vector<BlockIndex> out;
        for (const auto& w : g->m_children)
            if (w) out.push_back(w->selectedBlock);
        return out;
    }
    // Looks at the biome groups alone, which come first in m_widgets; the four groups after them
    // need their own checks. The result is in enum order, so expected lists must be written in
    // that order.
    static std::vector<Biomes> Shown(const UIBlockInventoryTab* tab) {
        std::vector<Biomes> out;
        for (size_t i = 0; i < engine::EnumCount<Biomes>(); ++i)
            if (tab->m_widgets[i]->gameObject()->activeSelf()) out.push_back(tab->m_widgets[i]->targetBiome);
        return out;
    }
};

TEST_F(BlockInventoryTest, OnlyTheGroupsWithBlocksShowAndALonePlainGroupOpensByItself) {
    struct Case {
        const char* name;
        std::vector<std::pair<BlockIndex, int32_t>> held;
        std::vector<Biomes> shown;
        bool plainOpen, hint;
        std::vector<BlockIndex> plainCells;
    };
    // In the third case Plain holds a block but stays closed, because Cave shows as well. A closed
    // group has no cells, so its expected list is empty.
    const std::vector<Case> cases{
        {"nothing", {}, {}, false, true, {}},
        {"only Plain", {{BlockIndex::Dirt, 5}, {BlockIndex::Clay, 2}},
         {Biomes::Plain}, true, false, {BlockIndex::Dirt, BlockIndex::Clay}},
        {"Plain and another biome", {{BlockIndex::Dirt, 5}, {BlockIndex::Stone, 1}}, {Biomes::Plain, Biomes::Cave}, false,
         false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body and held counts add up, so each case starts the game over;
        // Dirt left from the case before would make Plain show again.
        FreshGame();
        SetUp();
        for (auto [b, n] : c.held) Hold(b, n);
        UIBlockInventoryTab* tab = Open();
        ASSERT_NE(tab, nullptr);
        Frames(3);
        // One group for each biome, then the special, mythical, boss and seasonal ones.
        ASSERT_EQ(tab->m_widgets.size(), engine::EnumCount<Biomes>() + 4);
        EXPECT_EQ(Shown(tab), c.shown);
        EXPECT_EQ(tab->plainBiomeGroup->isExpanded(), c.plainOpen);
        EXPECT_EQ(tab->tutorialText->activeSelf(), c.hint);
        for (auto* g : {tab->specialGroup.get(), tab->mythicalGroup.get(), tab->bossGroup.get(), tab->seasonalGroup.get()})
            EXPECT_FALSE(g->gameObject()->activeSelf());
        std::vector<BlockIndex> expected = c.plainCells;
        // Cells are sorted by OrderRank, and blocks of equal rank by their enum value, which makes
        // the order the same on every run.
        std::sort(expected.begin(), expected.end(), [](BlockIndex a, BlockIndex b) {
            const auto& d = BlockLevelManager::BlockDataDict();
            return std::pair{d.at(a)->OrderRank, a} < std::pair{d.at(b)->OrderRank, b};
        });
        EXPECT_EQ(Cells(tab->plainBiomeGroup.get()), expected);
    }
    // The currencies are special blocks that no group ever shows, whatever the counts.
    UIBlockInventoryTab* tab = Open();
    // This runs on in the game of the last case. DoesShowBlock is asked directly, so the answer
    // does not depend on a group being open or filled.
    for (BlockIndex currency : {BlockIndex::Runic, BlockIndex::EnderPearl, BlockIndex::ArtifactDust}) {
        SCOPED_TRACE(std::string(engine::EnumName(currency)));
        Hold(currency, 9);
        for (auto& g : tab->m_widgets) EXPECT_FALSE(g->DoesShowBlock(currency));
    }
}

// The queue is made as slow as it can be, so that its state between two cells can be seen from
// outside, and is then set back to its normal slice for the reopening.
TEST_F(BlockInventoryTest, ABigGroupFillsOverSeveralFramesAndTheNextGroupOnlyAfterIt) {
    // Every Plain and Cave block held; a slice that is spent at once makes one new cell a frame.
    for (BlockIndex b : BiomeController::BlockBiomeAffiliationDict[Biomes::Plain]) Hold(b, 1);
    for (BlockIndex b : BiomeController::BlockBiomeAffiliationDict[Biomes::Cave]) Hold(b, 1);
    UIBlockInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    UIBlockBiomeGroup* plain = tab->plainBiomeGroup.get();
    UIBlockBiomeGroup* cave = tab->m_widgets[static_cast<size_t>(Biomes::Cave)].get();
    // The expected number comes from the group's own filter, because a biome's table can also list
    // blocks that the group hides, such as a seasonal one out of its season.
    const size_t plainCount = static_cast<size_t>(std::count_if(
        BiomeController::BlockBiomeAffiliationDict[Biomes::Plain].begin(),
        BiomeController::BlockBiomeAffiliationDict[Biomes::Plain].end(), [&](BlockIndex b) { return plain->DoesShowBlock(b); }));
    // The check after two frames needs a group that cannot be full by then. At one cell a frame,
    // more than three blocks are enough.
    ASSERT_GT(plainCount, 3u);
    // The slice is one static value for all groups, so it slows Cave's filling as well and has to
    // be set back further down.
    UIBlockBiomeGroup::spawnSliceTicks = 0;
    // The order of these two calls is the order in the queue: Plain is filled first and Cave
    // waits.
    plain->ExpandView(true);
    cave->ExpandView(true);
    Frames(2);
    const size_t early = plain->m_children.size();
    EXPECT_GT(early, 0u);
    EXPECT_LT(early, plainCount) << "the slice stops the filling within the frame";
    EXPECT_TRUE(cave->m_children.empty()) << "one group at a time";
    // The limit of 200 frames turns a queue that never ends into a failed check after the loop
    // instead of a test that hangs.
    for (int i = 0; i < 200 && UIBlockBiomeGroup::SpawnQueueRunning(); ++i) {
        // Checked before the frame runs, and only while Plain is incomplete: the frame that
        // finishes Plain may already start on Cave.
        if (plain->m_children.size() < plainCount) {
            EXPECT_TRUE(cave->m_children.empty());
        }
        Frames(1);
    }
    EXPECT_FALSE(UIBlockBiomeGroup::SpawnQueueRunning());
    EXPECT_EQ(plain->m_children.size(), plainCount);
    EXPECT_FALSE(cave->m_children.empty());

    // Closed, the cells go back to the pool; opened again they are reused within one frame's slice.
    UIBlockBiomeGroup::spawnSliceTicks = UIBlockBiomeGroup::kSpawnSliceTicks;
    plain->ContractView(true);
    // No frame runs between closing and this check, so the cells must leave the list within the
    // call itself.
    EXPECT_TRUE(plain->m_children.empty());
    plain->ExpandView(true);
    Frames(3);
    EXPECT_EQ(plain->m_children.size(), plainCount);
}

TEST_F(BlockInventoryTest, ABlockGainedWhileItsGroupIsOpenGetsACellAtOnceInItsSortedPlace) {
    Hold(BlockIndex::Dirt, 3);
    Hold(BlockIndex::Clay, 1);
    UIBlockInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    Frames(3);
    UIBlockBiomeGroup* plain = tab->plainBiomeGroup.get();
    // Dirt and Clay are both Plain blocks, so Plain is the lone group and has opened without a
    // click. The rest of the test needs it open.
    ASSERT_TRUE(plain->isExpanded());
    const size_t before = plain->m_children.size();
    Hold(BlockIndex::Wood, 4);  // no frame in between
    ASSERT_EQ(plain->m_children.size(), before + 1);
    const auto& d = BlockLevelManager::BlockDataDict();
    // Taken after Wood came in. The same list serves for Dirt further down, since the Stone added
    // in between gives this group no new cell.
    const std::vector<BlockIndex> cells = Cells(plain);
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(), [&](BlockIndex a, BlockIndex b) {
        return std::pair{d.at(a)->OrderRank, a} < std::pair{d.at(b)->OrderRank, b};
    }));
    // The position in the sorted list is used as the index into the children, to reach the cell
    // that belongs to Wood.
    EXPECT_EQ(plain->m_children[static_cast<size_t>(std::find(cells.begin(), cells.end(), BlockIndex::Wood) - cells.begin())]
                  ->countText->text,
              "4");
    // A block of another biome shows its own group and leaves this one alone.
    Hold(BlockIndex::Stone, 1);
    EXPECT_EQ(plain->m_children.size(), before + 1);
    EXPECT_TRUE(tab->m_widgets[static_cast<size_t>(Biomes::Cave)]->gameObject()->activeSelf());
    // Every cell follows the counts.
    Hold(BlockIndex::Dirt, 1000);
    // The 3 held at the start and the 1000 gained now, written with a thousands separator.
    EXPECT_EQ(plain->m_children[static_cast<size_t>(std::find(cells.begin(), cells.end(), BlockIndex::Dirt) - cells.begin())]
                  ->countText->text,
              "1,003");
}

TEST_F(BlockInventoryTest, AnOutOfSeasonBlockShowsOnlyInTheSeasonalGroup) {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    Hold(BlockIndex::Carrot, 2);  // a Plain block of the Easter event
    // The last entry belongs to the seasonal group. It is set before the screen opens, so that the
    // group comes up open and has cells to compare.
    UIBlockInventoryTab::biomeTabExpanded.back() = true;
    UIBlockInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    Frames(3);
    // No biome group shows, not even Plain, although the one block held is in Plain's table.
    EXPECT_TRUE(Shown(tab).empty());
    UIBlockBiomeGroup* seasonal = tab->seasonalGroup.get();
    EXPECT_TRUE(seasonal->gameObject()->activeSelf());
    EXPECT_EQ(Cells(seasonal), std::vector<BlockIndex>{BlockIndex::Carrot});
    EXPECT_FALSE(tab->plainBiomeGroup->DoesShowBlock(BlockIndex::Carrot));
    seasonal->showOutOfSeasonBlocks = false;  // a picker without out-of-season blocks
    EXPECT_FALSE(seasonal->DoesShowBlock(BlockIndex::Carrot));
}

// Holding blocks of two biomes keeps Plain from opening by itself, so the open states seen here
// come from the click and the records.
TEST_F(BlockInventoryTest, TheOpenGroupsAreSavedAndComeBack) {
    Hold(BlockIndex::Dirt, 1);
    Hold(BlockIndex::Stone, 1);
    UIBlockInventoryTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    Frames(3);
    UIBlockBiomeGroup* cave = tab->m_widgets[static_cast<size_t>(Biomes::Cave)].get();
    // The click opens the group and also notes it in biomeTabExpanded, the list that is saved.
    cave->OnButtonClick();
    EXPECT_TRUE(UIBlockInventoryTab::biomeTabExpanded[static_cast<size_t>(Biomes::Cave)]);
    EncryptPrefs record;
    SavedState::Capture(record);
    // Wipes the remembered list, so that an open Cave after the restore can only come from the
    // record.
    UIBlockInventoryTab::ResetForTests();
    // A record of an older game with fewer entries keeps the rest closed.
    SavedState::RestoreState(record);
    EXPECT_TRUE(UIBlockInventoryTab::biomeTabExpanded[static_cast<size_t>(Biomes::Cave)]);
    EXPECT_FALSE(UIBlockInventoryTab::biomeTabExpanded[0]);
    // A restore replaces the whole list and does not merge. The two entries are taken over and the
    // rest is filled with false up to MemoryLength, so the Cave entry that was true a moment ago
    // is closed.
    record.BlockInvBiomeTabsExpanded = std::vector<bool>{true, false};
    SavedState::RestoreState(record);
    ASSERT_EQ(UIBlockInventoryTab::biomeTabExpanded.size(), UIBlockInventoryTab::MemoryLength());
    EXPECT_TRUE(UIBlockInventoryTab::biomeTabExpanded[0]);
    EXPECT_FALSE(UIBlockInventoryTab::biomeTabExpanded[static_cast<size_t>(Biomes::Cave)]);

    // Closing the screen closes the groups (or drops them with the screen); opening it brings
    // the remembered ones back.
    engine::Handle<UIBlockBiomeGroup> closedCave(cave);
    UIScreenManager::Instance->Back();
    Frames(2);
    // The group may be destroyed together with its screen. The handle then tests false and
    // isExpanded is not called on a dead object, which the plain pointer could not tell.
    EXPECT_FALSE(closedCave && closedCave->isExpanded());
    // The tab is fetched again, because the earlier pointer may have gone with the closed screen.
    tab = Open();
    ASSERT_NE(tab, nullptr);
    Frames(3);
    EXPECT_TRUE(tab->plainBiomeGroup->isExpanded());
    EXPECT_FALSE(tab->m_widgets[static_cast<size_t>(Biomes::Cave)]->isExpanded());
}

} // namespace
