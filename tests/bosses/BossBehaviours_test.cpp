// The templates' event helpers (weighted and chance events, the show trigger, silenced wiring,
// the homing projectile) and the small boss behaviours of Meatloaf and Chronos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossTest.h"
#include "bosses/ChronosBossScript.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/MeatloafBossScript.h"
#include "bosses/ProjectileScript.h"
#include "bosses/RandomEventHelper.h"
#include "core/TimeScaleController.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "fx/MoveTowardsHelpers.h"
#include "pickaxes/PickaxeController.h"

using namespace engine;

namespace {

// Counts what the helpers on a boss template and two of the bosses fire, by hanging counting
// listeners on their events and comparing the totals. The helper tests mostly build bare objects
// by hand, while the Chronos and Meatloaf tests summon the boss through the fixture and cast it to
// its own script. Where a result comes only with time, a test first sets a field such as the
// fight's clock and then lets frames or seconds run. Counters carry over from one step to the next
// inside a test, so later totals depend on the earlier steps.
class BossBehavioursTest : public tw::test::BossTest {};

// Draws are shared out in list order: weights 2 and 3 give draws 0 and 1 to the first entry and
// draws 2 to 4 to the second.
TEST_F(BossBehavioursTest, WeightedEntriesAreTriedInListOrderAndGrowWithLuck) {
    auto* helper = GameObject::Create("Events")->AddComponent<RandomEventHelper>();
    std::vector<int> fired;
    for (int i = 0; i < 2; ++i) {
        auto& e = helper->WeightedEvents.emplace_back();
        e.BaseWeight = i == 0 ? 2 : 3;
        // The index is captured by value because the listener runs after the loop variable has
        // gone.
        e.EventInstance.AddPersistentListener(helper, "mark", [&fired, i] { fired.push_back(i); });
    }
    SetStat(Stat::Luck, 0.0f);
    helper->CalculateWeights();
    EXPECT_EQ(helper->TotalWeight, 5);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        helper->EventForDraw(r)->Invoke();
        EXPECT_EQ(fired.back(), r < 2 ? 0 : 1);
    }
    // A draw equal to the total lies past the last entry. Draws that pick something run from 0 to
    // TotalWeight - 1, and a caller must expect null here.
    EXPECT_EQ(helper->EventForDraw(5), nullptr);

    // Luck adds its share to the base: 1 + 1 x 0.5 = 1.5, kept as the whole number 1.
    helper->WeightedEvents[0].BaseWeight = 1;
    helper->WeightedEvents[0].LuckWeight = 1;
    helper->WeightedEvents[1].BaseWeight = 0;
    SetStat(Stat::Luck, 0.5f);
    helper->CalculateWeights();
    EXPECT_EQ(helper->WeightedEvents[0].CalculatedWeight, 1) << "1.5 cut toward zero";

    // There is no CalculateWeights() call in this step. The first entry's last stored weight was
    // 1, so an empty result also shows that StartWeightedEvent() works the weights out afresh
    // before it draws.
    helper->WeightedEvents[0].BaseWeight = helper->WeightedEvents[0].LuckWeight = 0;
    fired.clear();
    helper->StartWeightedEvent();
    EXPECT_TRUE(fired.empty()) << "all weights 0 fire nothing";
    auto* chance = helper->gameObject()->AddComponent<RandomChanceEventHelper>();
    int rolled = 0;
    chance->EventToFire.AddPersistentListener(chance, "count", [&rolled] { ++rolled; });
    // The chance keeps its default here. Twenty rolls make it likely that a roll which sometimes
    // misses would show up in the count.
    for (int i = 0; i < 20; ++i) chance->RollChanceToFireEvent();
    EXPECT_EQ(rolled, 20) << "a chance of 1 always fires";
}

TEST_F(BossBehavioursTest, TheShowTriggerFiresOnEveryShowOrOnceAtItsStart) {
    for (bool onStart : {false, true}) {
        SCOPED_TRACE(onStart);
        GameObject* go = GameObject::Create("Trigger");
        // The object is hidden before the component is added, so adding it is not itself a show
        // and triggerOnStart is set before the first one.
        go->SetActive(false);
        auto* trigger = go->AddComponent<OnEnableEventTrigger>();
        trigger->triggerOnStart = onStart;
        int fired = 0;
        trigger->ResponseCallback.AddPersistentListener(trigger, "count", [&fired, go](BaseEventData& d) {
            EXPECT_EQ(d.selectedObject, go);
            ++fired;
        });
        for (int shown = 0; shown < 3; ++shown) {
            go->SetActive(true);
            // The frame gives the component time to start while its object is shown.
            Frames(1);
            go->SetActive(false);
        }
        // Three shows give three events. With triggerOnStart they give one, because a component
        // starts once however often it is shown.
        EXPECT_EQ(fired, onStart ? 1 : 3);
    }
}

