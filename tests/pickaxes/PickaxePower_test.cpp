// The power meter: counted breaks charge it through its levels, the power runs for its duration,
// the cooldown that follows, requests dropped during a pickaxe switch, and the time away.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "mining/MiningTest.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "engine/ui/Image.h"
#include "progression/RecordsController.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"
#include "support/Tutorials.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using PST = PPC::PowerStateTransition;

// Drives the static power controller by hand: breaks raise the charge in steps of 0.04, direct
// ticks age it, and both controller events land as text in one log. The numbers in the tests rest
// on those steps, so 25 breaks with no tick between them fill the charge.
class PickaxePowerTest : public tw::test::MiningTest {
protected:
    void SetUp() override {
        MiningTest::SetUp();
        tw::test::TutorialsDone();  // past the fire tutorial: the charge decays
        PPC::Init();
        // This handler and the next write to the same list, so a test can check the order between
        // state changes and transitions as well as their content.
        PPC::PickaxePowerEvent.Add(engine::Delegate<void(PS)>::Keyed(this, 2, [this](PS s) { log.push_back(std::string(engine::EnumName(s))); }));
        PPC::PickaxePowerTransitionEvent.Add(engine::Delegate<void(PST)>::Keyed(
            this, 3, [this](PST t) { log.push_back(std::string(engine::EnumName(t))); }));
    }
    // A break of a block the player touched.
    void CountedBreak() { field->BlockInteractiveChange.Invoke(); }
    void CountedBreaks(int n) {
        for (int i = 0; i < n; ++i) CountedBreak();
    }
    // Calls the per-second check directly, so a cooldown of 600 seconds is walked through without
    // waiting. One tick takes 1 off a running duration or cooldown, or 0.01 off a decaying charge.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) PPC::CheckStateEvent();
    }
    // While the fire tutorial waits for the player, the charge does not decay.
    static void FireTutorialPending() { tw::test::TutorialPending(TutorialType::FTE11_fire); }
    // A power started by a full charge, with the model's duration.
    void StartPower(int32_t duration) {
        // The duration has to be in place before the last break, because the break that fills the
        // charge starts the power at once and settles TotalDuration. A failing ASSERT below
        // returns from this helper, not from the calling test.
        PPC::SetBaseDuration(duration);
        CountedBreaks(25);
        ASSERT_EQ(PPC::CurrentPowerState(), PS::Active);
    }

    std::vector<std::string> log;
};

TEST_F(PickaxePowerTest, CountedBreaksClimbThroughTheLevelsToThePower) {
    // Without this, the tick after each step would take off 0.01 and the charge would no longer
    // follow from the number of breaks.
    FireTutorialPending();
    PPC::SetBaseDuration(15);
    const struct {
        int breaks;
        // The totals are 8, 9, 16, 17, 24 and 25 breaks, or charges of 0.32, 0.36, 0.64, 0.68,
        // 0.96 and 1.0. They sit on both sides of each change: level one begins above 0.32 and by
        // 0.36, level two above 0.64 and by 0.68.
        PS state;
    } steps[] = {{8, PS::Ready}, {1, PS::LevelOne}, {7, PS::LevelOne}, {1, PS::LevelTwo}, {7, PS::LevelTwo}, {1, PS::Active}};
    int total = 0;
    for (const auto& s : steps) {
        total += s.breaks;
        CountedBreaks(s.breaks);
        Ticks(1);
        EXPECT_EQ(PPC::CurrentPowerState(), s.state) << total << " breaks";
    }
    // Starting the power spends the whole charge, so the next power has to be earned from 0.
    EXPECT_EQ(PPC::PercentCompleteThreshold, 0.0f);
    EXPECT_TRUE(PPC::IsActive);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::PickaxePowerUses), 1);
}

TEST_F(PickaxePowerTest, ClimbingALevelRaisesItsTransitionsFallingBackOnlyTheState) {
    // 8 * 0.04 = 0.32 is still below level one. Clearing the log here leaves the events of the
    // ninth break alone in it.
    CountedBreaks(8);
    log.clear();
    CountedBreak();  // 0.36
    EXPECT_EQ(log, (std::vector<std::string>{"LevelUp", "LevelUpOne", "LevelOne"}));
    CountedBreaks(9);  // 0.72
    ASSERT_EQ(PPC::CurrentPowerState(), PS::LevelTwo);
    log.clear();
    // The state event is raised on every one of these ticks, changed or not, hence 8 entries. The
    // first tick leaves 0.71, still level two, and the eighth 0.64, which is level one.
    Ticks(8);  // 0.64
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log.front(), "LevelTwo");
    EXPECT_EQ(log.back(), "LevelOne");
    for (const std::string& e : log) EXPECT_EQ(e.rfind("LevelUp", 0), std::string::npos) << "no transition falling back";
    // 0.64 is used up after about 64 ticks; the remaining ones try to push the charge below zero.
    Ticks(70);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready);
    EXPECT_EQ(PPC::PercentCompleteThreshold, 0.0f) << "the charge never goes below 0";
}

