// The fight and its finish: a summon over the field, hits and their health thresholds, the clock,
// the win's rewards and the cycle's next step, the loss, the seasonal kill, the rush's carried
// clock, the small health pieces, and a boss that is gone never being called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/StatusEffectController.h"
#include "bosses/BossTest.h"
#include "bosses/HealthHelper.h"
#include "bosses/UIBossTimer.h"
#include "chests/ChestController.h"
#include "core/StandInCalls.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "support/ChestOpenings.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

// Plays whole fights through the summon, the hits or the clock, and the finish, then checks what
// the finish leaves in the cycle's counters, the records and the chests. Ending a fight takes two
// steps: the outcome is settled first, and the boss is cleaned up after a delay, so the tests let
// seconds run before they read the results. OnBossCompleted reports the boss and whether it was
// beaten, and the fixture keeps these reports in order once Listen() has run. Two tests in between
// check the health components on their own.
class BossFightTest : public tw::test::BossTest {
protected:
    void OnCompleted(BossType b, bool success) { completed.push_back({b, success}); }
    void Listen() { BossControllerNew::OnBossCompleted.Add(Delegate<void(BossType, bool)>(this, &BossFightTest::OnCompleted)); }
    // One entry for each finished fight, in order. Comparing the whole list also catches a fight
    // reported twice.
    std::vector<std::pair<BossType, bool>> completed;
};

TEST_F(BossFightTest, ASummonClosesTheMenusBlocksInputAndStartsTheFightWithItsHud) {
    BossScript* boss = Summon(BossType::Sono);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(BossControllerNew::BossActive);
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(mainGUI::GetGUIState(mainGUI::GUIState::BossEvent));
    EXPECT_EQ(boss->TotalBossHealth, 50);
    EXPECT_FLOAT_EQ(boss->TotalBossTimer, 45.0f);
    UIBossTimer* hud = boss->TimerWidget();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->bossName->text, "Sono");
    // 45 - 2 = 43, with a little room for the length of a frame.
    RunFor(2.0);
    EXPECT_NEAR(boss->CurrentBossTimer, 43.0f, 0.05f) << "the clock runs from the start";
}

TEST_F(BossFightTest, AWinPaysTheBoostTheChestAndMovesTheCycleOn) {
    Listen();
    StandInCalls::Clear();
    // The index and the count start at values other than 0, so the later checks see a real step
    // from 2 to 3 and a real clearing.
    BossControllerNew::BossSummonIndex = 2;
    BossControllerNew::blocksForSummon = 7;
    BossScript* boss = Summon(BossType::Meatloaf);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 0) << "the count is cleared at the spawn";
    // One hit for each point of health, so the last hit of the loop is the one that wins.
    for (int i = 0; i < boss->TotalBossHealth; ++i) Hit(boss);
    EXPECT_TRUE(boss->Success);
    RunFor(1.5);  // the end's look, then the finish
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_FALSE(BossControllerNew::BossActive);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(completed, (std::vector<std::pair<BossType, bool>>{{BossType::Meatloaf, true}}));
    // The boost is 1800 seconds long and may already have run during the finish, hence the
    // tolerance of 2. Without a boost, value_or(0) makes the check fail.
    EXPECT_NEAR(StatusEffectController::RemainingSeconds(StatusSource::BossPPSBoost).value_or(0), 1800.0f, 2.0f);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), 1);
    // A win starts the cooldown again at its base; one tick may have passed since then.
    EXPECT_GE(BossControllerNew::bossSummonTimerRemaining, GameBalance::gameBalance->BossTimerBase - 1);
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 3);
    EXPECT_EQ(GameData::chestsOpened[EnumIndexOf(ChestSize::meatloaf)], 1);
    RunFor(2);
    // The chest counts as opened at once, but the boss's own win record waits for the chest to be
    // closed, however long that takes.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossMeatloafWins), 0) << "no trophy while the chest is shown";
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    RunFor(1.1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossMeatloafWins), 1) << "the trophy's win, after the chest";
}

