// RipTide's rally: the returns a rally needs and the arrivals that open RipTide to clicks, the caps
// of returns and speed, and the beat that never reaches a boss that is gone.
#include <gtest/gtest.h>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossTest.h"
#include "bosses/RipTideBossScript.h"
#include "core/TimerController.h"
#include "fx/MoveTowardsHelpers.h"

using namespace engine;

namespace {

// Plays the rally by hand: a projectile is thrown, sent back with ReflectBackToRipTide and told of
// its arrivals through OnTriggerEnter, with no flight to wait for. Its move target tells whose
// turn it is, the player or RipTide. A rally that needs N returns has N + 1 arrivals on RipTide,
// the last of which explodes the projectile, completes the rally and raises the need for the next
// one. The throw stops the beat, a named timer, and an arrival on the player starts it again.
class RipTideTest : public tw::test::BossTest {
protected:
    RipTideBossScript* Fight() {
        auto* boss = ComponentCast<RipTideBossScript>(Summon(BossType::Riptide));
        EXPECT_NE(boss, nullptr);
        return boss;
    }
    // A projectile in flight, thrown the way the beat throws it.
    RipTideProjectileScript* Throw(RipTideBossScript* boss) {
        // Spawning comes before release, as on the beat. The result is a raw pointer, good while
        // the projectile lives.
        boss->SpawnProjectile();
        boss->ActivateProjectile();
        RipTideProjectileScript* p = boss->RipTideProjectileScriptInstance.get();
        EXPECT_NE(p, nullptr);
        return p;
    }
    static GameObject* Target(RipTideProjectileScript* p) { return p->MoveTowardsHelperInstance->TransformToMoveTowards->gameObject(); }
};

TEST_F(RipTideTest, ARallyOfTwoReturnsHitsRipTideThreeTimesAndThenExplodes) {
    RipTideBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    Hit(boss);
    EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth) << "closed until the projectile hits it";
    boss->StartingBounces = 2;
    // Set high so that the cap stays clear of the rise from 2 to 3 checked below.
    boss->MaxBounceCount = 9;
    const int32_t before = boss->BossVulnerableInstance->CurrentHits;
    int completed = 0;
    boss->OnBossReflectComplete.AddPersistentListener(boss, "count", [&completed] { ++completed; });
    RipTideProjectileScript* p = Throw(boss);
    Handle<RipTideProjectileScript> h(p);
    GameObject* player = boss->CameraTransform->gameObject();
    // Arrivals 0 and 1 send the projectile back to the player, and arrival 2 explodes it. The
    // handle is checked at the top of a round because `p` could not be used if it had gone too
    // early.
    for (int arrival = 0; arrival < 3; ++arrival) {
        SCOPED_TRACE(arrival);
        ASSERT_TRUE(h);
        EXPECT_EQ(Target(p), player);
        p->ReflectBackToRipTide();
        // Read after the return, since before it the target is still the player.
        GameObject* ripTide = Target(p);
        p->OnTriggerEnter(player);  // on its way to RipTide it passes the player
        EXPECT_TRUE(h);
        p->OnTriggerEnter(ripTide);
    }
    EXPECT_EQ(boss->BossVulnerableInstance->CurrentHits - before, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(boss->StartingBounces, 3) << "the next rally needs one more";
    Hit(boss);
    EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth - 1) << "three arrivals open it to clicks";
    Frames(1);
    EXPECT_FALSE(h) << "exploded on RipTide";
}

TEST_F(RipTideTest, ReturnsAndSpeedStayWithinTheirCaps) {
    RipTideBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    boss->StartingBounces = 3;
    boss->BounceCountIncreasePerSuccess = 5;
    boss->MaxBounceCount = 4;
    boss->SpeedIncreasePerBounce = 2;
    boss->MaxSpeed = 5;
    RipTideProjectileScript* p = Throw(boss);
    // Three returns needed makes four arrivals. The need would then rise to 3 + 5 = 8 but is held
    // at 4, and the speed, growing by 2 a time, is held at 5.
    for (int i = 0; i < 4; ++i) {
        p->ReflectBackToRipTide();
        EXPECT_LE(p->MoveTowardsHelperInstance->speed, 5.0f);
        p->OnTriggerEnter(Target(p));
    }
    // `p` exploded on the fourth arrival but can still be read, because no frame has run since.
    EXPECT_FLOAT_EQ(p->MoveTowardsHelperInstance->speed, 5.0f);
    EXPECT_EQ(boss->StartingBounces, 4);
}

TEST_F(RipTideTest, AProjectileThatReachesThePlayerCostsFiveSecondsAndTheBeatResumes) {
    RipTideBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    RipTideProjectileScript* p = Throw(boss);
    EXPECT_FALSE(TimerController::IsRunning(RipTideBossScript::kTimerName)) << "the throw stops the beat";
    int ticks = 0;
    // Added after the throw, so the one tick counted is that of the resumed beat.
    boss->OnTickEvent.AddListener(Action::Keyed(this, 1, std::function<void()>([&ticks] { ++ticks; })));
    boss->CurrentBossTimer = 3;
    p->OnTriggerEnter(boss->CameraTransform->gameObject());
    // 3 - 5 = -2: the penalty does not stop at zero, and with no frame in between the value is
    // exact.
    EXPECT_FLOAT_EQ(boss->CurrentBossTimer, -2.0f);
    EXPECT_EQ(ticks, 1) << "the beat resumes with a tick at once";
}

TEST_F(RipTideTest, TheBeatNeverReachesABossThatIsGone) {
    RipTideBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    int ticks = 0;
    boss->OnTickEvent.AddListener(Action::Keyed(this, 1, std::function<void()>([&ticks] { ++ticks; })));
    boss->StartMainGamePlayLoop();
    Object::Destroy(boss->gameObject());
    Frames(1);
    // Ticks from the boss's lifetime are dropped. The timer is then started by name, and 12
    // seconds leave time for a listener that had stayed behind to show itself.
    ticks = 0;
    TimerController::StartTimer(RipTideBossScript::kTimerName);
    RunFor(12);
    EXPECT_EQ(ticks, 0);
}

} // namespace
