// The cached worth of a hit: taps, swings, critical hits, the pickaxe power and the laser.
#include <gtest/gtest.h>

#include "EconomyTest.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPicks.h"

namespace {

// Sets the raw picks per second, the pickaxe and the stats, calls UpdateCurrentStats, and compares
// the cached hit values with worked numbers. The cached amounts and texts stay as they were until
// that call is repeated, so it has to follow a change to any of these inputs. The hit methods then
// choose among the cached values by tap or swing, critical or not, and whether the pickaxe power
// is active.
class DamageTest : public tw::test::EconomyTest {};

TEST_F(DamageTest, HitValuesOfANewPlayerAndAtAThousandPicksPerSecond) {
    struct Case {
        double rawPPS;
        Pickaxe pickaxe;
        double tap, critTap, swing, critSwing, laser, fire, fireCrit;
    };
    // At 1000 raw picks a tap is worth 0.4 of them, a swing two taps and the laser half a tap.
    // Fire pays five taps with Wood and twenty with Rainbow. With nothing earned yet, a tap still
    // pays 1.
    const Case cases[] = {
        {0.0, Pickaxe::Wood, 1, 2, 2, 4, 1, 5, 10},
        {1000.0, Pickaxe::Wood, 400, 600, 800, 1200, 200, 2000, 3000},
        // Rainbow's critical hits pay twice the picks, and its power four times Wood's.
        {1000.0, Pickaxe::Rainbow, 400, 800, 800, 1600, 200, 8000, 16000},
    };
    for (const auto& c : cases) {
        GameData::rawPPS = c.rawPPS;
        PickaxeController::ActivePickaxe = c.pickaxe;
        Damage::UpdateCurrentStats();
        EXPECT_EQ(Damage::currentPickHit, c.tap) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitCrit, c.critTap) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitTrueSwing, c.swing) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitTrueSwingCrit, c.critSwing) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitSpecial, c.laser) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitFire, c.fire) << c.rawPPS;
        EXPECT_EQ(Damage::currentPickHitFireCrit, c.fireCrit) << c.rawPPS;
    }
    // The text belongs to the last row of the table, Rainbow's critical swing of 1600.
    EXPECT_EQ(Damage::pickHitTrueSwingCritStr, "1600");
}

TEST_F(DamageTest, HitStatsPickTheCachedValuesForTheKindOfHit) {
    GameData::rawPPS = 1000.0;
    Damage::UpdateCurrentStats();
    double dam = 0, picks = 0;
    std::string text;

    // The return value tells whether the hit was critical; damage, picks and text come back
    // through the arguments.
    EXPECT_FALSE(Damage::GetTapHitStats(dam, picks, text));  // criticals not unlocked yet
    EXPECT_EQ(picks, 400);
    EXPECT_EQ(text, "400");
    EXPECT_EQ(dam, 15.0);  // Wood: 10 x 1.5
    EXPECT_FALSE(Damage::GetSwingStats(dam, picks, text));
    EXPECT_EQ(picks, 800);
    EXPECT_EQ(dam, 15.0);

    // No update follows this line, so the power's state is read at the moment of the hit. Tap and
    // swing then both pay the fire value, 5 x 400.
    PickaxePowerController::IsActive = true;
    Damage::GetTapHitStats(dam, picks, text);
    EXPECT_EQ(picks, 2000);
    EXPECT_EQ(dam, 15.0);  // the power pays more picks, not more damage
    Damage::GetSwingStats(dam, picks, text);
    EXPECT_EQ(picks, 2000);
    PickaxePowerController::IsActive = false;

    int criticals = 0;
    auto count = [&] { ++criticals; };
    Damage::CriticalHitEvent.Add(engine::Action::Keyed(this, 1, count));
    GameData::critUnlocked = true;
    // A stat of 100 adds 1.0 to the small base chance of 0.01, so the result does not depend on
    // the random draw.
    SetStat(Stat::CriticalChance, 100.0f);  // chance above 1: every hit
    Damage::UpdateCurrentStats();
    EXPECT_TRUE(Damage::GetTapHitStats(dam, picks, text));
    EXPECT_EQ(picks, 600);
    EXPECT_EQ(dam, 30.0);  // 10 x 2.0 x 1.5
    EXPECT_TRUE(Damage::GetSwingStats(dam, picks, text));
    EXPECT_EQ(picks, 1200);
    // One event for the tap and one for the swing.
    EXPECT_EQ(criticals, 2);

    GameData::critUnlocked = false;
    // The cached chance is still above 1, so the refusal comes from the unlock flag, which is read
    // at hit time, and no event is sent.
    EXPECT_FALSE(Damage::GetTapHitStats(dam, picks, text));
    EXPECT_EQ(criticals, 2);
}

TEST_F(DamageTest, DamageStatsScaleTapsAndSwingsAlike) {
    GameBalance::gameBalance->PickaxeDef[Pickaxe::Wood].baseDamage = 10.0;
    SetStat(Stat::ActiveDamage, 50.0f);
    Damage::UpdateCurrentStats();
    // 10 base x 1.5 x 1.5: the first factor applies without any stat, the second comes from 50
    // percent active damage. A critical hit doubles this to 45.
    EXPECT_DOUBLE_EQ(Damage::currentBlockDamage, 22.5);
    EXPECT_DOUBLE_EQ(Damage::currentBlockDamageTrueSwing, 22.5);
    EXPECT_DOUBLE_EQ(Damage::currentBlockDamageCrit, 45.0);
    SetStat(Stat::CriticalDamage, 100.0f);
    Damage::UpdateCurrentStats();
    // 100 percent critical damage doubles the critical factor from 2 to 4, so 22.5 becomes 90.
    EXPECT_DOUBLE_EQ(Damage::currentBlockDamageTrueSwingCrit, 90.0);
    EXPECT_NEAR(Damage::currentCritChance, 0.01, 1e-9);
}

TEST_F(DamageTest, PicksTextsRoundHalvesAwayFromZero) {
    // The taps are 2.5, 2.4 and 1.5. The first tells the rounding modes apart, since rounding
    // halves to even would give 2.
    const std::pair<double, const char*> cases[] = {{6.25, "3"}, {6.0, "2"}, {3.75, "2"}};  // tap = 0.4 x rawPPS
    for (const auto& [raw, text] : cases) {
        GameData::rawPPS = raw;
        Damage::UpdateCurrentStats();
        EXPECT_EQ(Damage::pickHitStr, text) << Damage::currentPickHit;
    }
}

} // namespace
