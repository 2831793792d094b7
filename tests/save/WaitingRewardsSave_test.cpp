// Rewards the player has earned and that still wait on screen for a tap, through the save files of
// the booted game: a quit (or a kill between saves, as scripts/crash-safety kills) while they wait
// keeps them. A boss fight won while its end plays, the boss's trophy win behind its chest's
// opening, the discovery wheel's prize, the welcome-back view's time away, the day's share reward
// and the offerwall's credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "chests/ChestController.h"
#include "chests/rewards/PieSliceAwardCategory.h"
#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "progression/UIDiscoveryPopup.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/SaveSystem.h"
#include "services/SocialEvent.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "store/IronSourceObjectScript.h"
#include "support/ChestOpenings.h"
#include "support/EngineTest.h"
#include "support/FakeRewardedAds.h"
#include "ui/UIScreenManager.h"

namespace {

// Boots the whole game on a data folder, earns a reward, ends the run while the reward still
// waits, then boots again on the same folder and checks that it was paid, and paid once. Quit and
// Kill are the two ways to end a run; after a kill, only what had already reached the disk can
// come back. The looped tests begin each case with FreshDataFolder and end it with Quit, so no
// save leaks into the next case. Amounts are mostly measured against a value read before the run
// ends.
class WaitingRewardsSaveTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    void Quit() { tw::test::RestartOnSameFolder(dataDir); }
    // A new player on an empty data folder.
    void FreshDataFolder() {
        // The old game is replaced before its folder is emptied, and the path is set last, so the
        // next Boot starts from an empty folder.
        FreshGame();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
    }
    void Kill() { tw::test::KillOnSameFolder(dataDir); }
    // The saves of a running game: the periodic one comes every 31 s.
    void PlayUntilTheNextSave() {
        // One second more than the interval, in steps of a quarter second, so a periodic save
        // falls into this time wherever its countdown stood.
        RunFor(GameLogic::SAVEINTERVAL + 1, 0.25);
        // Waits for the worker threads, so that a save still being written is complete before a
        // test kills the game.
        engine::WorkerThreads::JoinAll();
    }
    // A fight against Paper (its trophy's wins: BossPaperWins), won now; its end's look plays.
    BossScript* WinAFight() {
        // The cooldown is reset and the block requirement met, so the fight is summoned from a
        // state in which a boss is due.
        BossControllerNew::ResetTimer();
        BossControllerNew::blocksForSummon = BossControllerNew::BossBlockRequirement();
        BossControllerNew::SummonBoss(BossType::Paper, true);
        Frames(3);
        BossControllerNew* bosses = BossControllerNew::Instance.get();
        // With no controller or no boss the result is null and nothing has been won; the caller
        // asserts on it.
        BossScript* boss = bosses ? bosses->GetCurrentBoss() : nullptr;
        if (boss) boss->EndBossSuccess();
        return boss;
    }
    // The chests the player has from a fight: opened (the opening shows what it paid) or waiting.
    static int32_t ChestsHeld() {
        // A chest that is opened leaves the queue and raises the record, so the sum stays the same
        // on both sides of its opening. The checks need not know how far the opening had come when
        // the run ended.
        return RecordsController::GetIntRecord(Record::ChestsOpened) + static_cast<int32_t>(GameData::chestPendingOpenQueue.size());
    }
    static int32_t PaperWins() { return RecordsController::GetIntRecord(Record::BossPaperWins); }
    // Null when the wheel is not the active screen, which is how the pause tests see that it has
    // closed.
    static UIDiscoveryPopup* ShownWheel() { return UIScreenManager::Instance->GetActiveScreenComponent<UIDiscoveryPopup>(); }
    // The discovery wheel, its first spin started; every slice gives 25 Gold, whichever it lands on.
    UIDiscoveryPopup* OpenAWheelOfGold() {
        UIScreenManager::Instance->Show(UIDiscoveryPopup::kScreenName);
        Frames(2);
        UIDiscoveryPopup* wheel = ShownWheel();
        // Null unless the first spin is turning, so a caller that gets a wheel knows its state.
        if (!wheel || !wheel->bSpinning) return nullptr;
        // The rolled reward is overwritten in each slice that has an award. The landing place is
        // left to chance, yet the expected gain is 25 Gold.
        for (UIDiscoveryPopup::WeightTable& slice : wheel->WeightTablesInstance)
            if (slice.Award) slice.Award->LastRolledReward = {.blockType = BlockIndex::Gold, .blockQuantity = 25};
        return wheel;
    }
};

