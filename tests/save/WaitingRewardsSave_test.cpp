// Rewards the player has earned and that still wait on screen for a tap, through the save files of
// the booted game: a quit (or a kill between saves, as scripts/crash-safety kills) while they wait
// keeps them. A boss fight won while its end plays, the boss's trophy win behind its chest's
// opening, the discovery wheel's prize, the welcome-back view's time away, the day's share reward
// and the offerwall's credits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "chests/ChestController.h"
#include "chests/rewards/PieSliceAwardCategory.h"
#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "progression/UIDiscoveryPopup.h"
#include "progression/UIReturnRewardScreen.h"
#include "services/SocialEvent.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "store/IronSourceObjectScript.h"
#include "support/EngineTest.h"
#include "ui/UIScreenManager.h"

namespace {

class WaitingRewardsSaveTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    void Quit() { tw::test::RestartOnSameFolder(dataDir); }
    // A new player on an empty data folder.
    void FreshDataFolder() {
        FreshGame();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
    }
    void Kill() { tw::test::KillOnSameFolder(dataDir); }
    // The saves of a running game: the periodic one comes every 31 s.
    void PlayUntilTheNextSave() {
        RunFor(GameLogic::SAVEINTERVAL + 1, 0.25);
        engine::WorkerThreads::JoinAll();
    }
    // A fight against Paper (its trophy's wins: BossPaperWins), won now; its end's look plays.
    BossScript* WinAFight() {
        BossControllerNew::ResetTimer();
        BossControllerNew::blocksForSummon = BossControllerNew::BossBlockRequirement();
        BossControllerNew::SummonBoss(BossType::Paper, true);
        Frames(3);
        BossControllerNew* bosses = BossControllerNew::Instance.get();
        BossScript* boss = bosses ? bosses->GetCurrentBoss() : nullptr;
        if (boss) boss->EndBossSuccess();
        return boss;
    }
    // The chests the player has from a fight: opened (the opening shows what it paid) or waiting.
    static int32_t ChestsHeld() {
        return RecordsController::GetIntRecord(Record::ChestsOpened) + static_cast<int32_t>(GameData::chestPendingOpenQueue.size());
    }
    static int32_t PaperWins() { return RecordsController::GetIntRecord(Record::BossPaperWins); }
};

TEST_F(WaitingRewardsSaveTest, ABossWonWhileItsEndPlaysOrItsChestOpensKeepsItsWinChestAndTrophy) {
    enum class End { QuitDuringTheEnd, QuitDuringTheChest, KillDuringTheChest };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"a quit while the won boss's end plays", End::QuitDuringTheEnd},
        {"a quit while its chest's opening waits for taps", End::QuitDuringTheChest},
        {"a kill after a save while its chest's opening waits", End::KillDuringTheChest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        const int32_t wins = RecordsController::GetIntRecord(Record::BossWins), chests = ChestsHeld();
        const int32_t index = BossControllerNew::BossSummonIndex;
        BossScript* boss = WinAFight();
        ASSERT_NE(boss, nullptr);
        Frames(2);
        ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr) << "the end still plays";
        if (c.end != End::QuitDuringTheEnd) {
            RunFor(2);
            ASSERT_EQ(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
            ASSERT_TRUE(ChestController::instance()->IsOpeningShown()) << "the boss chest waits for the player's taps";
            ASSERT_EQ(PaperWins(), 0) << "the trophy's modal, which counts the win, comes after the chest";
        }
        if (c.end == End::KillDuringTheChest) {
            PlayUntilTheNextSave();
            Kill();
        } else {
            Quit();
        }
        ASSERT_TRUE(Boot());
        EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), wins + 1);
        EXPECT_EQ(BossControllerNew::BossSummonIndex, index + 1) << "the rotation moved on";
        EXPECT_GT(BossControllerNew::bossSummonTimerRemaining, 0) << "the next boss's cooldown runs";
        EXPECT_EQ(ChestsHeld(), chests + 1) << "the boss chest";
        EXPECT_EQ(PaperWins(), 1) << "the trophy's win";
        Quit();
    }
}

