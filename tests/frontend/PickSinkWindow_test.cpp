// The pick sink's tab in the window: the handle under the counters pulls the panel down with the
// current biome's blocks; a block chosen and bought goes into the inventory for its picks; the
// last block of the stock turns the panel to the refill countdown and the resets.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "store/PickSyncController.h"
#include "store/UIBlockSyncTab.h"

namespace {

using PSC = PickSyncController;

class PickSinkWindowTest : public tw::test::WindowTest {};

TEST_F(PickSinkWindowTest, TheHandleOpensTheSinkAndTheLastBlockBoughtClosesIt) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Seconds(1);
    UIBlockSyncTab* tab = UIBlockSyncTab::GetInstance(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject()->activeInHierarchy());
    EXPECT_FALSE(tab->m_opened);

    ClickOn(tab->fingerAnchor->gameObject());
    Seconds(0.5);
    ASSERT_TRUE(tab->m_opened);
    ASSERT_GE(tab->m_children.size(), 2u);
    Shot("pick-sink-open.png");

    // The second block of the grid, bought five at a time.
    GameData::currentPicks = 1000;
    UIBlockSyncButton* second = tab->m_children[1].get();
    const BlockIndex kind = second->selectedBlock();
    const int32_t before = GameData::GetBlockCount(kind);
    ClickOn(second->gameObject());
    ClickOn(tab->buyButton5x->gameObject());
    ClickOn(tab->fingerAnchorBuyButton->gameObject());
    EXPECT_EQ(GameData::GetBlockCount(kind), before + 5);
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 950);
    EXPECT_EQ(PSC::m_blocksLeft, 45);
    Seconds(0.6);
    Shot("pick-sink-bought.png");

    PSC::m_blocksLeft = 5;
    ClickOn(tab->fingerAnchorBuyButton->gameObject());
    Seconds(0.6);
    EXPECT_TRUE(PSC::IsPickStoreClosed());
    EXPECT_TRUE(tab->ResetButtonsArea->activeInHierarchy());
    EXPECT_FALSE(tab->PurchaseBlocksArea->activeInHierarchy());
    EXPECT_NE(tab->blockRefillTimerText->text.find("Refill in 11:59:5"), std::string::npos) << tab->blockRefillTimerText->text;
    Shot("pick-sink-closed.png");

    ClickOn(tab->fingerAnchor->gameObject());
    Seconds(0.5);
    EXPECT_FALSE(tab->m_opened);
    EXPECT_FALSE(tab->content->activeSelf());
}

} // namespace
