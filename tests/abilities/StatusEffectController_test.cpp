// The timed buffs: starting and refreshing, the countdown on the one-second timer, time away, the
// offline extra picks, restoring saved buffs and the authored definitions.
#include "abilities/StatusEffectController.h"

#include <gtest/gtest.h>

#include <limits>

#include "abilities/StatusEffectHelper.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "support/EngineTest.h"

namespace tw::test {
namespace {

using SEC = StatusEffectController;
// Infinity minus a finite number is still infinity, so an unlimited effect passes through the tick
// countdown and the time-away subtraction unchanged and can be compared exactly with EXPECT_EQ.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

class StatusEffectTest : public EngineTest {
protected:
    // The steps run in order: the base set-up, a TimerController in the scene, then SetUpTimer,
    // which sets up the countdown that Ticks drives. One frame passes before the test body begins.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Timers")->AddComponent<TimerController>();
        SEC::SetUpTimer();
        Frames(1);
    }
    // Ticks of "StatusEffectController": one per frame of a second.
    void Ticks(int n) { Frames(n, 1.0); }
    static float Boost() { return StatController::CalculatedStats[Stat::TempPPSBoostPercent]; }
    // The count tells two modifiers of 100 from a single one of 200, which Boost alone cannot do.
    static size_t BoostModifiers() { return StatController::StatModifiers[Stat::TempPPSBoostPercent].Count(); }
};

TEST_F(StatusEffectTest, EveryDefinitionIsAuthoredAndTheAdBoostsDoubleThePicks) {
    // Walking the whole enum means that a source added later without a definition fails here under
    // its own name.
    for (StatusSource source : engine::EnumValues<StatusSource>())
        EXPECT_NE(SEC::GetDefinition(source), nullptr) << engine::EnumName(source);
    for (StatusSource source : {StatusSource::AdViewPPSBoost, StatusSource::AdViewPPSBoostElite}) {
        const auto* d = SEC::GetDefinition(source);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->statToModify, Stat::TempPPSBoostPercent);
        // The value is a percentage on top of the normal rate, so 100 means twice the picks.
        EXPECT_FLOAT_EQ(d->statusValueFloat, 100.0f);
    }
}

TEST_F(StatusEffectTest, StartingARunningSourceRefreshesItsTimeInsteadOfStacking) {
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 1800, true);
    // The ticks bring 1800 down to 1700, so the 1800 read below can only come from the second
    // start.
    Ticks(100);
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 1800, true);
    EXPECT_EQ(SEC::CurrentInUseStatusEffects.size(), 1u);
    EXPECT_EQ(BoostModifiers(), 1u);
    EXPECT_FLOAT_EQ(Boost(), 100.0f);
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::BossPPSBoost), 1800.0f);
    // A shorter start shortens it; two sources of one stat add up.
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 10, false);
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoost, 100, false);
    // The latest start wins even when it is shorter: 10 replaces 1800, with neither the sum nor
    // the larger of the two kept.
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::BossPPSBoost), 10.0f);
    // Each source keeps a modifier of its own, so 100 + 100 gives 200.
    EXPECT_FLOAT_EQ(Boost(), 200.0f);
}

TEST_F(StatusEffectTest, AFifteenSecondEffectRunsFifteenTicksAndGoesAtTheSixteenth) {
    SEC::SetStatusEffect(StatusSource::OcelotCritBuff, 15, true);
    const float crit = StatController::CalculatedStats[Stat::CriticalChance];
    // A value above zero shows that the modifier was in place, which gives the count of 0 at the
    // end its meaning.
    EXPECT_GT(crit, 0.0f);
    // Fourteen ticks leave one second, so the effect still counts as active. The fifteenth leaves
    // zero, which ends it for IsStatusEffectActive.
    Ticks(14);
    EXPECT_TRUE(SEC::IsStatusEffectActive(StatusSource::OcelotCritBuff));
    Ticks(1);
    EXPECT_FALSE(SEC::IsStatusEffectActive(StatusSource::OcelotCritBuff));
    // The spent effect stays listed for one more tick, so for that time the two queries disagree.
    // The sixteenth tick takes out both the entry and its modifier.
    EXPECT_TRUE(SEC::IsAnyStatusEffectActive());
    Ticks(1);
    EXPECT_FALSE(SEC::IsAnyStatusEffectActive());
    EXPECT_EQ(StatController::StatModifiers[Stat::CriticalChance].Count(), 0u);
}

