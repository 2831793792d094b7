// A saved game coming back in the window: a game is played, left (saved through the save system)
// and started again on its folder two hours later: the picks, the inventory, the biome and the
// settings are back and the return reward shows the time away and pays it when collected. A folder whose only save
// is damaged starts a new game with the save-error popup; one whose saves fail warns and asks
// before closing. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "WindowTest.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/text/Format.h"
#include "mining/BootedGame.h"
#include "platform/LocalServices.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveSystem.h"
#include "engine/ui/Text.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

class SavedGameWindowTest : public tw::test::WindowTest {
protected:
    bool Boot() {
        platform::InstallLocalServices(dataDir);
        return tw::test::BootToMainScene([this](int n) { Step(n); });
    }
    // Leaves the game as a player does (the pause saves), and waits for the file.
    void Leave() {
        engine::Application::NotifyPause(true);
        engine::WorkerThreads::JoinAll();
        Step(2);
    }
    // The game starts again on the same folder, as a new run of the program would, at `when`.
    void RestartAt(DateTime when) {
        FreshGame();
        Clock::SetUtcNow(when);
        BiomeController::Init();
        engine::Graphics::SetRenderer(&window);
    }
};

} // namespace

TEST_F(SavedGameWindowTest, TheGameComesBackTwoHoursLaterAndPaysTheTimeAway) {
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[0] = 5;  // some income while away
    GameData::updatePPS();
    ASSERT_GE(GameData::rawPPS, 0.1);
    GameData::currentPicks = 12345;
    GameData::AddBlockToInventory(BlockIndex::Coal, 17, false, 1);
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;
    BiomeController::SetBiome(Biomes::Desert, false, false, false);
    ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Desert);
    GameData::SetGFXQualityLevel(1, false);
    GameData::vibrateEnabled = false;
    Step(10);
    Leave();
    const double pps = GameData::rawPPS;
    const double picksLeft = GameData::currentPicks;
    const DateTime leftAt = GameData::lastSaveTime;
    Shot("saved-game-left.png");

    RestartAt(leftAt + TimeSpan::FromHours(2));
    EXPECT_EQ(GameData::currentPicks, 0.0) << "a fresh process";
    ASSERT_TRUE(Boot());
    // Two hours, and the second or so the start took on the game's clock before play began: worth
    // the return reward, which pays when it is collected.
    engine::WorkerThreads::JoinAll();
    Step(240);
    ASSERT_NE(UIReturnRewardScreen::OpenView(), nullptr);
    const int seconds = UIReturnRewardScreen::IdleSeconds;
    EXPECT_GE(seconds, 7200);
    EXPECT_LE(seconds, 7205);
    EXPECT_NEAR(GameData::currentPicks, picksLeft, pps * 10) << "not yet paid: only the seconds of play";
    Shot("saved-game-return-reward.png");
    engine::GameObject* collect = engine::GameObject::Find("CloseButton");
    ASSERT_NE(collect, nullptr);
    ClickOn(collect, 150);
    EXPECT_EQ(UIReturnRewardScreen::OpenView(), nullptr);
    const double paid = seconds * pps;
    EXPECT_NEAR(GameData::currentPicks, picksLeft + paid, pps * 15) << "the save plus the time away (and a few seconds of play)";
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Coal), 17);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Desert);
    EXPECT_EQ(GameData::gfxQualitySetting, 1);
    EXPECT_FALSE(GameData::vibrateEnabled);
    Shot("saved-game-back.png");
}

TEST_F(SavedGameWindowTest, AFolderWhoseOnlySaveIsDamagedStartsANewGameWithTheSaveError) {
    std::ofstream(dataDir + "/tw134100000000000000.xml") << "<EncryptPrefs><currentPicks>1e9</currentPicks>";
    ASSERT_TRUE(Boot());
    Step(40);  // the popup's intro
    UIScreenManager* screens = UIScreenManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    auto* popup = screens->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr) << "the save error is shown";
    EXPECT_EQ(popup->titleText->text, "Save Error");
    EXPECT_EQ(GameData::currentPicks, 0.0);
    Shot("saved-game-damaged.png");
}

// A full disk (the file layer's injected fault): the HUD says progress is not being saved, and
// closing the window asks after one more try.
TEST_F(SavedGameWindowTest, WhileSavesFailTheHudWarnsAndClosingAsks) {
    ASSERT_TRUE(Boot());
    Step(10);
    engine::AtomicFile::SetFaultForTests(engine::AtomicFile::Fault{dataDir, ENOSPC});
    SaveSystem::Save(engine::Application::PersistentDataPath(), false);
    engine::WorkerThreads::JoinAll();
    Step(5);
    engine::Application::RequestClose();
    engine::WorkerThreads::JoinAll();
    Step(40);  // the question's intro
    EXPECT_FALSE(engine::Application::QuitRequested());
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Progress not saved");
    Shot("saving-fails.png");
    engine::AtomicFile::SetFaultForTests(std::nullopt);
}
