// The pickaxe upgrade tutorial after the first prestige: the hand at the inventory button, a tap
// opens the pickaxe tab, the next presses the upgrade-with-blocks button for the player; taps while
// the hand moves change nothing, and an unforced show over another tutorial is refused.
#include <gtest/gtest.h>

#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/PickaxeUpgradeTutorial.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using UpgradeStep = PickaxeUpgradeTutorial::TutState;

namespace {

// Boots the main scene with fake analytics and plays the tutorial by calling its ScreenClick
// directly. The tutorial moves from Wait to OpenMenu to UpgradePick, and game time has to pass
// before each of the later two, so the tests mix taps that must be ignored with waits of just over
// a second. The tutorial is created unforced each time, so it gives way to one that is already on
// the layer.
class PickaxeUpgradeTutorialTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = &tw::test::FakeAnalytics::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    }
    // Asks the layer anew at each call instead of keeping a pointer, so it gives null once the
    // tutorial has gone and also when the layer holds a different one.
    static PickaxeUpgradeTutorial* Tutorial() {
        GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<PickaxeUpgradeTutorial>() : nullptr;
    }
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(PickaxeUpgradeTutorialTest, TheSecondTapUpgradesThePickaxeAndTapsWhileTheHandMovesDoNothing) {
    PrestigeController::SetPrestigeLevel(1);  // the level a second pickaxe level needs
    for (BlockIndex b : {BlockIndex::Dirt, BlockIndex::Wood, BlockIndex::Clay, BlockIndex::Pumpkin})
        GameData::AddBlockToInventory(b, 500, false, 0);  // enough for the next level
    // Kept as the base for both later checks: the early tap must leave the level here, and the
    // last tap must raise it by exactly one.
    const int32_t level = PickaxeController::GetLevel(Pickaxe::Wood);
    ASSERT_TRUE(PickaxeUpgradeTutorial::CreateTutorial(false));
    Frames(1);
    PickaxeUpgradeTutorial* tut = Tutorial();
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->state, UpgradeStep::Wait);
    tut->ScreenClick();
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen()) << "the first second";
    // Slightly more than the second for which taps are ignored, so the state has moved on when it
    // is asserted.
    RunFor(1.1);
    ASSERT_EQ(tut->state, UpgradeStep::OpenMenu);

    tut->ScreenClick();
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::InventoryMenu);
    auto* tabs = UIScreenManager::Instance->LoadedScreen(ScreenNames::InventoryMenu)->GetComponent<UITabbedWindow>();
    EXPECT_EQ(tabs->m_lastIndex, PickaxeUpgradeTutorial::kPickaxeTabIndex);
    // The inventory is open and the blocks are in stock, so nothing but the tutorial's own waiting
    // can hold the upgrade back here.
    tut->ScreenClick();
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), level) << "the hand is still on its way";
    RunFor(1.1);
    ASSERT_EQ(tut->state, UpgradeStep::UpgradePick);
    // The next tap presses this button for the player, so it must have been found by the time the
    // state says UpgradePick.
    ASSERT_TRUE(tut->pickUpgradeButton);

    tut->ScreenClick();
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), level + 1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::PickaxeUpgrade));
    EXPECT_EQ(analytics->Count("FTE_PickaxeUpgrade"), 1);
    // The flag is set within the tap, but the tutorial's object is looked for a frame later, when
    // its removal has gone through.
    Frames(1);
    EXPECT_EQ(Tutorial(), nullptr);
}

// Covers two ways of not being shown. A refused show leaves the flag open, so the tutorial can
// still come later, while a show of a finished tutorial is accepted and the tutorial then takes
// itself away.
TEST_F(PickaxeUpgradeTutorialTest, AnotherTutorialShownRefusesItAndADoneOneGoesAtOnce) {
    tw::test::TutorialPending(TutorialType::FTE2_buy);
    ASSERT_TRUE(FTETutorial_2::CreateTutorial(true));
    EXPECT_FALSE(PickaxeUpgradeTutorial::CreateTutorial(false));
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::PickaxeUpgrade)) << "not marked";

    UITutorialManager::DestroyTutorials();
    Frames(1);
    TutorialController::MarkTutorialComplete(TutorialType::PickaxeUpgrade);
    // True says only that the tutorial was put on the layer. It finds its flag already set and is
    // gone within the two frames that follow.
    ASSERT_TRUE(PickaxeUpgradeTutorial::CreateTutorial(false));
    Frames(2);
    EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr);
}

} // namespace