TEST_F(StatusEffectTest, RemovingEndsARunningEffectAtTheNextTickAndLeavesOthersAlone) {
    int changes = 0;
    // The counter is attached before the first removal, so the 0 below shows that removing a
    // source that is not running raises no event.
    SEC::OnStatusEffectsChanged += engine::Action::Anonymous([&] { ++changes; });
    SEC::RemoveStatusEffect(StatusSource::AdViewPPSBoost);
    EXPECT_FALSE(SEC::IsAnyStatusEffectActive());
    EXPECT_EQ(BoostModifiers(), 0u);
    EXPECT_EQ(changes, 0);

    SEC::SetStatusEffect(StatusSource::AdViewPPSBoost, 100, false);
    SEC::RemoveStatusEffect(StatusSource::AdViewPPSBoost);
    // Removal does not drop the entry at once. It remains listed until the next tick, which clears
    // the entry and its modifier together.
    EXPECT_TRUE(SEC::IsAnyStatusEffectActive());
    Ticks(1);
    EXPECT_FALSE(SEC::IsAnyStatusEffectActive());
    EXPECT_EQ(BoostModifiers(), 0u);
    EXPECT_EQ(changes, 3);  // start, remove, the tick that took it
}

TEST_F(StatusEffectTest, TimeAwayIsTakenOffInWholeSecondsAndUnlimitedStaysUnlimited) {
    const engine::DateTime saved = engine::Clock::UtcNow();
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 600, false);
    SEC::SetStatusEffect(StatusSource::PotOfGoldLuck, 600, false);
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoostElite, kUnlimited, false);
    engine::Clock::Advance(250.7);
    SEC::UpdateStatusEffectDurations(saved);
    // The 250.7 seconds away are cut to 250, not rounded to 251: 600 - 250 = 350.
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::BossPPSBoost), 350.0f);
    engine::Clock::Advance(450);
    // The base moves on by the 250 seconds already taken off, so they are not charged twice. That
    // leaves 700.7 - 250 = 450.7 seconds, cut to 450.
    SEC::UpdateStatusEffectDurations(saved + engine::TimeSpan::FromSeconds(250));
    // The time left is not held at zero: 350 - 450 = -100. Such an effect is inactive but stays
    // listed until a tick removes it.
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::PotOfGoldLuck), -100.0f);
    EXPECT_FALSE(SEC::IsStatusEffectActive(StatusSource::PotOfGoldLuck));
    // A save from the future takes nothing off.
    SEC::UpdateStatusEffectDurations(engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(60));
    Ticks(1);
    // Once the entry is gone the result is an empty optional, which differs from a running entry
    // with zero or negative time.
    EXPECT_FALSE(SEC::RemainingSeconds(StatusSource::BossPPSBoost).has_value());
    EXPECT_FALSE(SEC::RemainingSeconds(StatusSource::PotOfGoldLuck).has_value());
    EXPECT_TRUE(SEC::IsStatusEffectActive(StatusSource::AdViewPPSBoostElite));
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::AdViewPPSBoostElite), kUnlimited);
}

TEST_F(StatusEffectTest, OfflineExtraPicksCountOnlyThePicksPerSecondEffectsForTheirTimeLeft) {
    // rawPPS is recalculated with the stats, so it is set after each change.
    auto extra = [](int seconds) {
        GameData::rawPPS = 10;
        return SEC::GetBoostedPPSForIdleSeconds(seconds);
    };
    EXPECT_EQ(extra(60), 0.0);
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 30, false);
    // This effect raises a stat other than the picks per second, so it must add nothing to the
    // totals below.
    SEC::SetStatusEffect(StatusSource::PotOfGoldLuck, 30, false);
    // The effect's 30 seconds limit the result, not the 60 asked for: 10 picks * 100% * 30 = 300.
    EXPECT_DOUBLE_EQ(extra(60), 300.0);
    // Here the time asked for is the limit: 10 * 100% * 20 = 200.
    EXPECT_DOUBLE_EQ(extra(20), 200.0);
    SEC::SetStatusEffectOverride(StatusSource::BossPPSBoost, 30, 50);
    // The override takes the place of the running effect, so the total is 150 and not 300 + 150.
    EXPECT_DOUBLE_EQ(extra(60), 150.0);
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoostElite, kUnlimited, false);
    // An unlimited effect counts for the whole span asked for, 10 * 100% * 60 = 600, and is added
    // to the other source's share.
    EXPECT_DOUBLE_EQ(extra(60), 150.0 + 600.0);
}

