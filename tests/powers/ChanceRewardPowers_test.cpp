// The chance rewards: the Enderchest's pearl-or-chest roll with its lifetime caps, the Bone's wolf
// during the power, and the Chest pickaxe's one extra block.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>

#include "chests/ChestController.h"
#include "core/ResourceManager.h"
#include "items/EnderPearls.h"
#include "powers/BonePickaxePower.h"
#include "powers/ChestPickaxeScript.h"
#include "powers/EnderChestPickaxeScript.h"
#include "powers/PowersTest.h"
#include "state/GameDataChests.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "state/Struts.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using E = EnderChestPickaxeScript;

class ChanceRewardPowersTest : public tw::test::PowersTest {
protected:
    // The two chances are statics that outlive a test, and the tests force them to 0 or 1. They
    // are put back here so that a later test does not inherit a certain win or loss.
    void TearDown() override {
        E::ChanceOfGettingEnderPearl = 0.6f;
        E::ChanceOfGettingEnderChest = 0.1f;
        PowersTest::TearDown();
    }
    // Reads the text of the info note. A missing screen manager, note or label gives an empty
    // string, so a test fails on its expectation instead of on a null pointer.
    static std::string Note() {
        UIScreenManager* screens = UIScreenManager::Instance.get();
        auto* note = screens ? screens->GetScreenComponent<UITextInfoModal>() : nullptr;
        return note && note->InfoText ? note->InfoText->text : std::string();
    }
    // Raises the global touch event without touching the field, so a test can roll a pickaxe's
    // chance many times and break no block.
    static void Hit() { GameData::TouchPickEvent.Invoke(1.0, "1", false, 1.0); }
};

TEST_F(ChanceRewardPowersTest, TheEnderRollGrantsAPearlThenAChestUpToTheCapsThenNothing) {
    engine::GameObject* model = Model(Pickaxe::Enderchest);
    auto* ender = model->GetComponent<E>();
    int nothing = 0;
    ender->OnRollNothing.AddListener(engine::Action::Keyed(this, 5, [&nothing] { ++nothing; }));
    // One short of the cap of ten, so the note must show 1 pearl left now and 0 after the next
    // win.
    E::EnderPearlsUnlocked = 9;
    RunFor(1.2);
    EXPECT_NE(Note().find('1'), std::string::npos) << Note();

    // Every draw wins: a pearl while the pearl cap allows, then chests.
    E::ChanceOfGettingEnderPearl = E::ChanceOfGettingEnderChest = 1.0f;
    const int32_t pearls = EnderPearls::GetCount();
    ender->RollForEnderOrChest();
    EXPECT_EQ(E::EnderPearlsUnlocked, 10);
    EXPECT_EQ(EnderPearls::GetCount(), pearls + 1);
    EXPECT_NE(Note().find('0'), std::string::npos) << Note();
    // The pearl chance is still certain here, so only the cap can turn this roll towards the
    // chest.
    ender->RollForEnderOrChest();
    EXPECT_EQ(E::EnderPearlsUnlocked, 10) << "the pearl cap sends the roll to the chest";
    EXPECT_EQ(E::EnderChestsOpened, 1);
    EXPECT_TRUE(ChestController::instance()->ChestOpenInstance) << "an ender chest opens";
    ender->RollForEnderOrChest();
    // The chest is counted when it is won and not when it opens, so chests waiting in the queue
    // already use up the cap.
    EXPECT_EQ(E::EnderChestsOpened, 2) << "won behind the chest on screen, it waits for it and counts";
    // One entry and not two: the first chest went straight to the screen and never waited.
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::ender});

    // Three is the chest cap. With pearls at ten as well, both ways are closed, and even two
    // certain chances end in the nothing event.
    E::EnderChestsOpened = 3;
    ender->RollForEnderOrChest();
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(E::EnderPearlsUnlocked, 10);
    EXPECT_EQ(E::EnderChestsOpened, 3);
}

