// The buy tutorial in the running game: three Dirt are left to collect whatever the player holds,
// the bar follows the inventory, the pointer goes to the store button, the store opens on its gear
// tab, a tap buys the boots for the player and the next closes the store and completes it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/PPSEquipment.h"
#include "items/UIGearStoreItem.h"
#include "mining/BootedGame.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;
using Bits = UIHUDController::MenuButtonDisabledState;
using Step2 = FTETutorial_2::TutState;

namespace {

class BuyTutorialTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake goes in before the game boots, so that events sent during the boot reach it as
        // well.
        analytics = &tw::test::FakeAnalytics::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        tw::test::TutorialPending(TutorialType::FTE2_buy);
    }
    // The tutorial started over a holding of that much Dirt.
    FTETutorial_2* StartWith(int32_t dirt) {
        // The difference is added or removed, so the holding is exact whatever the boot or an
        // earlier case left: with 9 held, a start at 0 removes 9 and a start at 25 adds 16.
        const int32_t held = GameData::GetBlockCount(BlockIndex::Dirt);
        if (held < dirt) GameData::AddBlockToInventory(BlockIndex::Dirt, dirt - held, false, 0);
        else if (held > dirt) GameData::RemoveBlockFromInventory(BlockIndex::Dirt, held - dirt);
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and the callers test the returned pointer.
        EXPECT_TRUE(FTETutorial_2::CreateTutorial(true));
        Frames(1);
        return Tutorial();
    }
    // Null means either that no tutorial is up or that the current one is of another class, so a
    // null result alone does not show an empty screen.
    static FTETutorial_2* Tutorial() {
        GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<FTETutorial_2>() : nullptr;
    }
    static bool Locked(Bits bits) { return UIHUDController::Instance->IsMenuDisabled(bits); }

    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(BuyTutorialTest, ThreeDirtAreLeftToCollectWhateverThePlayerHolds) {
    struct Case {
        int32_t held, given, target;
    };
    // Holdings below 7 are topped up to 7: 0 gets 7 and 6 gets 1, while 7, 9 and 25 get nothing.
    // The target is 10 in the cases up to 9 held, which leaves a single Dirt to collect at 9, and
    // 25 + 3 = 28 in the last.
    for (const Case& c : {Case{0, 7, 10}, Case{6, 1, 10}, Case{7, 0, 10}, Case{9, 0, 10}, Case{25, 0, 28}}) {
        SCOPED_TRACE(c.held);
        // The tutorial of the case before is removed first, so the pointer and the target checked
        // below belong to the new one.
        UITutorialManager::DestroyTutorials();
        Frames(1);
        FTETutorial_2* tut = StartWith(c.held);
        ASSERT_NE(tut, nullptr);
        EXPECT_EQ(tut->state, Step2::WaitForBreak);
        EXPECT_EQ(tut->dirtTarget, c.target);
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), c.held + c.given);
        EXPECT_EQ(tut->BlockProgressCount->text, std::to_string(c.held + c.given));
        // The bar is given time to reach its value before it is compared, for example 7 / 10 = 0.7
        // in the first case and 25 / 28, about 0.893, in the last.
        RunFor(0.4);
        EXPECT_NEAR(tut->BlockProgressFillImg->fillAmount,
                    std::min(1.0f, static_cast<float>(c.held + c.given) / static_cast<float>(c.target)), 1e-4);
    }
    // The tutorial of the last case is still up here, so these are the locks it holds while Dirt
    // is collected.
    EXPECT_TRUE(Locked(Bits::Store | Bits::Player | Bits::Chest | Bits::Biome));
    EXPECT_FALSE(Locked(Bits::Inventory));
    EXPECT_FALSE(Locked(Bits::Settings));
}

