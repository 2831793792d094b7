// The Gorg fight: where Gorg drops its creeps (hard points from three quarters of its health, no
// point twice in a row), the drops that a finished fight cancels, the creeps' blasts (one point
// per Gorg collider in reach, at most three neighbours set off, one blast per creep), the kill
// wall's six seconds, the fast phase, and the beat that never reaches a Gorg that is gone.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bosses/BossTest.h"
#include "bosses/GorgBossScript.h"
#include "bosses/HealthHelper.h"
#include "core/TimerController.h"
#include "engine/Random.h"
#include "fx/TweenMovementHelper.h"

using namespace engine;

namespace {

class GorgBossTest : public tw::test::BossTest {
protected:
    GorgBossScript* Fight() {
        Random::InitState(11);
        auto* gorg = ComponentCast<GorgBossScript>(Summon(BossType::GORG));
        EXPECT_NE(gorg, nullptr);
        // The test drops by hand: the beat stays still unless a test starts it.
        if (gorg) TimerController::Stop(GorgBossScript::gorgTimer);
        return gorg;
    }
    // The live creeps, oldest first.
    static std::vector<GorgBossCreepScript*> Creeps(GorgBossScript* gorg) {
        std::vector<GorgBossCreepScript*> out;
        Transform* root = gorg->CreepRoot.get();
        for (int i = 0; root && i < root->childCount(); ++i) {
            auto* creep = root->GetChild(i)->GetComponent<GorgBossCreepScript>();
            if (creep && !creep->IsBeingDestroyed()) out.push_back(creep);
        }
        return out;
    }
    static void Tap(GorgBossCreepScript* creep) { creep->MouseDownHelper->CallbackHit.Invoke(); }
    static int Taps(GorgBossCreepScript* creep) { return creep->GetComponent<HealthHelper>()->CurrentHealthHits; }
};

TEST_F(GorgBossTest, TheHardPointsOpenAtExactlyThreeQuartersOfGorgsHealth) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    // With no normal point left, only a drop that may use the hard points finds a point at all.
    gorg->CreepSpawnPoints.clear();
    gorg->BuildAllCreepSpawnPoints();
    gorg->TotalBossHealth = 100;
    const struct {
        int32_t health;
        bool hard;
    } cases[] = {{100, false}, {76, false}, {75, true}, {10, true}};
    for (const auto& c : cases) {
        gorg->lastCreepSpawnPos = nullptr;
        gorg->CurrentBossHealth = c.health;
        gorg->GameplayTick();
        EXPECT_EQ(bool(gorg->lastCreepSpawnPos), c.hard) << c.health << " of 100";
    }
}

TEST_F(GorgBossTest, AMainLoopDropNeverRepeatsItsPointUnlessThereIsNoOther) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    ASSERT_GE(gorg->CreepSpawnPoints.size(), 2u);
    Transform* last = nullptr;
    std::set<Transform*> used;
    for (int i = 0; i < 40; ++i) {
        gorg->GameplayTick();
        Transform* p = gorg->lastCreepSpawnPos.get();
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, last) << "drop " << i;
        used.insert(p);
        last = p;
    }
    EXPECT_EQ(used.size(), gorg->CreepSpawnPoints.size()) << "full health keeps to the normal points, all of them";

    // One normal point: the redraws give up and the point is used again.
    gorg->CreepSpawnPoints.resize(1);
    gorg->BuildAllCreepSpawnPoints();
    gorg->lastCreepSpawnPos = gorg->CreepSpawnPoints[0];
    gorg->GameplayTick();
    EXPECT_EQ(gorg->lastCreepSpawnPos.get(), gorg->CreepSpawnPoints[0].get());
}

TEST_F(GorgBossTest, ADropComesASecondAfterTheMoveAndNotAtAllOnceTheFightIsDone) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    gorg->GameplayTick();
    Transform* point = gorg->lastCreepSpawnPos.get();
    ASSERT_NE(point, nullptr);
    RunFor(0.9);
    EXPECT_TRUE(Creeps(gorg).empty());
    const Vector3 over = GorgBossScript::GetGorgOffsetPositionFromCreepSpawn(*point);
    RunFor(0.2);
    ASSERT_EQ(Creeps(gorg).size(), 1u);
    GorgBossCreepScript* creep = Creeps(gorg)[0];
    EXPECT_TRUE(creep->creepStarted);
    EXPECT_NE(creep->walkTarget.get(), nullptr);
    EXPECT_LT((gorg->gorgMovementHelper->transform()->position() - over).Magnitude(), 0.01f) << "Gorg hovers over the point";

    // A drop on its way when the fight ends is dropped.
    gorg->GameplayTick();
    gorg->MoveToComplete(false);
    RunFor(1.2);
    EXPECT_EQ(Creeps(gorg).size(), 1u);
    gorg->GameplayTick();
    RunFor(1.2);
    EXPECT_EQ(Creeps(gorg).size(), 1u) << "no tick drops once complete";
}

