// The real save path in the booted game: play, quit, start again on the same data folder, and the
// player's progress is there; with only damaged saves the player is told and a new game starts. A
// record from outside replaces the running game whole, or is refused and the player told once.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "pickaxes/PickaxePowerController.h"
#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "core/StandInCalls.h"
#include "items/FurnaceController.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/EncryptPrefs.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveSystem.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "support/EngineTest.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenManager.h"
#include "ui/UISaveWarning.h"
#include "ui/UISimplePopup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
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
        tw::test::RestartOnSameFolder(dataDir);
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

TEST_F(SaveRoundTripTest, TheTimeAwayIsPaidOnceARun) {
    // The machine's clock, so the files written now are not from the future.
    engine::Clock::UseManual(tw::test::MachineUtcNow().AddMinutes(1));
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = 5;  // 10 picks a second
    GameData::updatePPS();
    ASSERT_DOUBLE_EQ(GameData::rawPPS, 10.0);
    const engine::DateTime quitAt = engine::Clock::UtcNow();
    Restart();  // quits, which saves
    const double saved = GameData::currentPicks;

    // Two hours later on the game's clock.
    engine::Clock::UseManual(quitAt.AddHours(2));
    StandInCalls::SetJournaling(true);
    ASSERT_TRUE(Boot());
    // Two hours are worth the return reward, paid when it closes.
    EXPECT_TRUE(engine::Debug::Contains("Time away: 7200 s for the return reward"));
    UIReturnRewardScreen::ForceClose();
    const double paid = GameData::currentPicks - saved;
    EXPECT_NEAR(paid, 7200.0 * 10.0, 10.0 * 2) << "two hours of income (and a frame or two of play)";
    const auto inventory = GameData::totalBlockInventory;

    // A recovery copy loaded in the main scene, then the save loaded again: the state is the
    // record's each time, and no time away is paid again, no clock catches up again.
    const EncryptPrefs copy = EncryptPrefs::Snapshot();
    StandInCalls::Clear();
    PickaxePowerController::CurrentBlocksBrokenCount = 7;  // the start of play counts from 0
    GameData::LoadData(copy, true);
    Frames(3);
    EXPECT_EQ(PickaxePowerController::CurrentBlocksBrokenCount, 0) << "play started";
    EXPECT_NEAR(GameData::currentPicks, copy.currentPicks, 10.0);
    EXPECT_EQ(GameData::totalBlockInventory, inventory);
    PickaxePowerController::CurrentBlocksBrokenCount = 7;
    GameLogic::Instance()->Load();
    engine::WorkerThreads::JoinAll();
    Frames(3);
    EXPECT_EQ(PickaxePowerController::CurrentBlocksBrokenCount, 0) << "play started again";
    EXPECT_LT(GameData::currentPicks, saved + paid) << "the save on disk is from before the payment";
    for (const char* catchUp : {"PickaxePowerController.UpdateCooldownFromResume", "BossControllerNew.UpdateTimerFromResume", "BoostController.UpdateTimerFromResume"})
        EXPECT_EQ(StandInCalls::Count(catchUp), 0) << catchUp;
}

TEST_F(SaveRoundTripTest, OnlyDamagedSavesAreSetAsideAndThePlayerIsTold) {
    // The clock of the machine, so the file written now is not from the future.
    engine::Clock::UseManual(tw::test::MachineUtcNow().AddMinutes(1));
    std::ofstream(fs::path(dataDir) / "tw123.xml") << "<Prefs><CurrentPicks>12";
    ASSERT_TRUE(Boot());
    Frames(60);
    EXPECT_TRUE(fs::exists(fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder / "tw123.xml"));
    EXPECT_EQ(GameData::currentPicks, 0.0);  // a new game
    // The start of play's save error first, then where the saves went.
    UISimplePopup* popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Save Error");
    popup->OnOkayButton();
    Frames(60);
    popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Saves set aside");
    EXPECT_NE(popup->messageText->text.find(MobileSaveSystem::kRecoveryFolder), std::string::npos);
}

TEST_F(SaveRoundTripTest, ADamagedNewestSaveGoesBackToTheOneBeforeAndThePlayerIsTold) {
    const engine::DateTime now = tw::test::MachineUtcNow().AddMinutes(1);
    engine::Clock::UseManual(now);
    EncryptPrefs older = EncryptPrefs::Snapshot();
    older.currentPicks = 4321;
    older.finalHash = older.EncryptSalt();
    const fs::path olderFile = fs::path(dataDir) / "tw100.xml", damaged = fs::path(dataDir) / "tw200.xml";
    std::ofstream(olderFile) << older.ToXml().value();
    std::ofstream(damaged) << older.ToXml().value().substr(0, 500);
    const auto olderTime = std::filesystem::last_write_time(olderFile) - std::chrono::minutes(10);
    fs::last_write_time(olderFile, olderTime);
    ASSERT_TRUE(Boot());
    Frames(60);
    EXPECT_EQ(GameData::currentPicks, 4321.0);
    EXPECT_FALSE(fs::exists(damaged));
    EXPECT_TRUE(fs::exists(fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder / "tw200.xml"));
    EXPECT_TRUE(engine::Debug::Contains("Save file tw200.xml could not be loaded: "));
    UISimplePopup* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Save damaged");
    const std::string& body = popup->messageText->text;
    EXPECT_NE(body.find("went back to your save of "), std::string::npos) << body;
    EXPECT_NE(body.find(MobileSaveSystem::kRecoveryFolder), std::string::npos) << body;
    EXPECT_EQ(body.find("{["), std::string::npos) << body;

    // The save is from before the first tutorial, which waits for the message to be answered: its
    // dimming and its tap catcher stand over every screen.
    auto* tutorial = UITutorialManager::CurrentTutorial() ? UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_1>() : nullptr;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing));
    EXPECT_FALSE(tutorial->BackgroundFade->activeSelf());
    const engine::Vector2 ok = engine::RectOf(popup->okButtonLoc->gameObject())->ScreenRectTopLeft().center();
    TapGui(ok.x, ok.y);
    Frames(60);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>(), nullptr) << "answered by a tap";
    EXPECT_TRUE(tutorial->BackgroundFade->activeSelf()) << "the tutorial begins once the message is answered";
}

