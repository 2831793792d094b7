// The bosses with games of their own: Sono's needle and its streak, BoleMole's moles and their
// locations, FrankPie's pies and wave countdown; and that no timer reaches one of them once it is
// gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bosses/BoleMoleBossScript.h"
#include "bosses/BossTest.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/FrankPieBossScript.h"
#include "bosses/SonoBossScript.h"
#include "core/TimerController.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "fx/OverTimeMovers.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"

using namespace engine;

namespace {

// Drives each boss through its own methods and events instead of real play: a test summons the
// boss, calls taps, batches or countdown ticks by hand, then reads back health, lists and event
// counts. The two fixtures derived from this one stop their boss's timer in SetUp, so that no tick
// arrives between two checks. Timers sit in the static TimerController::timers under a name and
// can outlast a boss, which is why the last test of each starts the timer again after the boss has
// gone.
class BossGamesTest : public tw::test::BossTest {
protected:
    template <class T>
    T* SummonAs(BossType type) {
        BossScript* boss = Summon(type);
        // A null boss is recorded as a failure without stopping the test, since a fatal assertion
        // cannot be used in a function that returns a value. Callers therefore assert on the
        // result before using it.
        EXPECT_NE(boss, nullptr);
        return boss ? ComponentCast<T>(boss) : nullptr;
    }
    static int TimerCallbacks(const char* name) {
        // Looked up with find, because operator[] would add an entry for a name that has none.
        // Actions that are no longer live are skipped, so the result can be lower than the size of
        // the list.
        auto it = TimerController::timers.find(name);
        if (it == TimerController::timers.end()) return 0;
        int live = 0;
        for (const auto& a : it->second.ListOfActions) live += a.IsLive() ? 1 : 0;
        return live;
    }
};

// ---- Sono ----

// Lays the holder under the needle's point, or opposite it.
void AimHolder(SonoBossScript* sono, bool onTarget) {
    // The angle is a snapshot of a turning needle, so the holder has to be aimed anew right before
    // each tap.
    const Vector3 needle = sono->NeedleRotateOverTime->transform()->rotation().EulerAngles();
    sono->SonoRecordHolder->set_rotation(Quaternion::Euler(0, 0, needle.z + (onTarget ? 0.0f : 180.0f)));
}

TEST_F(BossGamesTest, SonoHitsGrowWithTheStreakAndAMissStartsItAgain) {
    auto* sono = SummonAs<SonoBossScript>(BossType::Sono);
    ASSERT_NE(sono, nullptr);
    EXPECT_GT(sono->NeedleSpin(), 0) << "the needle starts with the fight";
    int firstFails = 0, fails = 0;
    sono->OnFirstFail.AddPersistentListener(sono, "count", [&firstFails] { ++firstFails; });
    sono->OnRecordFail.AddPersistentListener(sono, "count", [&fails] { ++fails; });
    struct Tap {
        bool onTarget;
        int damage;
    };
    // A streak deals 3, 4, 5, one more for each hit in a row. A miss deals 0 and puts the next hit
    // back to 3; the second miss shows that a streak of one is reset too.
    const Tap taps[] = {{true, 3}, {true, 4}, {true, 5}, {false, 0}, {true, 3}, {false, 0}, {true, 3}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.damage);
        AimHolder(sono, t.onTarget);
        const int before = sono->CurrentBossHealth;
        Hit(sono);  // a tap on the box is judged by the needle
        EXPECT_EQ(before - sono->CurrentBossHealth, t.damage);
    }
    // The table holds two misses: the first-fail event is raised for one of them only, the
    // record-fail event for both.
    EXPECT_EQ(firstFails, 1);
    EXPECT_EQ(fails, 2);
    EXPECT_TRUE(sono->hasFailed);
}

