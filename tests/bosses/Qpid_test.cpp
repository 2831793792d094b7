// The Qpid fight: a clicked projectile counts a hit when it arrives and one left alone costs the
// clock; two hits open Qpid and start the colour game, whose forced right colours, matching kills
// and end are checked on the match-maker; the Heart Qpid is the same fight; nothing reaches a
// Qpid that is gone.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bosses/BossData.h"
#include "bosses/BossHealthHelper.h"
#include "bosses/BossTest.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "bosses/ProjectileScript.h"
#include "bosses/QpidBossScript.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "core/TimerController.h"
#include "engine/Renderer.h"
#include "fx/MaterialColorHelper.h"
#include "fx/MoveTowardsHelpers.h"

using namespace engine;

namespace {

// Plays the fight by calling its entry points directly: a test throws a projectile, clicks it,
// reports its arrival or a mob's defeat, then reads health, clock, hit count and live mobs. The
// usual path starts with Fight(), which summons the boss and fills `match` for the calls on the
// colour game that follow. Projectile arrivals open the boss and start that game; matching kills
// take health while it runs. The rolled kind, the mob lists and the named timer are reached
// statically, not through the boss, so the last test can still poke them after the boss is
// destroyed.
constexpr MobType kRed = MobType::CreepQPIDMatch1, kBlue = MobType::CreepQPIDMatch2;

class QpidTest : public tw::test::BossTest {
protected:
    // The check here does not stop the test, so null can come back; callers assert on the result
    // before using it. `match` is set nowhere else and stays null until this has run.
    QpidBossScript* Fight() {
        auto* boss = ComponentCast<QpidBossScript>(Summon(BossType::QPID));
        EXPECT_NE(boss, nullptr);
        if (boss) match = boss->GetComponent<QpidMatchMakerHelper>();
        return boss;
    }
    // Spawns and releases a projectile at once instead of waiting for the beat. The pointer is raw
    // and goes stale when the projectile is destroyed, so a test that looks again after the
    // arrival must hold a Handle.
    ProjectileScript* Throw(QpidBossScript* boss) {
        boss->SpawnProjectile(true);
        boss->ActivateProjectile();
        ProjectileScript* p = boss->QPidProjScriptInstance.get();
        EXPECT_NE(p, nullptr);
        return p;
    }
    static void Click(ProjectileScript* p) { p->GetComponent<OnMouseDownHelper>()->CallbackHit.Invoke(); }
    static std::shared_ptr<MobData> Kind(MobType t) { return MobControllerNew::GetMobData(t); }
    // An entry whose object is gone tests false and adds nothing, so this is the number of mobs
    // alive now, not the length of the list.
    static size_t Live(MobType t) {
        size_t n = 0;
        for (const auto& h : Kind(t)->GameObjectMobs) n += h ? 1 : 0;
        return n;
    }
    int32_t Health(QpidBossScript* boss) const { return boss->CurrentBossHealth; }