TEST_F(ChanceRewardPowersTest, ALostPearlDrawFallsThroughToTheChestDraw) {
    auto* ender = Model(Pickaxe::Enderchest)->GetComponent<E>();
    int nothing = 0;
    ender->OnRollNothing.AddListener(engine::Action::Keyed(this, 5, [&nothing] { ++nothing; }));
    // Chances of 0 and 1 fix both draws whatever the generator returns. No pearl has been won yet,
    // so it is the lost draw and not the cap that leads on to the chest.
    E::ChanceOfGettingEnderPearl = 0.0f;
    E::ChanceOfGettingEnderChest = 1.0f;
    ender->RollForEnderOrChest();
    EXPECT_EQ(E::EnderPearlsUnlocked, 0);
    EXPECT_EQ(E::EnderChestsOpened, 1);
    E::ChanceOfGettingEnderChest = 0.0f;
    ender->RollForEnderOrChest();
    EXPECT_EQ(nothing, 1);
}

TEST_F(ChanceRewardPowersTest, TheBoneRaisesTheWolfOnlyDuringThePowerAndItsChanceFalls) {
    Model(Pickaxe::Bone);
    const size_t wolf = static_cast<size_t>(Struts::PPSCompanion::Wolf);
    // The starting chance has to be checked before the next line overwrites it.
    EXPECT_DOUBLE_EQ(GameData::BONE_CHANCE_WOLFPPS, 0.005);
    // With a certain win, a hit that raises no wolf can only be due to the power's state.
    GameData::BONE_CHANCE_WOLFPPS = 1.0;
    Hit();
    EXPECT_EQ(GameData::ppsCompanionLevels[wolf], 0) << "not before the power";
    PPC::SetState(PS::Active);
    Hit();
    EXPECT_EQ(GameData::ppsCompanionLevels[wolf], 1);
    EXPECT_NEAR(GameData::BONE_CHANCE_WOLFPPS, std::exp(-5.35), 1e-12) << "about 0.00475 after the first wolf";
    PPC::SetState(PS::End);
    // The first wolf replaced the forced chance with about 0.00475, so it is forced again;
    // otherwise the last hit would most likely miss anyway and prove nothing.
    GameData::BONE_CHANCE_WOLFPPS = 1.0;
    Hit();
    EXPECT_EQ(GameData::ppsCompanionLevels[wolf], 1) << "nothing after the end";
}

TEST_F(ChanceRewardPowersTest, TheChestBonusGivesTheNextBreakOneBlockMoreOnce) {
    ResourceManager::rand.Seed(7);
    Model(Pickaxe::Chest);
    int rolls = 0;
    // Hits until the bonus arrives, with a limit so that a bonus that never comes ends in a failed
    // assertion and not in an endless loop. At one in a hundred, 5000 misses in a row are
    // practically impossible.
    while (StatController::CalculatedStats[Stat::BlockAdder] < 1.0f && rolls < 5000) {
        Hit();
        ++rolls;
    }
    ASSERT_LT(rolls, 5000);
    EXPECT_GT(rolls, 5) << "one in a hundred";
    // About five of these 500 hits would win again, yet the stat must stay at 1: a waiting bonus
    // does not stack.
    for (int i = 0; i < 500; ++i) Hit();  // more wins while it waits add nothing
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::BlockAdder], 1.0f);
    const int32_t dirt = Held(BlockIndex::Dirt);
    field->BlockLevelHit(-1.0, true, "");
    // One block is the normal yield and one the bonus. The second break below brings the total to
    // 3 and not 4, so it gave the normal single block.
    EXPECT_EQ(Held(BlockIndex::Dirt) - dirt, 2) << "one block more";
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::BlockAdder], 0.0f) << "spent by that break";
    field->BlockLevelHit(-1.0, true, "");
    EXPECT_EQ(Held(BlockIndex::Dirt) - dirt, 3);
    EXPECT_EQ(ChestPickaxe::LevelTexturePath(3), "Model/Chests/large/pickaxe_levels/pickaxe_chest_3_model");
}

} // namespace