// Each case wins the same fight and differs in how far its aftermath has played when the run ends.
// The checks after the second boot are the same for them all: what was still to come must be made
// up for, and what was already paid must not be paid again.
TEST_F(WaitingRewardsSaveTest, ABossWonWhileItsEndPlaysOrItsChestOpensKeepsItsWinChestAndTrophy) {
    enum class End { QuitDuringTheEnd, KillDuringTheEnd, QuitDuringTheChest, KillDuringTheChest, PlayedOut };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"a quit while the won boss's end plays", End::QuitDuringTheEnd},
        {"a kill while the won boss's end plays", End::KillDuringTheEnd},
        {"a quit while its chest's opening waits for taps", End::QuitDuringTheChest},
        {"a kill after a save while its chest's opening waits", End::KillDuringTheChest},
        {"the end, the chest and the trophy played out, then a quit: each paid once", End::PlayedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        // Read before the fight, as the checks after the reboot count from here.
        const int32_t wins = RecordsController::GetIntRecord(Record::BossWins), chests = ChestsHeld();
        const int32_t index = BossControllerNew::BossSummonIndex;
        BossScript* boss = WinAFight();
        ASSERT_NE(boss, nullptr);
        // Two frames after the win the boss still stands, which is the moment the first two cases
        // end the run in.
        Frames(2);
        ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr) << "the end still plays";
        const bool duringTheEnd = c.end == End::QuitDuringTheEnd || c.end == End::KillDuringTheEnd;
        if (!duringTheEnd) {
            // Two seconds take the boss away and bring its chest up. The trophy's win is still 0
            // here but has to be 1 after the reboot, so the waiting trophy must be part of what is
            // saved.
            RunFor(2);
            ASSERT_EQ(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
            ASSERT_TRUE(ChestController::instance()->IsOpeningShown()) << "the boss chest waits for the player's taps";
            ASSERT_EQ(PaperWins(), 0) << "the trophy's modal, which counts the win, comes after the chest";
        }
        // This case guards against paying twice: the win is already 1 before the quit and must
        // still be 1 after it, not 2.
        if (c.end == End::PlayedOut) {
            ASSERT_GT(tw::test::CloseChestOpenings(), 0);
            RunFor(8);  // the trophy's modal counts the win and leaves
            ASSERT_EQ(PaperWins(), 1);
        }
        // The kill during the chest comes after a periodic save. The kill during the end gets no
        // such wait, so the win has to be on disk within two frames.
        if (c.end == End::KillDuringTheChest) PlayUntilTheNextSave();
        if (c.end == End::KillDuringTheEnd || c.end == End::KillDuringTheChest) Kill();
        else
            Quit();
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
    // A quit must pay the same whether the wheel has stopped or not.
    for (bool landed : {true, false}) {
        SCOPED_TRACE(landed ? "landed, waiting for OK" : "still turning");
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        UIDiscoveryPopup* wheel = OpenAWheelOfGold();
        ASSERT_NE(wheel, nullptr);
        // Half a second beyond the spin time, so the wheel has stopped but nobody has pressed OK.
        if (landed) RunFor(wheel->SpinTimeInSeconds + 0.5);
        ASSERT_EQ(wheel->bSpinning, !landed);
        // Read with the prize still uncollected: the 25 found after the reboot must come from the
        // quit.
        const int32_t gold = GameData::GetBlockCount(BlockIndex::Gold);
        Quit();

        ASSERT_TRUE(Boot());
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), gold + 25);
        Quit();
    }
}