    QpidMatchMakerHelper* match = nullptr;
};

TEST_F(QpidTest, AClickedProjectileCountsAHitOnArrivalAndOneLeftAloneCostsFiveSeconds) {
    QpidBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    Hit(boss);
    EXPECT_EQ(Health(boss), boss->TotalBossHealth) << "closed until its projectiles come back";
    GameObject* player = boss->CameraTransform->gameObject();

    ProjectileScript* p = Throw(boss);
    Handle<ProjectileScript> h(p);
    EXPECT_EQ(p->transform()->parent(), nullptr) << "thrown free of the boss";
    const Vector3 toPlayer = (player->transform()->position() - boss->PositionToSpawnProjectile->position()).Normalized();
    const Vector3 up = p->transform()->rotation().Rotate({0, 1, 0});
    EXPECT_NEAR(Vector3::Dot(up, toPlayer), 1.0f, 1e-4f) << "it points at the player";
    Click(p);
    p->OnTriggerEnter(boss->gameObject());  // not its target: it flies on
    EXPECT_EQ(boss->BossVulnerableInstance->CurrentHits, 0);
    // No frame runs between this reading and the arrival, so the clock can be compared exactly: a
    // clicked projectile must not take even part of the penalty.
    const float clock = boss->CurrentBossTimer;
    p->OnTriggerEnter(player);
    EXPECT_EQ(boss->BossVulnerableInstance->CurrentHits, 1);
    EXPECT_FLOAT_EQ(boss->CurrentBossTimer, clock);
    // The arrived projectile is looked for after a frame has run, and through the handle, because
    // `p` can no longer be used by then.
    Frames(1);
    EXPECT_FALSE(h);

    // Left alone, the next one flies to the player by itself and costs the clock.
    Throw(boss);
    Handle<GameObject> second = boss->QPIDProjInstance;
    const float before = boss->CurrentBossTimer;
    RunFor(4);
    EXPECT_FALSE(second) << "it reached the player";
    // Four seconds of running time plus the penalty of five: from 60 the clock comes to about 51,
    // below the limit of 51.5. Without the penalty it would stand near 56 and fail. The half
    // second is slack for frame steps.
    EXPECT_LT(boss->CurrentBossTimer, before - 5 - 3.5f);
    EXPECT_EQ(boss->BossVulnerableInstance->CurrentHits, 1);
}

TEST_F(QpidTest, TwoHitsOpenQpidForTheColourGameWhoseEndClosesItAndGivesItsTintBack) {
    QpidBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(match, nullptr);
    auto* tint = boss->GetComponent<MaterialColorHelper>();
    Renderer* shape = tint->MeshRendererInstance.get();
    const Color before = shape->color;
    int done = 0;
    match->OnGameDone.AddPersistentListener(match, "count", [&done] { ++done; });
    // Two clicked arrivals are what it takes to open Qpid. The frame after each lets the old
    // projectile go before the next is thrown.
    for (int i = 0; i < 2; ++i) {
        ProjectileScript* p = Throw(boss);
        Click(p);
        p->OnTriggerEnter(boss->CameraTransform->gameObject());
        Frames(1);
    }
    ASSERT_TRUE(match->m_mobsSpawning);
    EXPECT_EQ(shape->color, Kind(QpidMatchMakerHelper::CurrentRolledMob)->DefaultColor) << "tinted the rolled kind's colour";
    // Read after both arrivals, so the single point lost below can come from the click alone.
    const int32_t health = Health(boss);
    Hit(boss);
    EXPECT_EQ(Health(boss), health - 1) << "open to clicks while the game runs";
    TimerController::Stop(QpidBossScript::kTimerName);  // no new projectile while the game's end is awaited

    RunFor(match->GameMaxLength + 0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(match->m_mobsSpawning);
    EXPECT_EQ(shape->color, before);
    EXPECT_EQ(Live(kRed) + Live(kBlue) + Live(MobType::CreepQPIDMatch3), 0u) << "the game's mobs go with it";
    Hit(boss);
    EXPECT_EQ(Health(boss), health - 1) << "closed again";
    // The count starts again from zero, so the next opening needs two new arrivals.
    EXPECT_EQ(boss->BossVulnerableInstance->CurrentHits, 0);
}

TEST_F(QpidTest, AfterTwoWrongColoursTheThirdSummonIsTheRightOne) {
    ASSERT_NE(Fight(), nullptr);
    // With one kind in the list the roll can have no other result, so the test does not depend on
    // the random seed.
    match->mobsToSpawn = {Kind(kRed)};
    match->MaxWrongColorMobSpawn = 3;
    match->StartMiniGame();  // red rolled, one red summoned
    ASSERT_EQ(QpidMatchMakerHelper::CurrentRolledMob, kRed);
    match->m_mobsSpawning = false;  // summons by hand only
    match->mobsToSpawn = {Kind(kBlue)};  // every draw is wrong from now on
    std::vector<size_t> reds;
    // One red is alive from the start. Summons 1 and 2 draw blue, 3 is forced red (2 alive), 4 and
    // 5 draw blue, 6 is forced red (3 alive). That gives 1, 1, 2, 2, 2, 3 and four blues: the
    // count of wrong draws starts over after a forced one.
    for (int i = 0; i < 6; ++i) {
        match->SpawnAMob();
        Frames(2);
        reds.push_back(Live(kRed));
    }
    EXPECT_EQ(reds, (std::vector<size_t>{1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(Live(kBlue), 4u);
}

TEST_F(QpidTest, MatchingKillsHurtThroughTheInvulnerabilityUntilTheGameEnds) {
    QpidBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    match->mobsToSpawn = {Kind(kRed)};
    // The game is started without the two arrivals, so the boss is still invulnerable and the
    // damage below has to get past that.
    match->StartMiniGame();
    ASSERT_TRUE(boss->GetComponent<BossHealthHelper>()->IsInvulnerable);
    const int32_t health = Health(boss);
    MobControllerNew::UpdateMobTrackers(kBlue);
    EXPECT_EQ(Health(boss), health) << "another colour changes nothing";
    for (int kill = 1; kill <= 3; ++kill) {
        // Reports a defeat without a mob having to die. A matching one takes 2 health, so three of
        // them take 6.
        MobControllerNew::UpdateMobTrackers(kRed);
        EXPECT_EQ(Health(boss), health - 2 * kill);
        EXPECT_EQ(QpidMatchMakerHelper::CurrentRolledMob, kRed) << "a single kind rolls itself again";
    }
    match->EndGame(false);
    MobControllerNew::UpdateMobTrackers(kRed);
    EXPECT_EQ(Health(boss), health - 6) << "a kill after the end does no damage";
}

TEST_F(QpidTest, TheHeartQpidFightsTheSameWayWithItsOwnData) {
    // Fight() summons the other type, so it is not used here; `match` stays null and the helper is
    // fetched from this boss.
    auto* heart = ComponentCast<QpidBossScript>(Summon(BossType::QPIDHeart));
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(heart->BossDataObj, nullptr);
    EXPECT_EQ(heart->BossDataObj->BossType, BossType::QPIDHeart);
    auto* helper = heart->GetComponent<QpidMatchMakerHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->mobsToSpawn.size(), 3u);
    EXPECT_TRUE(heart->GetComponent<BossHealthHelper>()->IsInvulnerable);
}

TEST_F(QpidTest, NoBeatKillOrProjectileReachesAQpidThatIsGone) {
    QpidBossScript* boss = Fight();
    ASSERT_NE(boss, nullptr);
    int ticks = 0;
    boss->OnTickEvent.AddListener(Action::Keyed(this, 1, std::function<void()>([&ticks] { ++ticks; })));
    RunFor(QpidBossScript::kBeatSeconds + 1.5);
    EXPECT_EQ(ticks, 1) << "the beat started with the fight";
    EXPECT_NE(boss->QPIDProjInstance.get(), nullptr) << "and threw";
    match->StartMiniGame();
    // Taken before the destruction, since the boss's own reference cannot be read afterwards.
    Handle<GameObject> thrown;
    Throw(boss);
    thrown = boss->QPIDProjInstance;
    Object::Destroy(boss->gameObject());
    Frames(2);
    EXPECT_FALSE(thrown) << "the thrown projectile goes with Qpid";
    // Counting starts afresh, then the timer is started by name with no boss behind it. A listener
    // left on it would tick within the 12 seconds.
    ticks = 0;
    TimerController::StartTimer(QpidBossScript::kTimerName);
    RunFor(12);
    EXPECT_EQ(ticks, 0);
    MobControllerNew::UpdateMobTrackers(QpidMatchMakerHelper::CurrentRolledMob);  // would crash on a helper that is gone
    // The event is static and outlives the boss, so a count of zero shows that the helper's
    // subscription went with it.
    EXPECT_EQ(MobControllerNew::OnMobDefeated.Count(), 0u);
}

} // namespace