TEST_F(WaitingRewardsSaveTest, AQuitWithTheDiscoveryWheelOpenCollectsWhatItGave) {
    for (bool landed : {true, false}) {
        SCOPED_TRACE(landed ? "landed, waiting for OK" : "still turning");
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        UIScreenManager::Instance->Show(UIDiscoveryPopup::kScreenName);
        Frames(2);  // the wheel starts its first spin
        auto* wheel = UIScreenManager::Instance->GetActiveScreenComponent<UIDiscoveryPopup>();
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->bSpinning);
        // Every slice gives 25 Gold, whichever the spin lands on.
        for (UIDiscoveryPopup::WeightTable& slice : wheel->WeightTablesInstance)
            if (slice.Award) slice.Award->LastRolledReward = {.blockType = BlockIndex::Gold, .blockQuantity = 25};
        if (landed) RunFor(wheel->SpinTimeInSeconds + 0.5);
        ASSERT_EQ(wheel->bSpinning, !landed);
        const int32_t gold = GameData::GetBlockCount(BlockIndex::Gold);
        Quit();

        ASSERT_TRUE(Boot());
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), gold + 25);
        Quit();
    }
}

TEST_F(WaitingRewardsSaveTest, TheWelcomeBackViewsTimeAwaySurvivesAKillWhileItWaits) {
    // The machine's clock, so the files written now are not from the future.
    engine::Clock::UseManual(tw::test::MachineUtcNow().AddMinutes(1));
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = 5;  // 10 picks a second
    GameData::updatePPS();
    const engine::DateTime quitAt = engine::Clock::UtcNow();
    Quit();

    engine::Clock::UseManual(quitAt.AddHours(2));
    ASSERT_TRUE(Boot());

    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive) << "two hours are worth the welcome-back view";
    const double picks = GameData::currentPicks;
    PlayUntilTheNextSave();  // the player looks at the view a while
    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    const engine::DateTime killedAt = engine::Clock::UtcNow();
    Kill();
    engine::Clock::UseManual(killedAt);
    engine::Debug::ClearCaptured();

    ASSERT_TRUE(Boot());
    EXPECT_TRUE(engine::Debug::Contains("s for the return reward")) << "the absence is paid again";
    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    UIReturnRewardScreen::ForceClose();
    EXPECT_GE(GameData::currentPicks - picks, 7200.0 * 10.0) << "two hours of income and more";
}

TEST_F(WaitingRewardsSaveTest, TheDaysShareRewardIsPaidWithTheDaySoAQuitWhileItsPopupShowsKeepsIt) {
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = 5;
    GameData::updatePPS();
    RecordsController::SetRecord(Record::LastShareDay, 0);
    const double picks = GameData::currentPicks;
    SocialEvent::shareCallBackSuccess(SocialEvent::shareType::Twitter);
    Frames(2);  // the popup rolls its amount in; the player has not pressed OK
    Quit();

    ASSERT_TRUE(Boot());
    EXPECT_FALSE(SocialEvent::shareRewardAvailable()) << "the day is used";
    EXPECT_GE(GameData::currentPicks - picks, std::ceil(10 * 7200 * 0.6) - 1) << "and paid";
}

TEST_F(WaitingRewardsSaveTest, OfferwallCreditsSurviveAKillBeforeTheNextSave) {
    ASSERT_TRUE(Boot());
    IronSourceObjectScript* bridge = IronSourceObjectScript::ironSourceInstance.get();
    ASSERT_NE(bridge, nullptr);
    IronSourceObjectScript::isFreshLaunchOfferwall = false;
    const int32_t runic = RunicDust::GetCount();
    bridge->OnOfferwallAdCredited({{"credits", "40"}, {"totalCredits", "40"}});
    ASSERT_EQ(RunicDust::GetCount(), runic + 40);
    Kill();  // the network has delivered them: it reports them no more

    ASSERT_TRUE(Boot());
    EXPECT_EQ(RunicDust::GetCount(), runic + 40);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicOfferwallLastTotal), 40);
}

} // namespace