TEST_F(WaitingRewardsSaveTest, ARushWonKeepsItsChestAndTimeThroughAKillAtAnyMomentOfItsEnd) {
    enum class End { KillDuringTheEnd, SaveThenKillBeforeTheChest, PlayedOut };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"a kill while the last boss's end plays", End::KillDuringTheEnd},
        {"a save and a kill between the finish and the chest's frame", End::SaveThenKillBeforeTheChest},
        {"the run played out, its chest opened, then a quit: paid once", End::PlayedOut},
    };
    // As ChestsHeld, but for the rush chest alone: those opened of that size and those still in
    // the queue.
    const auto rushChests = [] {
        return GameData::chestsOpened[engine::EnumIndexOf(ChestSize::bossrush)] +
               static_cast<int32_t>(std::count(GameData::chestPendingOpenQueue.begin(), GameData::chestPendingOpenQueue.end(), ChestSize::bossrush));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        const int32_t chests = rushChests();
        // With no cooldown left a new run can start.
        GameData::bossRushTimer = 0;
        BossControllerNew::StartBossRush(false);
        Frames(3);
        BossScript* boss = BossControllerNew::Instance->GetCurrentBoss();
        ASSERT_NE(boss, nullptr);
        // With one entry left, the boss now standing is the last, and beating it finishes the run.
        BossControllerNew::BossRushList.resize(1);  // the run's last boss, begun 95 s ago
        // A start 95 s ago makes the time 95000 ms. It has to be taken at the winning blow: in the
        // played-out case two more seconds run before the reboot, and a time taken then would be
        // near 97000.
        BossControllerNew::BossRushStartDateTime = engine::Clock::UtcNow() - engine::TimeSpan::FromSeconds(95);
        boss->EndBossSuccess();
        if (c.end == End::KillDuringTheEnd) Frames(2);
        if (c.end == End::SaveThenKillBeforeTheChest) {
            // The boss is cleaned up by hand and the game saved in the same frame, before a later
            // frame can bring the chest. The save must therefore know that the chest is still
            // owed.
            boss->CleanUpBoss();
            SaveSystem::SaveNow();
        }
        if (c.end == End::PlayedOut) {
            RunFor(2);
            ASSERT_GT(tw::test::CloseChestOpenings(), 0);
            ASSERT_EQ(rushChests(), chests + 1);
            Quit();
        } else {
            Kill();
        }

        ASSERT_TRUE(Boot());
        EXPECT_EQ(rushChests(), chests + 1) << "the rush chest";
        EXPECT_EQ(RecordsController::GetIntRecord(Record::BossRushElapsedTimeBest), 95000) << "the time of the last hit";
        EXPECT_GT(GameData::bossRushTimer, 0) << "the next run's cooldown runs";
        Quit();
    }
}

// The pause itself has to collect the prize, since a phone may end a paused game without a further
// call. The kill cases check that the prize reaches the disk, the resumed case that the later quit
// does not pay it again.
TEST_F(WaitingRewardsSaveTest, APauseWithTheDiscoveryWheelOpenCollectsWhatItGaveOnce) {
    struct Case {
        const char* name;
        bool landed, resumed;
    };
    const Case cases[] = {
        {"landed, waiting for OK, then a kill in the background", true, false},
        {"still turning, then a kill in the background", false, false},
        {"landed, then back in the game and a quit", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataFolder();
        ASSERT_TRUE(Boot());
        UIDiscoveryPopup* wheel = OpenAWheelOfGold();
        ASSERT_NE(wheel, nullptr);
        // Without this wait the pause meets a turning wheel, which has to pay its 25 Gold all the
        // same.
        if (c.landed) RunFor(wheel->SpinTimeInSeconds + 0.5);
        ASSERT_EQ(wheel->bSpinning, !c.landed);
        const int32_t gold = GameData::GetBlockCount(BlockIndex::Gold);
        engine::Application::NotifyPause(true);
        EXPECT_EQ(ShownWheel(), nullptr) << "collected as OK would";
        // Back in the game, two seconds and a quit give a second payment its chance: the result
        // must be 25 more, not 50.
        if (c.resumed) {
            engine::Application::NotifyPause(false);
            RunFor(2);
            Quit();
        } else {
            Kill();
        }

        ASSERT_TRUE(Boot());
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), gold + 25);
        Quit();
    }
}

// The exception to collecting at a pause: closing the wheel here would lose the spin that the
// running video is about to pay for.
TEST_F(WaitingRewardsSaveTest, AWheelWaitingForItsVideoAtAPauseStaysForTheSpinTheVideoPays) {
    ASSERT_TRUE(Boot());
    auto& ads = tw::test::FakeRewardedAds::Install();
    // Held keeps the video open with no result until Finish is called, so the pause can fall in
    // between.
    ads.outcome = tw::test::FakeRewardedAds::Outcome::Held;
    UIDiscoveryPopup* wheel = OpenAWheelOfGold();
    ASSERT_NE(wheel, nullptr);
    RunFor(wheel->SpinTimeInSeconds + 0.5);
    const int32_t gold = GameData::GetBlockCount(BlockIndex::Gold);
    wheel->SpinButton();
    ASSERT_EQ(ads.shown.size(), 1u) << "the extra spin's video";
    // A phone pauses the game while the video plays.
    engine::Application::NotifyPause(true);
    // The same wheel has to be there, not a new one, as the video's reward goes to it.
    ASSERT_EQ(ShownWheel(), wheel);
    engine::Application::NotifyPause(false);
    ads.Finish(tw::test::FakeRewardedAds::Outcome::Rewarded);
    Frames(2);
    ASSERT_TRUE(wheel->bSpinning) << "the video's spin";
    RunFor(wheel->SpinTimeInSeconds + 0.5);
    wheel->OkayButton();
    // Both spins together give one prize: the gold was read after the first landing, and the total
    // is 25 more, not 50.
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Gold), gold + 25);
}