TEST_F(BossGamesTest, SonoRestartsTheOtherWayAndPlacesTheHolderBehindTheSpin) {
    auto* sono = SummonAs<SonoBossScript>(BossType::Sono);
    ASSERT_NE(sono, nullptr);
    struct Case {
        float lastSpin;
        float expected;
    };
    // Only the sign of the last spin matters: zero or negative restarts at +150, positive at -150.
    // The earlier speed of 20 is not carried over.
    for (const Case& c : {Case{0, 150}, Case{-20, 150}, Case{20, -150}}) {
        SCOPED_TRACE(c.lastSpin);
        sono->lastSpin = c.lastSpin;
        sono->ResetNeedleSpin();
        EXPECT_FLOAT_EQ(sono->NeedleSpin(), c.expected);
    }
    // The last case left the spin at -150, so one increment flips the sign and adds 15 to the
    // size, giving +165.
    sono->IncrementNeedleSpin();
    EXPECT_FLOAT_EQ(sono->NeedleSpin(), 165) << "reversed and faster";
    // Stopping stores the spin in lastSpin before zeroing it. ResetNeedleSpin reads that value to
    // choose its direction, so the order matters.
    sono->StopNeedleSpin();
    EXPECT_FLOAT_EQ(sono->lastSpin, 165);
    EXPECT_FLOAT_EQ(sono->NeedleSpin(), 0);

    // The side the holder lands on, as the signed turn from the needle.
    auto sideOf = [sono](float spin) {
        sono->NeedleRotateOverTime->rotatePerSecond = {0, 0, spin};
        sono->NeedleRotateOverTime->transform()->localRotation = Quaternion::Euler(0, 0, 10);
        sono->MoveTargetToNewPosition();
        // The needle was put at 10 degrees, so the difference is the turn from it, folded into
        // -180 to 180. A holder at 300 gives 290, which becomes -70.
        float d = sono->SonoRecordHolder->rotation().EulerAngles().z - 10;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        return d;
    };
    // Each direction is tried five times against a range, with 0.01 for rounding. A positive spin
    // puts the holder 60 to 150 degrees on the negative side; a negative spin puts it at least 60
    // on the positive side, and a needle at rest counts as negative.
    for (int i = 0; i < 5; ++i) {
        const float behind = sideOf(100), ahead = sideOf(-100), still = sideOf(0);
        EXPECT_LE(behind, -60 + 0.01f);
        EXPECT_GE(behind, -150 - 0.01f);
        EXPECT_GE(ahead, 60 - 0.01f);
        EXPECT_GE(still, 60 - 0.01f);
    }
}

// ---- BoleMole ----

class BoleMoleTest : public BossGamesTest {
protected:
    void SetUp() override {
        BossGamesTest::SetUp();
        mole = SummonAs<BoleMoleBossScript>(BossType::BoleMole);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use mole
        // without checking it.
        ASSERT_NE(mole, nullptr);
        TimerController::Stop(mole->BoleTimerName);  // batches come only when a test asks
    }
    std::vector<MoleChildScript*> LiveMoles() const {
        std::vector<MoleChildScript*> out;
        // A handle can be empty once its mole is destroyed, so the result counts live moles, not
        // list entries. Fetch it again after running frames, as the raw pointers do not follow a
        // mole that has left.
        for (auto& m : mole->ActiveChildMoles)
            if (GameObject* go = m.get()) out.push_back(go->GetComponent<MoleChildScript>());
        return out;
    }
    BoleMoleBossScript* mole = nullptr;
};