TEST_F(StatusEffectTest, SavedEffectsComeBackWithTheirValuesAndUnknownOnesAreSkipped) {
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 120, false);
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoostElite, kUnlimited, false);
    auto saved = SEC::Serialize();
    ASSERT_EQ(saved.size(), 2u);
    saved[0].statusValueFloat = 150;  // saved with a value since retuned
    saved.push_back({static_cast<StatusSource>(99), 50, 10});

    // The fresh game stands between saving and loading, so the values read afterwards come from
    // Deserialize.
    FreshGame();
    SEC::Deserialize(saved);
    EXPECT_TRUE(engine::Debug::Contains("source 99 has no definition"));
    EXPECT_EQ(SEC::Serialize().size(), 2u);
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::BossPPSBoost), 120.0f);
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::AdViewPPSBoostElite), kUnlimited);
    // The saved value wins over the definition's 100: 150 + 100 = 250.
    EXPECT_FLOAT_EQ(Boost(), 250.0f);
    // The unknown entry was added last, so dropping it leaves the list that the restored effects
    // must match.
    saved.pop_back();
    EXPECT_EQ(SEC::GetHashString(SEC::Serialize()), SEC::GetHashString(saved));
    // The string is seconds, value and source name with no separators, and whole numbers carry no
    // decimal point: 120, 100, BossPPSBoost.
    EXPECT_EQ(SEC::GetHashString({{StatusSource::BossPPSBoost, 120, 100}}), "120100BossPPSBoost");
    // Infinity is written out as a word, where the standard C++ formatting would give "inf".
    EXPECT_EQ(SEC::GetHashString({{StatusSource::AdViewPPSBoostElite, kUnlimited, 100}}), "Infinity100AdViewPPSBoostElite");
}

TEST_F(StatusEffectTest, AResetEndsEveryEffectAndTheHelperStartsItsSource) {
    auto* helper = engine::GameObject::Create("Fork")->AddComponent<StatusEffectHelper>();
    helper->statusSource = StatusSource::ForkPickaxe;
    helper->ApplyStatus(30);
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::ForkPickaxe), 30.0f);
    helper->SetPermanentStatusEffect();
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::ForkPickaxe), kUnlimited);
    SEC::SetStatusEffect(StatusSource::SolarPickaxe, 2700, true);
    // No tick follows, so a reset must drop entries and modifiers at once, even the unlimited one,
    // unlike RemoveStatusEffect.
    SEC::ResetData();
    EXPECT_FALSE(SEC::IsAnyStatusEffectActive());
    EXPECT_EQ(StatController::StatModifiers[Stat::BlockAdder].Count(), 0u);
    EXPECT_EQ(StatController::StatModifiers[Stat::ActiveDamage].Count(), 0u);
}

TEST_F(StatusEffectTest, BadDefinitionsAreLoggedAndTheirSourcesCannotStart) {
    // One bad entry makes the result false, yet the good entries of the same text are still
    // loaded.
    EXPECT_FALSE(SEC::LoadDefinitionsFromText(R"({"statusEffects": [
        {"statusSource": "BossPPSBoost", "statToModify": "TempPPSBoostPercent", "statusValueFloat": 100},
        {"statusSource": "BossPPSBoost", "statToModify": "Luck", "statusValueFloat": 5},
        {"statusSource": "LunarPickaxe", "statToModify": "NoSuchStat", "statusValueFloat": 5},
        {"statusSource": "SolarPickaxe", "statToModify": "Luck"}]})", "test"));
    EXPECT_TRUE(engine::Debug::Contains("BossPPSBoost is defined twice"));
    EXPECT_TRUE(engine::Debug::Contains("LunarPickaxe has no known statToModify"));
    EXPECT_TRUE(engine::Debug::Contains("SolarPickaxe has no numeric statusValueFloat"));
    SEC::SetStatusEffect(StatusSource::LunarPickaxe, 60, true);
    EXPECT_TRUE(engine::Debug::Contains("LunarPickaxe has no definition"));
    EXPECT_FALSE(SEC::IsAnyStatusEffectActive());
    SEC::SetStatusEffect(StatusSource::BossPPSBoost, 60, true);
    // The first of the two BossPPSBoost entries is kept: the boost is 100, and the later Luck
    // entry is ignored.
    EXPECT_FLOAT_EQ(Boost(), 100.0f);

    EXPECT_FALSE(SEC::LoadDefinitionsFromText("{not json", "test"));
    EXPECT_TRUE(engine::Debug::Contains("test is not valid JSON"));
    // Text that cannot be parsed also clears the definitions loaded before it, so a source that
    // worked a moment ago has none.
    EXPECT_EQ(SEC::GetDefinition(StatusSource::BossPPSBoost), nullptr);
}

} // namespace
} // namespace tw::test