TEST_F(BossFightTest, ABossChestRefusedByAnotherOpeningOpensAfterItWithTheTrophy) {
    ChestController* chests = ChestController::instance();
    ASSERT_NE(chests, nullptr);
    // An opening already under way makes the boss chest wait. The fight must still finish without
    // it, and neither the chest nor the trophy may be lost.
    ASSERT_NE(chests->StartChestOpen(ChestSize::gold, false, false), nullptr) << "another opening";
    StandInCalls::Clear();
    BossScript* boss = Summon(BossType::Meatloaf);
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < boss->TotalBossHealth; ++i) Hit(boss);
    RunFor(1.5);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_EQ(GameData::chestsOpened[EnumIndexOf(ChestSize::meatloaf)], 0);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossMeatloafWins), 0);
    // Closing the first opening starts the waiting one straight away, with no time run in between.
    // The boss chest is then the only one left to close.
    ASSERT_TRUE(tw::test::CloseChestOpening());
    EXPECT_EQ(GameData::chestsOpened[EnumIndexOf(ChestSize::meatloaf)], 1) << "the boss chest waited behind it";
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    RunFor(1.1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossMeatloafWins), 1);
}

TEST_F(BossFightTest, AnIdleFightIsLostAtZeroAndCountsASeasonalKill) {
    Listen();
    GameData::lastSeasonalBossActive = true;
    // Written in lower case although the boss is Sono, so the match has to ignore case.
    GameData::lastSeasonalBossName = "sono";
    BossControllerNew::BossSummonIndex = 4;
    // The cooldown is at 0 before the fight, and the loss must not start a new one.
    BossControllerNew::ResetTimer();
    BossScript* boss = Summon(BossType::Sono);
    ASSERT_NE(boss, nullptr);
    // 45 seconds of fight and 2.5 more for the boss to go.
    RunFor(47.5);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_EQ(completed, (std::vector<std::pair<BossType, bool>>{{BossType::Sono, false}}));
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 0) << "the same boss may come again";
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 4);
    // A seasonal kill is counted for a lost fight too, unlike the BossWins record.
    EXPECT_EQ(GameData::BossSeasonKills, 1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), 0);
    EXPECT_FALSE(InputBlocked());
}

TEST_F(BossFightTest, ASuccessWithADelayCannotBeLostToTheClock) {
    Listen();
    BossScript* boss = Summon(BossType::Paper);
    ASSERT_NE(boss, nullptr);
    // The clock has 0.5 seconds left and the success waits 2, so the clock would run out first if
    // the settled win did not hold it off.
    boss->CurrentBossTimer = 0.5f;
    boss->EndBossSuccess(2.0f);
    RunFor(3.5);
    EXPECT_EQ(completed, (std::vector<std::pair<BossType, bool>>{{BossType::Paper, true}}));
}

TEST_F(BossFightTest, ALostFightIsNotWonByATapWhileTheBossGoes) {
    Listen();
    BossScript* boss = Summon(BossType::Meatloaf);
    ASSERT_NE(boss, nullptr);
    // An early hit keeps Meatloaf off its pacifist route, so the clock brings the ordinary loss.
    Hit(boss);
    // With one point of health left, the tap after the loss would win the fight if it still
    // counted.
    boss->CurrentBossHealth = 1;
    boss->CurrentBossTimer = 0.1f;
    RunFor(0.3);
    ASSERT_TRUE(boss->IsLost());
    Hit(boss);
    EXPECT_FALSE(boss->Success);
    RunFor(3.0);
    EXPECT_EQ(completed, (std::vector<std::pair<BossType, bool>>{{BossType::Meatloaf, false}}));
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), 0);
}

TEST_F(BossFightTest, AHealthThresholdFiresOnceWhenHealthFallsPastIt) {
    BossScript* boss = Summon(BossType::Sono);
    ASSERT_NE(boss, nullptr);
    auto* health = boss->GetComponent<BossHealthHelper>();
    // Both values are set, because the mark is a share of the total: 0.5 of 10 puts it at 5.
    boss->TotalBossHealth = boss->CurrentBossHealth = 10;
    int fired = 0;
    health->HealthEvents.emplace_back();
    health->HealthEvents.back().percent = 0.5f;
    health->HealthEvents.back().event.AddPersistentListener(health, "count", [&fired] { ++fired; });
    health->DecrementBossHealth(4);  // 10 -> 6
    EXPECT_EQ(fired, 0);
    // This hit goes from 6 past 5 to 4, and the event fires even though health never stands
    // exactly on the mark.
    health->DecrementBossHealth(2);  // 6 -> 4
    EXPECT_EQ(fired, 1);
    health->DecrementBossHealth(1);
    EXPECT_EQ(fired, 1);

    health->IncrementBossHealth(6);  // 3 -> 9, back above the mark
    health->HitBossThruInvuln(5);    // 9 -> 4, silently
    EXPECT_EQ(fired, 1);
    // An invulnerable boss keeps its 4 points, and the refused hit is reported through a callback
    // of its own.
    health->IsInvulnerable = true;
    int refused = 0;
    health->OnInvulnerableHitCallback.AddPersistentListener(health, "count", [&refused] { ++refused; });
    health->DecrementBossHealth(1);
    EXPECT_EQ(boss->CurrentBossHealth, 4);
    EXPECT_EQ(refused, 1);
}

