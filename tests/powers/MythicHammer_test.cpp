// The Mythic hammer's power: a second hammer slides in, and after a second every tap and swing
// strikes twice, until the power ends and the second hammer leaves.
#include <gtest/gtest.h>

#include <string>

#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/MythicHammerScript.h"
#include "powers/PowersTest.h"
#include "progression/RecordsController.h"
#include "state/GameDataPicks.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

class MythicHammerTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        model = Model(Pickaxe::MythicHammer);
        hammer = model->GetComponent<MythicHammerScript>();
        ASSERT_NE(hammer, nullptr);
        PickaxeScript::PickaxeInScene = model;
        // Blocks that outlast a tap, so the damage of both strikes shows.
        model->GetComponentInChildren<PickaxePowerObjectScript>(true)->instantBlockBreak = false;
        GameData::TouchPickEvent.Add(engine::Delegate<void(double, const std::string&, bool, double)>::Keyed(
            this, 2, [this](double picks, const std::string&, bool, double damage) {
                lastPicks = picks;
                lastDamage = damage;
            }));
    }
    // One accepted tap (taps 50 ms apart at the least); the picks and the block health it took.
    void TapOnce(double& picks, double& health) {
        RunFor(0.1);
        Front()->BlockCurrentHealth = 1e12;
        const double p = GameData::currentPicks, h = Front()->BlockCurrentHealth;
        GameData::touchPick();
        picks = GameData::currentPicks - p;
        health = h - Front()->BlockCurrentHealth;
    }
    static bool StrikeShown() { return engine::GameObject::Find("MythicHit") != nullptr; }

    engine::GameObject* model = nullptr;
    MythicHammerScript* hammer = nullptr;
    double lastPicks = 0, lastDamage = 0;
};

TEST_F(MythicHammerTest, AfterASecondOfThePowerEveryTapStrikesTwiceButCountsOnce) {
    PPC::SetState(PS::Active);
    ASSERT_TRUE(hammer->dummyPickaxe) << "the second hammer comes in";
    double picks = 0, health = 0;
    TapOnce(picks, health);
    EXPECT_DOUBLE_EQ(picks, lastPicks) << "not doubled in the first second";
    RunFor(1.0);
    const double taps = RecordsController::GetDoubleRecord(Record::LifetimeTouches);
    TapOnce(picks, health);
    EXPECT_DOUBLE_EQ(picks, 2 * lastPicks);
    EXPECT_DOUBLE_EQ(health, 2 * lastDamage) << "the block hit again with the same damage";
    EXPECT_DOUBLE_EQ(RecordsController::GetDoubleRecord(Record::LifetimeTouches), taps + 1);
    RunFor(0.5);
    EXPECT_TRUE(StrikeShown()) << "the second swing's strike effect";

    // With swinging off the second strike still lands, without its effect.
    RunFor(2.1);
    ASSERT_FALSE(StrikeShown());
    PickaxeScript::ShouldTrackSwinging = false;
    TapOnce(picks, health);
    EXPECT_DOUBLE_EQ(picks, 2 * lastPicks);
    RunFor(0.5);
    EXPECT_FALSE(StrikeShown());
    PickaxeScript::ShouldTrackSwinging = true;

    engine::Handle<engine::GameObject> dummy = hammer->dummyPickaxe;
    PPC::SetState(PS::End);
    TapOnce(picks, health);
    EXPECT_DOUBLE_EQ(picks, lastPicks) << "single again after the end";
    RunFor(1.1);
    EXPECT_FALSE(dummy) << "gone a second after the end";
}

TEST_F(MythicHammerTest, TakingTheModelAwayDuringThePowerEndsTheDoublingAtOnce) {
    PPC::SetState(PS::Active);
    RunFor(1.1);
    engine::Handle<engine::GameObject> dummy = hammer->dummyPickaxe;
    engine::Object::DestroyImmediate(model);
    PickaxeScript::PickaxeInScene = {};
    double picks = 0, health = 0;
    TapOnce(picks, health);
    EXPECT_DOUBLE_EQ(picks, lastPicks);
    Frames(1);
    EXPECT_FALSE(dummy);
}

} // namespace
