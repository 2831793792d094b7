// The save hub: requests reach the saver only once bound, the completion always arrives on the
// main thread, and the destructive reset wipes the game and reads a fresh one back.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/StandInCalls.h"
#include "debug/GUITest.h"
#include "engine/Application.h"
#include "engine/MainThreadQueue.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveSystem.h"
#include "save/SaveTest.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataTutorials.h"
#include "support/FakeBackend.h"
#include "tutorials/TutorialType.h"

namespace {

namespace fs = std::filesystem;

int completions = 0;
void Completed() { ++completions; }
void Throw() { throw std::runtime_error("disk on fire"); }

class SaveSystemTest : public tw::test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        completions = 0;
        GameData::StoragePath = dataDir;
    }
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::WorkerThreads::JoinAll();
            engine::MainThreadQueue::Drain();
        }
    }
    size_t SaveFiles() const {
        return MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName).size();
    }
};

TEST_F(SaveSystemTest, NothingHappensBeforeInit) {
    GameData::loadSucceeded = true;
    SaveSystem::Save(dataDir, false);
    SaveSystem::Load();
    Settle();
    EXPECT_EQ(SaveFiles(), 0u);
    // A completion without subscribers queues nothing; with one it arrives in a later frame.
    SaveSystem::LoadCompleted();
    EXPECT_EQ(engine::MainThreadQueue::Pending(), 0u);
    SaveSystem::LoadCompletedEvent += engine::Action(&Completed);
    SaveSystem::LoadCompleted();
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SaveSystemTest, DestructiveResetWritesAFreshGameAndReadsItBack) {
    SaveSystem::Init();
    SaveSystem::LoadCompletedEvent += engine::Action(&Completed);
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    GameData::loadSucceeded = true;
    GameData::currentPicks = 500;
    SaveSystem::Save(dataDir, true);
    Settle();
    ASSERT_EQ(SaveFiles(), 1u);

    for (bool skipTutorial : {true, false}) {
        SCOPED_TRACE(skipTutorial ? "skipping the tutorial" : "with the tutorial");
        completions = 0;
        StandInCalls::Clear();
        const int checks = backend.Calls("VersionCheck");
        GameData::currentPicks = 500;
        GameData::loadSucceeded = true;
        GameData::tutorialsCompleted[0] = true;
        GUITest::resetGameEnabled = false;  // as the test menu's reset leaves it
        SaveSystem::DestructiveGameReset(skipTutorial);
        Settle();
        EXPECT_EQ(Events("ResetGame"), skipTutorial ? 1 : 2);
        EXPECT_EQ(GameData::currentPicks, 0.0);
        EXPECT_TRUE(GameData::loadSucceeded);  // the fresh record was read back
        EXPECT_EQ(SaveFiles(), 1u);            // the old files went, the fresh one stayed
        EXPECT_EQ(completions, skipTutorial ? 2 : 1);
        EXPECT_EQ(GUITest::resetGameEnabled, skipTutorial) << "enabled again only by a reset that skipped the tutorials";
        // Skipped: every tutorial of the order marked done; else the first one runs again.
        EXPECT_EQ(GameData::tutorialsCompleted[0], skipTutorial);
        EXPECT_EQ(GameData::tutorialsCompleted[static_cast<size_t>(TutorialType::FTE2_buy)], skipTutorial);
        EXPECT_EQ(backend.Calls("VersionCheck") - checks, 1) << "the start-up check runs again";
    }
}

TEST_F(SaveSystemTest, AFailedResetIsReportedAndQuits) {
    SaveSystem::Init();
    SaveSystem::ResetGameEvent += &Throw;
    engine::Application::ClearQuitRequest();
    SaveSystem::DestructiveGameReset(false);
    Settle();
    EXPECT_EQ(Events("Error"), 1);
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();
}

} // namespace