TEST_F(GorgBossTest, ABlastHurtsGorgOncePerColliderInReachAndSetsOffAtMostThreeNeighbours) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    Transform* point = gorg->CreepSpawnPoints[0].get();
    for (int i = 0; i < 5; ++i) gorg->SpawnCreepAtPosition(point);
    Frames(1);
    std::vector<GorgBossCreepScript*> creeps = Creeps(gorg);
    ASSERT_EQ(creeps.size(), 5u);
    const int32_t health = gorg->CurrentBossHealth;

    Tap(creeps[0]);
    EXPECT_EQ(gorg->CurrentBossHealth, health) << "one tap hurts the creep only";
    Tap(creeps[0]);
    EXPECT_EQ(gorg->CurrentBossHealth, health - 2) << "Gorg's body and arms are both in reach";
    int setOff = 0;
    for (size_t i = 1; i < creeps.size(); ++i) setOff += Taps(creeps[i]);
    EXPECT_EQ(setOff, 3);
    EXPECT_EQ(creeps[0]->creepNeighborHits, 3);
    Frames(1);
    EXPECT_EQ(Creeps(gorg).size(), 4u) << "the blown creep is gone, the neighbours are hurt, not dead";

    // A hurt neighbour dies of one more tap and blows up; the chain reaches every hurt creep, and
    // each blows up once, even when the chain taps one that is already blowing up.
    creeps = Creeps(gorg);
    const int32_t before = gorg->CurrentBossHealth;
    Tap(creeps[0]);
    Frames(1);
    EXPECT_TRUE(Creeps(gorg).empty());
    EXPECT_EQ(gorg->CurrentBossHealth, before - 2 * 4);
}

TEST_F(GorgBossTest, ABlastOutOfReachOfGorgHurtsNothing) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    GameObject* creep = gorg->SpawnCreepAtPosition(gorg->CreepSpawnPoints[0].get());
    ASSERT_NE(creep, nullptr);
    creep->transform()->set_position({40, 0, -1});
    const int32_t health = gorg->CurrentBossHealth;
    creep->GetComponent<GorgBossCreepScript>()->KilledByClicks();
    EXPECT_EQ(gorg->CurrentBossHealth, health);
}

TEST_F(GorgBossTest, ACreepAtTheKillWallCostsSixSecondsAndOthersWalkOn) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    gorg->PauseTimer();
    const float clock = gorg->CurrentBossTimer;
    int hurt = 0;
    gorg->onPlayerHurt.AddPersistentListener(gorg, "count", [&hurt] { ++hurt; });
    GameObject* other = gorg->SpawnCreepAtPosition(gorg->CreepSpawnPoints[1].get());
    ASSERT_NE(other, nullptr);
    gorg->SpawnCreepAtPosition(gorg->CreepSpawnPoints[0].get())->GetComponent<GorgBossCreepScript>()->OnTriggerEnter(other);
    Frames(1);
    ASSERT_EQ(Creeps(gorg).size(), 2u) << "a creep that meets a creep walks on";
    const Vector3 start = Creeps(gorg)[0]->transform()->position();
    RunFor(1);
    EXPECT_LT(Creeps(gorg)[0]->transform()->position().y, start.y - 0.2f) << "toward the player";

    RunFor(6);  // far enough for the slowest creep
    EXPECT_TRUE(Creeps(gorg).empty());
    EXPECT_FLOAT_EQ(gorg->CurrentBossTimer, clock - 12.0f) << "two creeps reached the wall";
    EXPECT_EQ(hurt, 2);

    // Only creeps count, and nothing counts once the fight is done.
    gorg->CreepWallCollidedWithTag("Untagged");
    gorg->MoveToComplete(true);
    gorg->CreepWallCollidedWithTag("Mob");
    EXPECT_FLOAT_EQ(gorg->CurrentBossTimer, clock - 12.0f);
}

TEST_F(GorgBossTest, BelowTwoThirdsTheFastPhaseDropsTwoOrThreeCreepsABeat) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    EXPECT_EQ(gorg->GorgState, GorgBossScript::GorgGameplay::MainLoop);
    gorg->gorgHealthHelper->HitBossThruInvuln(gorg->TotalBossHealth / 2);
    EXPECT_EQ(gorg->GorgState, GorgBossScript::GorgGameplay::FastPhase);
    std::set<size_t> counts;
    for (int beat = 0; beat < 6; ++beat) {
        for (GorgBossCreepScript* creep : Creeps(gorg)) Object::Destroy(creep->gameObject());
        Frames(1);
        gorg->GameplayTick();
        RunFor(1.4);  // the last drop lands after 1.25 s, long before a creep can reach the wall
        counts.insert(Creeps(gorg).size());
    }
    for (size_t n : counts) EXPECT_TRUE(n == 2 || n == 3) << n;
}

TEST_F(GorgBossTest, TheBeatAndTheDropsNeverReachAGorgThatIsGone) {
    GorgBossScript* gorg = Fight();
    ASSERT_NE(gorg, nullptr);
    gorg->StartMainGameplayLoop();
    gorg->GameplayTick();
    Object::Destroy(gorg->gameObject());
    Frames(1);
    TimerController::StartTimer(GorgBossScript::gorgTimer);
    RunFor(6);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<GorgBossCreepScript>().empty()) << "no drop came";
}

} // namespace