// A full disk through the file layer's injected fault (root writes into any folder, so a
// folder's permissions cannot stand for it).
TEST_F(SaveRoundTripTest, WhileSavesFailTheHudSaysSoAndClosingAsksFirst) {
    ASSERT_TRUE(Boot());
    Frames(10);
    auto save = [] {
        SaveSystem::Save(engine::Application::PersistentDataPath(), false);
        engine::WorkerThreads::JoinAll();
    };
    UIScreenManager::UIScreen* screen = UIScreenManager::Instance->LoadedScreen(UISaveWarning::kScreenName);
    ASSERT_NE(screen, nullptr);
    auto* warning = screen->GetComponent<UISaveWarning>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->strip->activeSelf());
    engine::Application::RequestClose();  // nothing failed: closing just quits
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();

    engine::AtomicFile::SetFaultForTests(engine::AtomicFile::Fault{dataDir, ENOSPC});
    save();
    Frames(2);
    ASSERT_TRUE(warning->strip->activeSelf());
    EXPECT_EQ(warning->message->GetComponent<engine::Text>()->text, "Your progress is not being saved: the disk is full");

    // Closing saves once more, then asks; playing on closes nothing.
    engine::Application::RequestClose();
    engine::Application::RequestClose();  // the window tells one close twice
    engine::WorkerThreads::JoinAll();
    Frames(2);
    EXPECT_FALSE(engine::Application::QuitRequested());
    UISimplePopup* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Progress not saved");
    EXPECT_NE(popup->messageText->text.find("the disk is full"), std::string::npos) << popup->messageText->text;
    popup->OnCancelButton();
    Frames(2);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Asked again, the player quits anyway.
    engine::Application::RequestClose();
    engine::WorkerThreads::JoinAll();
    Frames(2);
    popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnOkayButton();
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();

    // Room again: the next save goes through, the warning goes, closing just quits.
    engine::AtomicFile::SetFaultForTests(std::nullopt);
    save();
    Frames(2);
    EXPECT_FALSE(warning->strip->activeSelf());
    engine::Application::RequestClose();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SaveRoundTripTest, AnOutsideRecordReplacesTheGameWholeOrIsRefusedAndToldOnce) {
    const auto coal = static_cast<size_t>(engine::EnumIndexOf(BlockIndex::Coal));
    const size_t lastPickaxe = GameData::pickaxesUnlocked.size() - 1;
    // A refused recovery copy before the main scene: told once it starts, however often refused.
    EncryptPrefs damaged = EncryptPrefs::Snapshot();
    damaged.currentPicks = 5;  // no longer what its digest says
    GameData::CloudLoadEncryptPrefs(&damaged, true, true);
    GameData::CloudLoadEncryptPrefs(&damaged, true, true);
    ASSERT_TRUE(Boot());
    Frames(60);
    UISimplePopup* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Cloud Load Error");
    popup->OnOkayButton();
    Frames(60);
    popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    EXPECT_TRUE(popup == nullptr || popup->titleText->text != "Cloud Load Error") << "told once";
    EXPECT_EQ(GameData::currentPicks, 0.0);

    // Another game whose arrays end before coal and the last pickaxe: this game's are not kept.
    EncryptPrefs other = EncryptPrefs::Snapshot();
    other.currentPicks = 777;
    other.activeBlockInventory->resize(coal);
    other.totalBlockInventory->resize(coal);
    other.pickAxesUnlocked->resize(lastPickaxe);
    GameData::AddBlockToInventory(BlockIndex::Coal, 50, false, 1);
    GameData::pickaxesUnlocked[lastPickaxe] = true;
    FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 30, 2, 2);
    ASSERT_TRUE(FurnaceController::FurnaceActive());
    GameData::CloudLoadEncryptPrefs(&other, false, false);
    Frames(120);  // the fade, then the load
    EXPECT_FALSE(FurnaceController::FurnaceActive()) << "this game's furnace work was called off first";
    EXPECT_GE(GameData::currentPicks, 777.0);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Coal), 0);
    EXPECT_EQ(GameData::totalBlockInventory[coal], 0);
    EXPECT_FALSE(GameData::pickaxesUnlocked[lastPickaxe]);
}

} // namespace
