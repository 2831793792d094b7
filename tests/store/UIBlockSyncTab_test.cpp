// The pick sink's HUD tab in the main scene: hidden behind the first tutorials and showing the
// pick-store tutorial's bar until that one is done, a grid of the biome's ordinary blocks that
// follows the biome, the stock's colours, the size buttons' tints and the chest claim.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "chests/ChestController.h"
#include "core/PoolController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/BlockData.h"
#include "mining/MainSceneMiningTest.h"
#include "state/GameDataChests.h"
#include "store/PickSyncController.h"
#include "store/UIBlockSyncTab.h"
#include "support/ChestOpenings.h"

namespace {

using PSC = PickSyncController;

// Fixture that runs in the booted main scene and holds that scene's own tab, so the tests press
// the handlers the player's buttons would reach.
class UIBlockSyncTabTest : public tw::test::MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        tab = UIBlockSyncTab::GetInstance(false);
        ASSERT_NE(tab, nullptr);
    }
    void Open() {
        // OnMoveButton toggles, so it is pressed only while the tab is closed; pressing it on an
        // open tab would close it. The frames let the slide finish.
        if (!tab->m_opened) tab->OnMoveButton();
        Frames(30);
        ASSERT_TRUE(tab->m_opened);
    }
    // The first `n` kinds of the catalogue that are rare (or not).
    static std::vector<BlockIndex> Kinds(bool rare, size_t n) {
        // Entries without data are skipped, and the list may come back shorter than asked, so
        // callers check its size before they index it.
        std::vector<BlockIndex> out;
        for (const auto& [kind, data] : BlockLevelManager::BlockDataDict())
            if (data && data->isRareBlock == rare && out.size() < n) out.push_back(kind);
        return out;
    }
    UIBlockSyncTab* tab = nullptr;
};

