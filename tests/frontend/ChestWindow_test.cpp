// Chests in the window: a tutorial chest put into a slot and started unlocks in five real
// seconds, and the HUD's chest button shows its badge once it is ready.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "chests/ChestController.h"
#include "mining/BootedGame.h"
#include "ui/UIHUDController.h"

namespace {

class ChestWindowTest : public tw::test::WindowTest {
protected:
    static bool BadgeLit() {
        UIHUDController* hud = UIHUDController::Instance.get();
        return hud && hud->chestPipRoot && hud->chestPipRoot->activeInHierarchy();
    }
};

TEST_F(ChestWindowTest, AStartedTutorialChestTurnsReadyAndLightsTheChestBadge) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ChestController* chests = ChestController::instance();
    ASSERT_TRUE(chests->TryAddChest(ChestSize::tutorial));
    ChestData& slot = chests->chests[0];
    slot.StartChestTimer();
    ASSERT_EQ(slot.chestState, ChestData::ChestState::Timer);
    EXPECT_EQ(slot.GetTimeStatusString(), "00:00:05");
    Step(60 * 3);
    EXPECT_FALSE(BadgeLit()) << "still counting";
    Shot("chest-counting.png");
    Step(60 * 4);
    EXPECT_EQ(slot.chestState, ChestData::ChestState::Ready);
    EXPECT_TRUE(BadgeLit());
    Shot("chest-ready-badge.png");
}

} // namespace
