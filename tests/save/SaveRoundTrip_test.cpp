// The real save path in the booted game: play, quit, start again on the same data folder, and the
// player's progress is there; with only damaged saves the player is told and a new game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "save/MobileSaveSystem.h"
#include "state/GameData.h"
#include "support/EngineTest.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

class SaveRoundTripTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    // What a restart must keep.
    struct Progress {
        double picks;
        std::vector<int32_t> inventory, collected, pickaxeLevels;
        std::vector<bool> pickaxes, biomes;
        Biomes biome;
        Pickaxe equipped;
        double lifetimeBlocks;
        int32_t taps;
        bool operator==(const Progress&) const = default;
    };
    static Progress Now() {
        return {GameData::currentPicks,
                GameData::activeBlockInventory,
                GameData::totalBlockInventory,
                GameData::pickaxeLevels,
                GameData::pickaxesUnlocked,
                GameData::biomesUnlocked,
                BiomeController::CurrentBiome().biomeLocation,
                PickaxeController::ActivePickaxe,
                RecordsController::GetDoubleRecord(Record::LifetimeBlocks),
                static_cast<int32_t>(RecordsController::GetDoubleRecord(Record::LifetimeTouches))};
    }
    // The program stops and starts again: a fresh process on the same data folder.
    void Restart() {
        GameLogic::Instance()->OnApplicationQuit();
        engine::WorkerThreads::JoinAll();
        ResetAllGameState();
        engine::Application::SetPersistentDataPath(dataDir);
    }
};

TEST_F(SaveRoundTripTest, ProgressSurvivesARestart) {
    ASSERT_TRUE(Boot());
    // Play: taps break blocks into the inventory and count in the records; a second pickaxe is
    // owned and upgraded, a second biome bought and entered.
    for (int i = 0; i < 400; ++i) {
        GameData::touchPick();
        Frames(4);
    }
    GameData::pickaxesUnlocked[engine::EnumIndexOf(Pickaxe::Stone)] = true;
    GameData::pickaxeLevels[engine::EnumIndexOf(Pickaxe::Stone)] = 3;
    PickaxeController::ActivePickaxe = Pickaxe::Stone;
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    Frames(2);
    const Progress before = Now();
    ASSERT_GT(before.lifetimeBlocks, 0);
    ASSERT_GT(before.picks, 0);

    Restart();
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(engine::Debug::Contains("Loaded save tw"));
    EXPECT_EQ(Now(), before);

    // And again: a save written by a loaded game loads too.
    Restart();
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Now(), before);
}

TEST_F(SaveRoundTripTest, OnlyDamagedSavesAreSetAsideAndThePlayerIsTold) {
    std::ofstream(fs::path(dataDir) / "tw123.xml") << "<Prefs><CurrentPicks>12";
    ASSERT_TRUE(Boot());
    Frames(60);
    EXPECT_TRUE(fs::exists(fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder / "tw123.xml"));
    UISimplePopup* popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Saves set aside");
    EXPECT_NE(popup->messageText->text.find(MobileSaveSystem::kRecoveryFolder), std::string::npos);
    EXPECT_EQ(GameData::currentPicks, 0.0);  // a new game
}

} // namespace