TEST_F(BossBehavioursTest, ARemovedWiringIsSilentWhileCodesListenersStillRun) {
    SceneEvent<> event;
    int wired = 0, coded = 0;
    GameObject* target = GameObject::Create("Target");
    event.AddPersistentListener(target, "wired", [&wired] { ++wired; });
    struct Listener {
        int* count;
        void On() { ++*count; }
    } listener{&coded};
    event.AddListener(Delegate<void()>(&listener, &Listener::On));
    EditorEventUtility::RemoveAllPersistentListeners(event);
    event.Invoke();
    EXPECT_EQ(wired, 0);
    EXPECT_EQ(coded, 1);
    // The silenced entry keeps its place in the list, so this count cannot tell whether anything
    // will be called.
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
}

TEST_F(BossBehavioursTest, AnUnmarkedProjectileCostsFiveSecondsAndAMarkedOneExplodes) {
    BossScript* boss = Summon(BossType::Sono);
    ASSERT_NE(boss, nullptr);
    int hurt = 0, exploded = 0;
    boss->onPlayerHurt.AddPersistentListener(boss, "count", [&hurt] { ++hurt; });
    GameObject* player = GameObject::Create("Player");
    GameObject* wall = GameObject::Create("Wall");
    // Builds a projectile aimed at the player. It returns a Handle instead of a plain pointer
    // because the projectile goes away after its hit, and a handle to a destroyed object tests
    // false.
    auto make = [&](bool marked) {
        GameObject* go = GameObject::Create("Projectile");
        auto* p = go->AddComponent<ProjectileScript>();
        p->BossInstance = boss;
        auto* homing = go->AddComponent<MoveTowardsTargetHelper>();
        homing->TransformToMoveTowards = player->transform();
        p->MoveTowardsHelperInstance = homing;
        p->thisCollider = go->AddComponent<SphereCollider>();
        p->OnCollisionEnterCallback.AddPersistentListener(p, "count", [&exploded] { ++exploded; });
        if (marked) p->MarkAsHitByPlayer();
        return Handle<ProjectileScript>(p);
    };
    Handle<ProjectileScript> first = make(false);
    // The clock is set below the five-second cost on purpose: 3 - 5 = -2 shows that the result is
    // not held at zero.
    boss->CurrentBossTimer = 3.0f;
    first->OnTriggerEnter(wall);
    EXPECT_TRUE(first) << "it passes through what it does not aim at";
    EXPECT_FLOAT_EQ(boss->CurrentBossTimer, 3.0f);
    first->OnTriggerEnter(player);
    EXPECT_FLOAT_EQ(boss->CurrentBossTimer, -2.0f) << "five seconds, even below zero";
    EXPECT_EQ(hurt, 1);
    Handle<ProjectileScript> second = make(true);
    // The same contact takes the other path once the projectile is marked: its own callback runs,
    // and onPlayerHurt stays at the 1 left by the first projectile.
    second->OnTriggerEnter(player);
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(hurt, 1);
    // The handles are tested a frame later, when the removal has gone through.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(BossBehavioursTest, ChronosSlowsTimeForThreeSecondsAndLeavesItNormalWhenRemoved) {
    auto* chronos = ComponentCast<ChronosBossScript>(Summon(BossType::Chronos));
    ASSERT_NE(chronos, nullptr);
    int slowed = 0;
    chronos->OnSlowDownTime.AddPersistentListener(chronos, "count", [&slowed] { ++slowed; });
    chronos->OnClockSlowdown();
    EXPECT_EQ(slowed, 1);
    // One second in, the scale is down at 0.1; five seconds in, the slow-down is over and the
    // scale is back at 1.
    RunFor(1.0);
    EXPECT_NEAR(Time::timeScale, 0.1f, 1e-4f);
    RunFor(4.0);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);

    // This slow-down is cut short by destroying the boss. The time scale is global, so if the boss
    // did not restore it, the whole game would go on at a tenth of its speed.
    chronos->OnClockSlowdown();
    RunFor(1.0);
    Object::Destroy(chronos->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f) << "removed during the slow-down";
}