TEST_F(PickaxePowerTest, APowerRunsItsDurationThenTheCooldownFollowsByTheStat) {
    const struct {
        float stat;
        // Expected cooldown: 600 less the stat, in whole seconds and not under 300. A stat of 99.5
        // leaves 500.5, which comes out as 500; 400 would leave 200 and is raised to 300, as is
        // the result of an infinite stat.
        float cooldown;
    } cases[] = {{0.0f, 600.0f}, {120.0f, 480.0f}, {99.5f, 500.0f}, {400.0f, 300.0f},
                 {std::numeric_limits<float>::infinity(), 300.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        // The controller's state is static, so without the reset a case would begin with what the
        // previous one left behind.
        PPC::ResetForTests();
        PPC::Init();
        // Both stats are written before the power starts, because duration and cooldown are taken
        // at that moment: 12 + 3 = 15 seconds.
        StatController::CalculatedStats[Stat::PickPowerCooldown] = c.stat;
        StatController::CalculatedStats[Stat::PickPowerDuration] = 3.0f;
        StartPower(12);
        EXPECT_EQ(PPC::TotalDuration, 15.0f);
        EXPECT_EQ(PPC::CurrentCooldown, c.cooldown) << "fixed when the power starts";
        const int counted = PPC::CurrentBlocksBrokenCount;
        CountedBreaks(5);
        EXPECT_EQ(PPC::CurrentBlocksBrokenCount, counted) << "breaks during the power are not remembered";
        // 14 ticks leave one of the 15 seconds. The next tick uses it up and moves to End, which
        // lasts a single tick before the cooldown.
        Ticks(14);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::Active);
        Ticks(1);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::End);
        Ticks(1);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::Cooldown);
        EXPECT_EQ(PPC::CurrentCooldown, c.cooldown - 1.0f) << "the first tick already counts down";
        CountedBreaks(5);
        EXPECT_EQ(PPC::CurrentBlocksBrokenCount, counted);
        // The tick that entered Cooldown already took one second, so 599 more finish a cooldown of
        // 600. CooldownComplete then gives way to Ready at the next tick.
        Ticks(static_cast<int>(c.cooldown) - 1);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::CooldownComplete);
        Ticks(1);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready);
    }
}

TEST_F(PickaxePowerTest, AModelWithoutAPowerDurationEndsAtTheNextTickWithTheFullCooldown) {
    StatController::CalculatedStats[Stat::PickPowerDuration] = 5.0f;
    // A model duration of 0 switches the bonus off, so the total is 0 and not 0 + 5. The power
    // still becomes Active, which StartPower asserts.
    StartPower(0);
    EXPECT_EQ(PPC::TotalDuration, 0.0f) << "the duration stat needs a model duration";
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::End);
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Cooldown);
    EXPECT_EQ(PPC::CurrentCooldown, 599.0f);
}

TEST_F(PickaxePowerTest, TheFireTutorialShortensThePowerButKeepsItsTotal) {
    PPC::FTEDurationOverride = true;
    StartPower(15);
    EXPECT_EQ(PPC::TotalDuration, 15.0f);
    // The time left starts at 10 against a total of 15, so a ratio of the two begins at two
    // thirds, not at full.
    EXPECT_EQ(PPC::CurrentDuration, 10.0f);
}

TEST_F(PickaxePowerTest, RequestsDuringAPickaxeSwitchAreDroppedAndARunOutPowerEndsAfterIt) {
    StartPower(2);
    // Raised after StartPower, since the request for Active would be dropped as well.
    PickaxeGO_Controller::isSwitchingPickaxe = true;
    log.clear();
    Ticks(4);
    PPC::SetState(PS::Ready);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Active);
    EXPECT_TRUE(log.empty());
    // The countdown goes on while requests are dropped: 2 - 4 = -2. The check for a run-out power
    // has to accept values below 0, or the power could not end after a long switch.
    EXPECT_EQ(PPC::CurrentDuration, -2.0f);
    PickaxeGO_Controller::isSwitchingPickaxe = false;
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::End);
}

TEST_F(PickaxePowerTest, AFrozenChargeCountsBreaksAndAddsThemOnceWhenItThaws) {
    CountedBreaks(3);
    PPC::ProgressDisabledOverride = true;
    CountedBreaks(6);
    Ticks(5);
    // Neither the six breaks nor the five ticks move the frozen charge: it stays at 3 * 0.04,
    // without decay.
    EXPECT_FLOAT_EQ(PPC::PercentCompleteThreshold, 0.12f);
    PPC::ProgressDisabledOverride = false;
    Ticks(1);
    // The six remembered breaks add one step together, 0.12 + 0.04, not 6 * 0.04, and this tick
    // takes no decay off.
    EXPECT_FLOAT_EQ(PPC::PercentCompleteThreshold, 0.16f);
}

