// A timed visit survives a restart through the save record, less the time away, and the game
// comes back in Plain.
#include <gtest/gtest.h>

#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "support/EngineTest.h"

namespace {

class BiomeTimersRoundTripTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
};

TEST_F(BiomeTimersRoundTripTest, ALuckyVisitSavedAt40sReads30AfterTenSecondsAwayAndTheGameStartsInPlain) {
    ASSERT_TRUE(Boot());
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 40);
    BiomeController::SetBiome(Biomes::Lucky, false, true, false);
    ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Lucky);
    const int32_t visits = GameData::biomesTimeUnlocked[static_cast<size_t>(Biomes::Lucky)];

    GameLogic::Instance()->OnApplicationQuit();
    engine::WorkerThreads::JoinAll();
    const engine::DateTime quitAt = engine::Clock::UtcNow();
    ResetAllGameState();  // the manual clock starts over; the device clock goes on from the quit
    engine::Clock::SetUtcNow(quitAt + engine::TimeSpan(0, 0, 10));
    engine::Application::SetPersistentDataPath(dataDir);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 30);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Plain);
    EXPECT_EQ(GameData::biomesTimeUnlocked[static_cast<size_t>(Biomes::Lucky)], visits);
}

} // namespace
