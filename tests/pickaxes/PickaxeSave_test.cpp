// The player's pickaxes across a save and a load of the save files: levels, unlocked flags, the
// equipped pickaxe and the favourites in their order.
#include <gtest/gtest.h>

#include "PickaxeTest.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSession.h"
#include "support/EngineTest.h"
#include "core/GameStateReset.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "save/SaveSystem.h"
#include "state/Damage.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

class PickaxeSaveTest : public PickaxeTest {
protected:
    void SetUp() override {
        PickaxeTest::SetUp();
        StartProcess();
    }
    // What the program does before its first load: the clock (a little ahead of the machine's, so
    // the files written now are not from the future), the save folder, the save system. The fresh
    // process starts its clock where the first one started: no time passes between them unless a
    // test says so, however long the machine took for the save and the load.
    void StartProcess() {
        if (clockStart_ == engine::DateTime()) clockStart_ = tw::test::MachineUtcNow().AddHours(1);
        engine::Clock::UseManual(clockStart_);
        GameData::StoragePath = dataDir;
        SaveSystem::Init();
    }
    engine::DateTime clockStart_;
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::WorkerThreads::JoinAll();
            engine::MainThreadQueue::Drain();
        }
    }
    // A save as the game makes it when it quits: a new file in the save folder.
    void SaveAndQuit() {
        GameData::loadSucceeded = true;
        SaveSystem::Save(dataDir, true);
        Settle();
    }
    // A fresh process loading the newest save file, then starting play (which equips the saved
    // pickaxe).
    void LoadInFreshProcess() {
        ResetAllGameState();
        StartProcess();
        GameData::isLoading = true;
        SaveSystem::Load();
        Settle();
        ASSERT_TRUE(GameData::loadSucceeded);
        GameData::StartGame();
    }
};

TEST_F(PickaxeSaveTest, ASaveAndALoadKeepThePlayersPickaxes) {
    PrestigeController::Level = 2;
    PC::UnlockPickaxe(P::Clay, true);
    PC::UpgradePickaxe(P::Clay, 2, false);
    PC::UnlockPickaxe(P::Retro, true);
    PC::FavoritePickaxe(P::Retro);
    PC::FavoritePickaxe(P::Clay);
    PC::FavoritePickaxe(P::Wood);
    PC::UnFavoritePickaxe(P::Wood);
    ASSERT_TRUE(PC::setActivePickaxe(P::Retro));
    const auto levels = GameData::pickaxeLevels;
    const auto unlocked = GameData::pickaxesUnlocked;

    SaveAndQuit();
    LoadInFreshProcess();
    EXPECT_EQ(GameData::pickaxeLevels, levels);
    EXPECT_EQ(GameData::pickaxesUnlocked, unlocked);
    EXPECT_EQ(PC::GetLevel(P::Clay), 3);
    EXPECT_EQ(PC::GetLevel(P::Retro), 3) << "arrived at Clay's level";
    EXPECT_EQ(GameData::_activePickaxe, P::Retro);
    EXPECT_EQ(PC::ActivePickaxe, P::Retro);
    std::vector<P> favourites;
    for (const auto& [p, on] : PC::PickaxesFavorited) favourites.push_back(p);
    EXPECT_EQ(favourites, (std::vector<P>{P::Retro, P::Clay}));
    EXPECT_EQ(PC::PickaxeSprites.size(), 112u) << "the menu pictures are cached at the loaded levels";
    // The hit is the loaded pickaxe's at its level.
    EXPECT_EQ(Damage::currentBlockDamage, PC::GetDamage(P::Retro) * Damage::TRUE_SWING_DAM_MULTIPLIER);
}

TEST_F(PickaxeSaveTest, ASaveTakenDuringAPowerComesBackInItsCooldownLessTheTimeAway) {
    PickaxePowerController::SetBaseDuration(15);
    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    const engine::DateTime saved = engine::DateTime::UtcNow();
    SaveAndQuit();
    LoadInFreshProcess();
    EXPECT_EQ(PickaxePowerController::CurrentPowerState(), PickaxePowerController::PowerState::Cooldown);
    engine::Clock::SetUtcNow(saved.AddSeconds(100));
    PickaxePowerController::UpdateCooldownFromResume(saved);
    EXPECT_EQ(PickaxePowerController::CurrentCooldown, 500.0f);
    EXPECT_FALSE(PickaxePowerController::IsActive) << "the power itself is gone";
}

TEST_F(PickaxeSaveTest, ASavedEquippedPickaxeThePlayerDoesNotOwnIsNotEquipped) {
    Own(P::Clay, 4);
    ASSERT_TRUE(PC::setActivePickaxe(P::Clay));
    Own(P::Clay, 0);  // as a damaged file has it: the equipped pickaxe is not owned
    SaveAndQuit();

    LoadInFreshProcess();
    EXPECT_EQ(GameData::_activePickaxe, P::Clay);
    EXPECT_EQ(PC::ActivePickaxe, P::Wood);
    EXPECT_TRUE(engine::Debug::Contains("activePickaxe Clay is not owned"));
}

} // namespace