TEST_F(BoleMoleTest, TheFieldHasNineMoundsAndOnlyTheFirstMoleOfABatchCanBeSpecial) {
    EXPECT_EQ(mole->CurrentMounds.size(), 9u);
    EXPECT_EQ(mole->AvailableSpawnLocations.size(), 9u);
    mole->MaxSpawnInstances = 4;  // a multiple batch is 2 or 3
    bool sawThree = false;
    // Seeds are tried until a batch of three turns up, so both sizes need not come from one
    // particular seed. Every batch on the way is still held to 2 or 3.
    for (uint32_t seed = 1; seed < 40 && !sawThree; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const size_t before = mole->ActiveChildMoles.size();
        mole->SummonBatch(0.0f, 0.0f);  // both rolls met
        std::vector<MoleChildScript*> batch;
        // New moles are appended to the list, so those of this batch start at the size it had
        // before the call.
        for (size_t i = before; i < mole->ActiveChildMoles.size(); ++i)
            batch.push_back(mole->ActiveChildMoles[i]->GetComponent<MoleChildScript>());
        ASSERT_GE(batch.size(), 2u);
        ASSERT_LE(batch.size(), 3u);
        sawThree = batch.size() == 3;
        for (size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(batch[i]->IsPriorityChild, i == 0);
        // Gives the locations back at once, with no frame run, so the next seed starts with all
        // nine free.
        for (MoleChildScript* m : batch) m->OnSuccess();  // gone without damage
        EXPECT_EQ(mole->AvailableSpawnLocations.size(), 9u);
    }
    EXPECT_TRUE(sawThree);
    EXPECT_EQ(mole->CurrentBossHealth, mole->TotalBossHealth) << "a direct OnSuccess deals no damage";
}

TEST_F(BoleMoleTest, ATappedMoleHurtsOnceAndCannotFailAndAFullFieldRaisesNothing) {
    // The first threshold decides on a multiple batch, the second on a special mole: 0 is met, 1
    // is not.
    mole->SummonBatch(1.0f, 0.0f);  // one special mole
    ASSERT_EQ(LiveMoles().size(), 1u);
    MoleChildScript* special = LiveMoles()[0];
    int failed = 0;
    special->OnFailEvent.AddPersistentListener(special, "count", [&failed](bool) { ++failed; });
    // The damage falls at the tap, while the mole keeps its location for the 0.25 seconds. The
    // second tap and the fail below come within that time and must change nothing.
    special->OnSuccessDelay(0.25f);
    EXPECT_EQ(mole->CurrentBossHealth, mole->TotalBossHealth - mole->DamageFromSpecial) << "at once";
    special->OnSuccessDelay(0.25f);
    special->OnFail();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(mole->CurrentBossHealth, mole->TotalBossHealth - mole->DamageFromSpecial);
    EXPECT_EQ(mole->AvailableSpawnLocations.size(), 8u) << "held until the delay is over";
    RunFor(0.3);
    EXPECT_TRUE(LiveMoles().empty());
    EXPECT_EQ(mole->AvailableSpawnLocations.size(), 9u);

    // Twelve single batches for nine locations: the last three find no free place and must raise
    // nothing.
    for (int i = 0; i < 12; ++i) mole->SummonBatch(1.0f, 1.0f);
    EXPECT_EQ(LiveMoles().size(), 9u) << "one mole per location";
    EXPECT_TRUE(mole->AvailableSpawnLocations.empty());
    LiveMoles()[0]->OnFail();
    EXPECT_EQ(mole->CurrentBossHealth, mole->TotalBossHealth - mole->DamageFromSpecial) << "a missed mole does no harm";
    EXPECT_EQ(mole->AvailableSpawnLocations.size(), 1u);
    RunFor(2.0);
    EXPECT_TRUE(LiveMoles().empty()) << "untapped moles leave by themselves";
}

TEST_F(BoleMoleTest, TheTimerRaisesBatchesAndReachesNoBossThatIsGone) {
    TimerController::StartTimer(mole->BoleTimerName);
    RunFor(2.0);
    EXPECT_FALSE(mole->ActiveChildMoles.empty()) << "the ticks raise moles";
    EXPECT_EQ(TimerCallbacks("BoleMoleTimer"), 1);
    // The guard ends the loop after 200 rounds of half a second, so a boss that never loses health
    // fails the checks below instead of hanging the test.
    for (int guard = 0; mole->CurrentBossHealth > 0 && guard < 200; ++guard) {
        for (MoleChildScript* m : LiveMoles()) m->OnSuccessDelay(0);
        RunFor(0.5);
    }
    RunFor(0.1);
    // From here on the timer is named by its literal, because mole may point to a boss that has
    // been destroyed.
    EXPECT_FALSE(TimerController::IsRunning("BoleMoleTimer")) << "a win stops the field";
    RunFor(3.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_EQ(TimerController::timers["BoleMoleTimer"].ListOfActions.size(), 0u) << "its tick is taken off";
    TimerController::StartTimer("BoleMoleTimer");
    RunFor(1.5);  // nothing of the old fight is called
}

} // namespace

// ---- FrankPie ----

namespace {

class FrankPieTest : public BossGamesTest {
protected:
    void SetUp() override {
        BossGamesTest::SetUp();
        frank = SummonAs<FrankPieBossScript>(BossType::FrankPie);
        ASSERT_NE(frank, nullptr);
        TimerController::Stop(FrankPieBossScript::kTimerName);  // the ticks come only when a test asks
    }
    // The countdown's ticks until the wave is up, and the label's first text.
    std::pair<int, std::string> TicksToWaveUp() {
        int up = 0;
        frank->OnTimerWaveUp.AddListener(Delegate<void()>::Keyed(frank, 1, [&up] { ++up; }));
        // Clears the boss's own reaction to the wave's end. The counting listener was added with
        // AddListener, not as a persistent one, so it stays.
        EditorEventUtility::RemoveAllPersistentListeners(frank->OnTimerWaveUp);  // no new wave
        std::string first;
        for (int tick = 1; tick <= 30; ++tick) {
            frank->timerUpdate();
            if (tick == 1) first = frank->WaveCountdownTimer->text;
            if (up) return {tick, first};
        }
        // Zero ticks means that 30 passed without the event, which matches no expected count.
        return {0, first};
    }
    FrankPieBossScript* frank = nullptr;
};

TEST_F(FrankPieTest, TheFirstFightCountsFromItsOwnLengthAndLaterOnesFromTheBalancePlusOne) {
    int tutorials = 0;
    frank->OnTutorialEnable.AddPersistentListener(frank, "count", [&tutorials] { ++tutorials; });
    frank->StartWaveTimer();
    EXPECT_EQ(tutorials, 1);
    // A count of 10 shows 9 after its first tick and is up on the tenth.
    EXPECT_EQ(TicksToWaveUp(), (std::pair<int, std::string>{10, "9"}));

    RecordsController::SetRecord(Record::BossFrankPieWins, 1);
    // With one win recorded this is no longer the first fight, so the balance's 10 gives 10 + 1 =
    // 11 ticks and a first label of 10.
    GameBalance::gameBalance->frankPieWaveTime = 10;
    frank->StartWaveTimer();
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(TicksToWaveUp(), (std::pair<int, std::string>{11, "10"}));
}

TEST_F(FrankPieTest, PiesHideInDifferentPlacesAndTheThirdFoundShowsTheBoss) {
    for (int wave = 0; wave < 5; ++wave) {
        SCOPED_TRACE(wave);
        frank->HidePies();
        std::set<Transform*> places;
        for (auto& pie : frank->ListOfPieInstances) {
            EXPECT_TRUE(pie->gameObject()->activeSelf());
            // A pie's parent is its hiding place. Two pies in one place would leave the set
            // smaller than the list of pies.
            places.insert(pie->parent());
        }
        EXPECT_EQ(places.size(), frank->ListOfPieInstances.size()) << "one pie per place";
        EXPECT_EQ(frank->ListOfLocationsToPlacePies.size(), 6u) << "refilled for the next wave";
    }
    int shown = 0;
    frank->OnBossShouldShow.AddPersistentListener(frank, "count", [&shown] { ++shown; });
    frank->StartHideWave();
    frank->IncrementPieFound();
    frank->IncrementPieFound();
    EXPECT_EQ(shown, 0);
    frank->IncrementPieFound();
    frank->IncrementPieFound();
    // Nothing latches after the event: each find at or past the third raises it again.
    EXPECT_EQ(shown, 2) << "the third, and a fourth again";
}

TEST_F(FrankPieTest, TappingTheHidingPlacesFindsThePiesAndTheBossComesOutToBeHit) {
    GameObject* shape = frank->transform()->Find("Body")->gameObject();
    auto* body = shape->GetComponent<OnMouseDownHelper>();
    EXPECT_FALSE(shape->GetComponent<BoxCollider>()->enabled()) << "hidden, no tap finds it";
    // The tap helper sits on the hiding place, not on the pie. Invoking its callback finds the pie
    // without casting a ray from the screen.
    for (auto& pie : frank->ListOfPieInstances) pie->parent()->GetComponent<OnMouseDownHelper>()->CallbackHit.Invoke();
    EXPECT_EQ(frank->PiesToFindThisWave, 0);
    EXPECT_FALSE(TimerController::IsRunning(FrankPieBossScript::kTimerName)) << "paused while it shows";
    EXPECT_TRUE(shape->GetComponent<BoxCollider>()->enabled());
    body->CallbackHit.Invoke();
    EXPECT_EQ(frank->CurrentBossHealth, frank->TotalBossHealth - 1);
    // Long enough for the boss to show itself and hide again. The new wave must start the timer by
    // itself.
    RunFor(4.5);
    EXPECT_EQ(frank->PiesToFindThisWave, 3) << "then it hides its pies again";
    EXPECT_FALSE(shape->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(TimerController::IsRunning(FrankPieBossScript::kTimerName));
}

TEST_F(FrankPieTest, TheCountdownReachesNoBossThatIsGone) {
    TimerController::StartTimer(FrankPieBossScript::kTimerName);
    RunFor(1.5);
    EXPECT_EQ(TimerCallbacks(FrankPieBossScript::kTimerName), 1);
    // Removes the boss without a win or a loss, so its teardown alone must take the tick off.
    // Destruction is deferred, hence the frames run before the checks.
    Object::Destroy(frank->gameObject());
    frank = nullptr;
    Frames(2);
    EXPECT_FALSE(TimerController::IsRunning(FrankPieBossScript::kTimerName));
    EXPECT_TRUE(TimerController::timers[FrankPieBossScript::kTimerName].ListOfActions.empty());
    TimerController::StartTimer(FrankPieBossScript::kTimerName);
    RunFor(2.0);  // nothing of the old fight is called
}

} // namespace