TEST_F(WaitingRewardsSaveTest, TheWelcomeBackViewsTimeAwaySurvivesAKillWhileItWaits) {
    // The machine's clock, so the files written now are not from the future.
    engine::Clock::UseManual(tw::test::MachineUtcNow().AddMinutes(1));
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = 5;  // 10 picks a second
    // Works out the income again from the level just set; the level alone would not change it.
    GameData::updatePPS();
    const engine::DateTime quitAt = engine::Clock::UtcNow();
    Quit();

    // Two hours away are 7200 s, at 10 picks a second 72000 picks.
    engine::Clock::UseManual(quitAt.AddHours(2));
    ASSERT_TRUE(Boot());

    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive) << "two hours are worth the welcome-back view";
    // Read while the view is still open, so the reward is not yet in it.
    const double picks = GameData::currentPicks;
    // This is longer than the save interval, so a save newer than the first quit is written. If it
    // did not keep the unpaid time, the next boot would count the absence from this save and find
    // next to nothing.
    PlayUntilTheNextSave();  // the player looks at the view a while
    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    const engine::DateTime killedAt = engine::Clock::UtcNow();
    Kill();
    // The clock stands at the moment of the kill, so no new absence adds up and the reward must
    // come from the time that was kept.
    engine::Clock::UseManual(killedAt);
    // Cleared so that the message looked for below can come from the second boot alone.
    engine::Debug::ClearCaptured();

    ASSERT_TRUE(Boot());
    EXPECT_TRUE(engine::Debug::Contains("s for the return reward")) << "the absence is paid again";
    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    // Closing the view pays its reward, which the next line measures.
    UIReturnRewardScreen::ForceClose();
    // At least 72000 and not exactly that, as ordinary income also came in while the game ran.
    EXPECT_GE(GameData::currentPicks - picks, 7200.0 * 10.0) << "two hours of income and more";
}

TEST_F(WaitingRewardsSaveTest, TheDaysShareRewardIsPaidWithTheDaySoAQuitWhileItsPopupShowsKeepsIt) {
    ASSERT_TRUE(Boot());
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = 5;
    GameData::updatePPS();
    // A last share on day 0 leaves today's reward open.
    RecordsController::SetRecord(Record::LastShareDay, 0);
    const double picks = GameData::currentPicks;
    SocialEvent::shareCallBackSuccess(SocialEvent::shareType::Twitter);
    Frames(2);  // the popup rolls its amount in; the player has not pressed OK
    Quit();

    ASSERT_TRUE(Boot());
    EXPECT_FALSE(SocialEvent::shareRewardAvailable()) << "the day is used";
    // 10 picks over 7200 s times 0.6 are 43200; one pick less is allowed for rounding.
    EXPECT_GE(GameData::currentPicks - picks, std::ceil(10 * 7200 * 0.6) - 1) << "and paid";
}

TEST_F(WaitingRewardsSaveTest, OfferwallCreditsSurviveAKillBeforeTheNextSave) {
    ASSERT_TRUE(Boot());
    IronSourceObjectScript* bridge = IronSourceObjectScript::ironSourceInstance.get();
    ASSERT_NE(bridge, nullptr);
    IronSourceObjectScript::isFreshLaunchOfferwall = false;
    const int32_t runic = RunicDust::GetCount();
    // The credit and the network's running total arrive together. The 40 is added to the runic
    // dust at once, and the total is kept as a record.
    bridge->OnOfferwallAdCredited({{"credits", "40"}, {"totalCredits", "40"}});
    ASSERT_EQ(RunicDust::GetCount(), runic + 40);
    // No frame and no periodic save lie between the credit and the kill, so handling the credit
    // has to save by itself.
    Kill();  // the network has delivered them: it reports them no more

    ASSERT_TRUE(Boot());
    EXPECT_EQ(RunicDust::GetCount(), runic + 40);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicOfferwallLastTotal), 40);
}

} // namespace