TEST_F(UIBlockSyncTabTest, TheTabWaitsForTheFirstTutorialsAndShowsThePickStoreBarUntilItsOwnIsDone) {
    struct Case {
        const char* name;
        TutorialType pending;
        float alpha;
        bool bar, arrow;
    } cases[] = {
        {"swing tutorial to do", TutorialType::FTE1_swing, 0, false, true},
        {"fire tutorial to do", TutorialType::FTE11_fire, 0, false, true},
        {"pick store tutorial to do", TutorialType::FTE6_pickstore, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the tutorials done and any fade finished. A fade still running
        // would overwrite the alpha that is set by hand below.
        tw::test::TutorialsDone();
        tab->CheckFTE();
        Frames(40);  // any fade in ends
        tw::test::TutorialPending(c.pending);
        // Forced to visible, so that an alpha of 0 afterwards proves that CheckFTE hid the tab
        // itself, and did so at once and not through a fade.
        tab->sinkCanvasGroup->alpha = 1;
        tab->CheckFTE();
        EXPECT_EQ(tab->sinkCanvasGroup->alpha, c.alpha);
        EXPECT_EQ(tab->sinkCanvasGroup->interactable, c.alpha > 0);
        // The bar and the arrow are compared only where the tab is visible.
        if (c.alpha > 0) {
            EXPECT_EQ(tab->FTEBar->activeSelf(), c.bar);
            EXPECT_EQ(tab->Arrow->activeSelf(), c.arrow);
        }
    }
    // Done with the first ones, the hidden tab fades in.
    tw::test::TutorialsDone();
    // The last case left the tab visible, so this check covers its settled state with no tutorial
    // pending: shown, usable and without the bar.
    tab->CheckFTE();
    Frames(40);
    EXPECT_EQ(tab->sinkCanvasGroup->alpha, 1);
    EXPECT_TRUE(tab->sinkCanvasGroup->interactable);
    EXPECT_FALSE(tab->FTEBar->activeSelf());
}

TEST_F(UIBlockSyncTabTest, TheGridHoldsTheBiomesOrdinaryBlocksAndFollowsTheBiome) {
    const std::vector<BlockIndex> plain = Kinds(false, 5), rare = Kinds(true, 2);
    ASSERT_EQ(plain.size(), 5u);
    ASSERT_EQ(rare.size(), 2u);
    // Seven kinds, two of them rare and placed among the others, so five buttons are expected and
    // the filter must work at any position.
    tw::test::SetBiomeTable(Biomes::Desert, {{plain[0], 5}, {rare[0], 1}, {plain[1], 5}, {plain[2], 5}, {rare[1], 1},
                                             {plain[3], 5}, {plain[4], 5}});
    tw::test::SetBiomeTable(Biomes::Snow, {{plain[2], 5}, {plain[3], 5}});
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    Open();
    EXPECT_EQ(tab->m_children.size(), 5u);
    // Opening selects the first button, so a purchase has a block chosen from the start.
    EXPECT_EQ(tab->m_selectedButton.get(), tab->m_children.front().get());
    for (const auto& b : tab->m_children) EXPECT_FALSE(BlockLevelManager::IsBlockRare(b->selectedBlock()));

    BiomeController::SetBiome(Biomes::Snow, false, true, false);
    // The open tab has to rebuild itself when the biome changes, without being closed and opened
    // again.
    Frames(3);
    EXPECT_EQ(tab->m_children.size(), 2u);
    // The pool's count shows that the three surplus buttons were given back, and not merely
    // dropped from the tab's list.
    EXPECT_EQ(M8::PoolController::GetPool(UIBlockSyncTab::kPoolGroup)->GetActiveCount("BlockSyncButton"), 2);
}

TEST_F(UIBlockSyncTabTest, TheStockAndSizeButtonsShowWhatAPurchaseCanTake) {
    Open();
    struct Stock {
        double left;
        const char* colour;
    } stocks[] = {{0, "#ff0000"}, {3, "#ffff00"}, {5, "#ffff00"}, {6, "#ffffff"}};
    // An empty stock is red, 1 to 5 are expected yellow and more is white. The cases 5 and 6 stand
    // on either side of that limit.
    for (const Stock& s : stocks) {
        SCOPED_TRACE(s.left);
        PSC::m_blocksLeft = s.left;
        tab->OnBuyButton();  // nothing to pay with: fails, the stock text stays as it was set
        tab->UpdateView();
        EXPECT_NE(tab->blocksLeftText->text.find(std::string("<color=") + s.colour + ">" + std::to_string(int(s.left))),
                  std::string::npos)
            << tab->blocksLeftText->text;
    }
    const engine::Color green{0.3f, 0.85f, 0.3f, 1};
    // The maximum is none of the three fixed sizes, so all of them lose their tint.
    tab->OnMaxButton();
    for (auto* image : {&tab->buyButton1x, &tab->buyButton5x, &tab->buyButton25x}) EXPECT_EQ((*image)->color, engine::Color::White());
    // This handler belongs to the button tinted as 5x, and the purchase count follows it to 5.
    tab->On10pButton();
    EXPECT_EQ(tab->buyButton5x->color, green);
    EXPECT_EQ(tab->blockBuyCountText->text, "5");
}

TEST_F(UIBlockSyncTabTest, AFullChestBarOffersTheClaimWhichOpensOnePickSinkChest) {
    Open();
    const int32_t needed = PSC::GetPickSinkBlocksForChest();
    // One block short, the claim is not offered, and calling its handler anyway must neither open
    // a chest nor take the blocks.
    PSC::pickSyncBlocks = needed - 1;
    tab->UpdateView();
    Frames(40);
    EXPECT_FALSE(tab->claimChestRoot->activeSelf());
    tab->OnClaimChest();
    EXPECT_EQ(PSC::pickSyncBlocks, needed - 1);

    PSC::pickSyncBlocks = needed;
    tab->UpdateView();
    Frames(40);
    ASSERT_TRUE(tab->claimChestRoot->activeSelf());
    ASSERT_NE(ChestController::instance(), nullptr);
    const auto at = static_cast<size_t>(engine::EnumToInt(ChestSize::picksink));
    // Compared as a difference, since the booted game may already have opened chests of this kind.
    const int32_t before = GameData::chestsOpened[at];
    tab->OnClaimChest();
    EXPECT_EQ(GameData::chestsOpened[at], before + 1);
    // The stock was exactly the price, so paying for the chest leaves 0 and the claim disappears
    // at once, without a frame.
    EXPECT_EQ(PSC::pickSyncBlocks, 0);
    EXPECT_FALSE(tab->claimChestRoot->activeSelf());
}

// Opening is not immediate, so a close can arrive while the open is still pending. The close must
// win: neither the opened flag nor the content may come back once the frames have run.
TEST_F(UIBlockSyncTabTest, ATabClosedRightAfterItWasAskedOpenStaysClosed) {
    tab->OnMoveButton();  // open
    Frames(1);
    tab->OnMoveButton();  // and closed again before the open slide began
    Frames(30);
    EXPECT_FALSE(tab->m_opened);
    EXPECT_FALSE(tab->content->activeSelf());
    tab->OnMoveButton();
    // Here the close comes in the same frame as the press and through the other way in, and the
    // outcome has to be the same.
    tab->CloseMenu();  // closed by the tutorial or an ability meanwhile
    Frames(30);
    EXPECT_FALSE(tab->m_opened);
    EXPECT_FALSE(tab->content->activeSelf());
    // The cancelled attempts must not leave the tab stuck, so a normal open has to work
    // afterwards.
    Open();
}

TEST_F(UIBlockSyncTabTest, AClaimWhileAnotherChestOpensKeepsThePickSinkChestWaitingBehindIt) {
    Open();
    // Keeps the chest controller busy, so the claim below cannot open its chest right away.
    ASSERT_NE(ChestController::instance()->StartChestOpen(ChestSize::gold, false, false), nullptr);
    // A lambda, so that the count is read afresh before and after the openings.
    const auto opened = [] { return GameData::chestsOpened[static_cast<size_t>(ChestSize::picksink)]; };
    const int32_t before = opened();
    PSC::pickSyncBlocks = PSC::GetPickSinkBlocksForChest();
    tab->OnClaimChest();
    EXPECT_EQ(PSC::pickSyncBlocks, 0) << "the blocks pay for the chest now held";
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::picksink});
    // Closing the openings brings up the waiting chest after the gold one, which makes two. Only
    // then does the pick sink's count rise.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
    EXPECT_EQ(opened(), before + 1);
}

} // namespace