TEST_F(BuyTutorialTest, TheDirtLeadsToTheStoreWhereTheBootsAreBoughtAndTheStoreClosed) {
    FTETutorial_2* tut = StartWith(0);
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, BlockIndex::Dirt) << "dirt is stacked";

    // Taps dig; the third Dirt moves on. Dirt from elsewhere counts once a block breaks.
    GameData::AddBlockToInventory(BlockIndex::Dirt, 2, false, 0);
    // Starting from 0 gives 7, and the two added make 9 of 10, so one more Dirt is needed and the
    // step must not have moved yet.
    EXPECT_EQ(tut->state, Step2::WaitForBreak) << "counted only at a break";
    // The limit of 2000 taps turns a tutorial that never moves on into failed checks below and not
    // an endless loop. Four frames between taps keep them apart, as a tap sent too soon might not
    // count.
    for (int i = 0; i < 2000 && tut->state == Step2::WaitForBreak; ++i) {
        tut->ScreenClick();
        Frames(4);
    }
    EXPECT_EQ(analytics->Count("FTE_DirtCollected"), 1);
    Frames(1);
    EXPECT_EQ(tut->state, Step2::Wait);
    // The store button is freed before the pointer arrives, while the player menu stays locked.
    EXPECT_FALSE(Locked(Bits::Store));
    EXPECT_TRUE(Locked(Bits::Player));
    tut->ScreenClick();  // the pointer is still on its way: nothing
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen());
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step2::OpenMenu);

    tut->ScreenClick();
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::StoreScreen);
    RunFor(0.2);
    ASSERT_EQ(tut->state, Step2::BuyBoots) << "the boots were found";
    ASSERT_TRUE(tut->bootsBuy);
    // Compared with the level before the tap, so the check holds whatever level the boots start
    // at.
    const int32_t boots = GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)];
    tut->ScreenClick();
    EXPECT_EQ(GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)], boots + 1);
    EXPECT_EQ(analytics->Count("FTE_BuyBoots"), 1);
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step2::ExitMenu);
    // This tap both leaves the store and marks the tutorial done, so the two checks follow without
    // a frame between; the object itself is looked for two frames later.
    tut->ScreenClick();
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen());
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy));
    Frames(2);
    EXPECT_EQ(Tutorial(), nullptr);
}

TEST_F(BuyTutorialTest, TheHintComesOnlyToAPlayerStillDiggingAndAMissingBootsRowEndsInTheNextTap) {
    FTETutorial_2* tut = StartWith(0);
    ASSERT_NE(tut, nullptr);
    // The hint is due after ten seconds, and the rest gives the finger time to fade in past 0.9.
    RunFor(11.5);
    EXPECT_GT(tut->TapFingerCorner->alpha, 0.9f) << "ten seconds without the Dirt";

    UITutorialManager::DestroyTutorials();
    Frames(1);
    tut = StartWith(20);
    GameData::AddBlockToInventory(BlockIndex::Dirt, 3, false, 0);
    // Called directly in place of digging: the three Dirt added above reach the target, but the
    // tutorial looks at the holding only when a block breaks.
    tut->BlockBreakEvent(BlockIndex::Dirt);
    EXPECT_EQ(tut->state, Step2::FingerToMenu);
    // The same wait that brought the hint above; here the digging step is over, so the finger must
    // stay hidden.
    RunFor(11.5);
    EXPECT_EQ(tut->TapFingerCorner->alpha, 0.0f);

    // No boots row: the pointer never reaches the list, the next tap completes.
    tut->state = Step2::OpenMenu;
    // The step was set by hand to skip the pointer's way, and this tap opens the store as usual.
    tut->ScreenClick();
    // Both the row already found and the rows in the scene have to go, or the search that follows
    // the opening could still end at the boots.
    tut->bootsBuy = nullptr;
    for (UIGearStoreItem* row : Object::FindObjectsOfType<UIGearStoreItem>(true)) Object::DestroyImmediate(row);
    RunFor(0.2);
    EXPECT_EQ(tut->state, Step2::ExitMenu);
    // Nothing can be bought, yet the player is not left stuck: one tap still completes the
    // tutorial.
    tut->ScreenClick();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy));
}

} // namespace