TEST_F(PickaxePowerTest, AResetDuringACooldownKeepsItAndIsConsumedBackInReady) {
    PPC::SetCoolDown(3.0f);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Cooldown);
    PPC::PercentCompleteThreshold = 0.5f;
    PPC::ResetProgressionAndPower();
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Cooldown);
    EXPECT_EQ(PPC::PercentCompleteThreshold, 0.0f);
    EXPECT_EQ(PPC::CurrentCooldown, 3.0f);
    // Three ticks bring 3 down to 0 and the fourth returns to Ready. The reset signal is still
    // waiting after them, because ticks of a cooldown do not consume it.
    Ticks(4);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready);
    EXPECT_TRUE(PPC::signalResetProgression);
    // This break clears the signal instead of adding its 0.04.
    CountedBreak();
    EXPECT_FALSE(PPC::signalResetProgression);
    EXPECT_EQ(PPC::PercentCompleteThreshold, 0.0f) << "the pending reset takes that update";
}

TEST_F(PickaxePowerTest, TimeAwayComesOffTheCooldownAndAnUnreadableCooldownIsNone) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    PPC::SetCoolDown(600.0f);
    // The part of a second does not count: 100.7 seconds away take off 100. The 0.7 also leaves
    // about 0.3 seconds for the test to get here before a further second would be taken.
    PPC::UpdateCooldownFromResume(now.AddSeconds(-100.7));
    EXPECT_EQ(PPC::CurrentCooldown, 500.0f);
    PPC::UpdateCooldownFromResume(now.AddSeconds(30));  // a clock set back changes nothing
    EXPECT_EQ(PPC::CurrentCooldown, 500.0f);
    PPC::UpdateCooldownFromResume(now.AddSeconds(-2000));  // away longer than the whole cooldown
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::CooldownComplete);
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready);

    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        // Cleared for each value, so the second one cannot pass on the message logged for the
        // first.
        engine::Debug::ClearCaptured();
        PPC::SetCoolDown(bad);
        EXPECT_EQ(PPC::CurrentCooldown, 0.0f);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready);
        EXPECT_TRUE(engine::Debug::Contains("cooldown"));
    }
}

} // namespace

namespace {

class PickaxePowerEffectsTest : public PickaxePowerTest {};

TEST_F(PickaxePowerEffectsTest, ThePowerObjectsModifiersExistExactlyFromActiveToEnd) {
    PPC::PercentCompleteThreshold = 0.5f;
    auto* power = engine::GameObject::Create("PickaxePowerObject")->AddComponent<PickaxePowerObjectScript>();
    // Set before the first frame runs, because that frame hands the model's duration to the
    // controller as BaseDuration.
    power->DurationInSeconds = 12;
    Frames(1);
    EXPECT_EQ(PPC::PercentCompleteThreshold, 0.0f) << "placing a model empties the charge";
    EXPECT_EQ(PPC::BaseDuration, 12.0f);
    auto modified = [] {
        return std::isinf(StatController::CalculatedStats[Stat::ActiveDamage]) &&
               StatController::CalculatedStats[Stat::TempPPSBoostPercent] == 400.0f;
    };
    EXPECT_FALSE(modified());
    // Entering Active directly skips the charging; the modifiers depend on the state, not on how
    // it was reached.
    PPC::SetState(PS::Active);
    EXPECT_TRUE(modified());
    Ticks(11);
    EXPECT_TRUE(modified());
    Ticks(1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::End);
    EXPECT_EQ(StatController::CalculatedStats[Stat::ActiveDamage], 0.0f);
    EXPECT_EQ(StatController::CalculatedStats[Stat::TempPPSBoostPercent], 0.0f);
}

TEST_F(PickaxePowerEffectsTest, TheHudBarJumpsOnABreakAndDrainsInRealTime) {
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    PickaxePowerGUI::Build(hud->transform());
    Frames(1);
    PickaxePowerGUI* gui = PickaxePowerGUI::Instance.get();
    ASSERT_NE(gui, nullptr);
    PPC::PercentCompleteThreshold = 0.46f;
    CountedBreak();  // 0.5: drains over 50 s
    Frames(1);
    EXPECT_NEAR(gui->powerChargeFill->fillAmount, 0.5f, 0.01f);
    // The charge loses 0.01 a second, so 25 seconds take the bar from 0.5 to 0.25. The tolerance
    // is wider than one such step.
    RunFor(25.0, 0.5);
    EXPECT_NEAR(gui->powerChargeFill->fillAmount, 0.25f, 0.02f);

    PPC::SetBaseDuration(15);
    PPC::SetState(PS::Active);
    RunFor(10.0, 0.5);
    PPC::CurrentDuration = 5.0f;
    // 5 + 5 = 10 seconds of 15 are left. No frame runs before the check, so the boost itself has
    // to move the bar.
    PPC::BoostActiveDuration(5.0f);
    EXPECT_NEAR(gui->powerChargeFill->fillAmount, 10.0f / 15.0f, 0.01f);
    gui->ToggleCooldownBox();  // not cooling down: nothing
    EXPECT_FALSE(engine::GameObject::Find("CooldownBubble"));
    // Near its ends the icon does not show the plain fraction: 0.05 left is drawn as 0.2, and 0.95
    // as 0.9.
    EXPECT_FLOAT_EQ(PickaxePowerGUI::CooldownIconFill(30.0f / 600.0f), 0.2f);
    EXPECT_FLOAT_EQ(PickaxePowerGUI::CooldownIconFill(570.0f / 600.0f), 0.9f);
}

} // namespace