TEST_F(BossBehavioursTest, ChronosKnowsFirstTimersAndAnswersOnlyTheTimePickaxes) {
    auto* chronos = ComponentCast<ChronosBossScript>(Summon(BossType::Chronos));
    ASSERT_NE(chronos, nullptr);
    int first = 0, time = 0, anti = 0;
    chronos->OnFirstTimeSeeingBoss.AddPersistentListener(chronos, "first", [&first] { ++first; });
    chronos->OnChronosPickaxeEquipped.AddPersistentListener(chronos, "time", [&time] { ++time; });
    chronos->OnAntiChronosPickaxePower.AddPersistentListener(chronos, "anti", [&anti] { ++anti; });
    // Records of 0 and 1 wins fire the event and 2 does not, so two of the three passes count.
    for (int wins : {0, 1, 2}) {
        RecordsController::SetRecord(Record::BossChronosWins, wins);
        chronos->CheckForFirstTimePlaying();
    }
    EXPECT_EQ(first, 2) << "also on the fight after the first win";
    PickaxeController::ActivePickaxe = Pickaxe::AntiChronos;
    chronos->CheckPickaxeEquipped();
    // The sum covers both counters: holding this pickaxe alone sets off neither its own event nor
    // the time pickaxe's.
    EXPECT_EQ(anti + time, 0) << "the anti-chronos pickaxe without its power";
    PickaxeController::ActivePickaxe = Pickaxe::Time;
    chronos->CheckPickaxeEquipped();
    EXPECT_EQ(time, 1);
}

TEST_F(BossBehavioursTest, MeatloafHalfTimeFiresOnceBelowHalfAndOneHitMeansNeverPacifist) {
    auto* meatloaf = ComponentCast<MeatloafBossScript>(Summon(BossType::Meatloaf));
    ASSERT_NE(meatloaf, nullptr);
    int half = 0, pacifist = 0;
    meatloaf->OnHalfTimerPacifist.AddPersistentListener(meatloaf, "half", [&half] { ++half; });
    meatloaf->OnPacifist.AddPersistentListener(meatloaf, "pacifist", [&pacifist] { ++pacifist; });
    // With the clock paused, the frames below cannot move it, and the half mark can be tested at
    // its exact value.
    meatloaf->PauseTimer();
    meatloaf->CurrentBossTimer = meatloaf->TotalBossTimer / 2;
    meatloaf->CheckForChatHalfHealthPassiveRoute();
    EXPECT_EQ(half, 0) << "exactly half";
    meatloaf->CurrentBossTimer -= 1;
    // The frames and the direct call after them both give the event a chance to fire again, and
    // the count must still be 1.
    Frames(2);
    meatloaf->CheckForChatHalfHealthPassiveRoute();
    EXPECT_EQ(half, 1) << "once";
    Hit(meatloaf);
    meatloaf->ResumeTimer();
    // The time left plus three seconds covers the run down to zero and the boss's departure.
    RunFor(meatloaf->CurrentBossTimer + 3.0f);
    EXPECT_EQ(pacifist, 0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr) << "the ordinary loss";
}

TEST_F(BossBehavioursTest, AnUntouchedMeatloafTakesThePacifistRouteInsteadOfTheLoss) {
    auto* meatloaf = ComponentCast<MeatloafBossScript>(Summon(BossType::Meatloaf));
    ASSERT_NE(meatloaf, nullptr);
    // Both listeners write to one list, so the check pins their order too: the pacifist event
    // comes before the loss listeners added by code.
    std::vector<std::string> seen;
    meatloaf->OnPacifist.AddPersistentListener(meatloaf, "pacifist", [&seen] { seen.push_back("pacifist"); });
    struct Listener {
        std::vector<std::string>* seen;
        void On() { seen->push_back("coded loss"); }
    } listener{&seen};
    meatloaf->onBossFailure.AddListener(Delegate<void()>(&listener, &Listener::On));
    meatloaf->CurrentBossTimer = 0.2f;
    RunFor(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"pacifist", "coded loss"}));
    EXPECT_TRUE(meatloaf->hasTriggeredPacifistRoute);
    // The route turns off the template's wired reactions to a loss but keeps their entries, so
    // each is asked for its state. Listeners added by code still hear the loss.
    for (int i = 0; i < meatloaf->onBossFailure.GetPersistentEventCount(); ++i)
        EXPECT_EQ(meatloaf->onBossFailure.GetPersistentListenerState(i), CallState::Off);
    RunFor(3.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr) << "it wanders off";
}

} // namespace