TEST_F(BossFightTest, TheSimpleHealthCounterDiesOnTheHitAfterZero) {
    GameObject* go = GameObject::Create("Target");
    auto* h = go->AddComponent<HealthHelper>();
    h->TotalHealth = 2;
    std::vector<std::string> seen;
    // The name is copied into each listener as a string, because the loop's own variable is gone
    // by the time the events fire.
    for (auto [event, name] : {std::pair{&h->DeathCallback, "death"}, {&h->HalfHealthCallback, "half"}, {&h->LowHealthCallback, "low"}})
        event->AddPersistentListener(h, name, [&seen, name = std::string(name)] { seen.push_back(name); });
    for (int hit = 1; hit <= 7; ++hit) {
        h->DecrementHealth();
        // The hit's number goes in after the hit, so the events of a hit stand before its number
        // in the list.
        seen.push_back(std::to_string(hit));
    }
    // From a health of 2, hits 1 and 2 are silent and hit 3 brings the first death, which then
    // repeats on each later hit. Half comes on hit 5 and low on hit 7, both just before that hit's
    // death.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "death", "3", "death", "4", "half", "death", "5", "death", "6",
                                              "low", "death", "7"}));
}

TEST_F(BossFightTest, ARushWinCarriesTheClockToTheNextBossUpToSixtySeconds) {
    // A rush win adds 15 seconds to what is left, with a ceiling of 60: 20 gives 35, and 50 gives
    // 60 instead of 65.
    for (auto [left, carried] : {std::pair{20.0f, 35.0f}, {50.0f, 60.0f}}) {
        SCOPED_TRACE(left);
        BossControllerNew::isBossRush = true;
        BossControllerNew::BossRushList = {BossType::Sono, BossType::Paper};
        BossScript* boss = Summon(BossType::Sono);
        ASSERT_NE(boss, nullptr);
        boss->CurrentBossTimer = left;
        boss->EndBossSuccess();
        // Called directly so that the finish does not wait for its delay, during which the clock
        // could change.
        boss->CleanUpBoss();
        EXPECT_FLOAT_EQ(BossControllerNew::BossRushTimeRemaining, carried);
        // The next boss of the rush arrives by itself within a few frames, and its clock has
        // already begun to run, hence the tolerance below.
        Frames(3);
        BossScript* next = controller->GetCurrentBoss();
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(next->CurrentBossTimer, carried, 0.1f);
        EXPECT_FLOAT_EQ(next->TotalBossTimer, 60.0f);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), 0) << "rush bosses pay nothing on their own";
        // The rush is switched off before the second boss is cleaned up, so that clean-up runs
        // outside it and the next pass starts afresh.
        BossControllerNew::isBossRush = false;
        next->CleanUpBoss();
        Frames(2);
    }
}

TEST_F(BossFightTest, ABossThatIsGoneIsNeverCalled) {
    Listen();
    BossScript* boss = Summon(BossType::Sono);
    ASSERT_NE(boss, nullptr);
    boss->CleanUpBossWithDelay(1.0f);
    boss->EndBossSuccess(0.5f);
    Object::Destroy(boss->gameObject());
    // Two seconds outlast both delays, 0.5 and 1, so a call that survived the boss would have
    // shown up by now.
    RunFor(2.0);
    EXPECT_TRUE(completed.empty()) << "the delayed calls died with the boss";

    // A clean-up of a boss that is not the live one is ignored.
    BossScript* live = Summon(BossType::Paper);
    ASSERT_NE(live, nullptr);
    // A boss script that the controller never summoned. Its clean-up must neither end the live
    // fight nor report a result.
    auto* stray = GameObject::Create("StrayBoss")->AddComponent<BossScript>();
    stray->CleanUpBoss();
    EXPECT_EQ(controller->GetCurrentBoss(), live);
    EXPECT_TRUE(completed.empty());
}

} // namespace
