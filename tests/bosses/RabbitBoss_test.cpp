// The Bunny's shell game: the opening tap, sixteen hits on the real bunny in phases of six, a
// wrong pick on a fake and its penalty, the taps the pointer gives, the fakes' head items after
// three wins, and the death that wins the fight.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/BossTest.h"
#include "bosses/RabbitBossScript.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "fx/HologramEffect.h"
#include "progression/RecordsController.h"

using namespace engine;

namespace {

// Plays the shell game with pointer taps: a bunny's world position is projected to the screen and
// tapped there, and the test then reads state, hit counters, colliders and boss health. Waiting
// matters as much as tapping, because a bunny with its collider off takes no tap and a press too
// soon after the last is dropped. Two counters run side by side, hitsTaken for the whole fight and
// phaseHitsTaken for the current phase, which goes back to zero at six. SetUp fixes the random
// seed so that a run can be repeated.
class RabbitTest : public tw::test::BossTest {
protected:
    // Seeding follows the base set-up, so random draws made there cannot shift the sequence the
    // test sees.
    void SetUp() override {
        BossTest::SetUp();
        Random::InitState(11);
    }
    // The bunny's script may sit on a child of the summoned boss, so it is searched for below it.
    // Null means the summon failed or no such script was found.
    RabbitBossScript* SummonBunny() {
        BossScript* boss = Summon(BossType::Bunny);
        return boss ? boss->GetComponentInChildren<RabbitBossScript>() : nullptr;
    }
    static Vector3 OnScreen(Vector3 world) { return CameraView::MainOrDefault().WorldToScreenPoint(world); }
    // A tap on a bunny, a little after the last one so it counts.
    void TapOn(const Transform* t) {
        // The wait outlasts the 0.1 s in which a second press is dropped. It comes before the
        // projection because the bunny may move meanwhile; a point worked out earlier could miss.
        RunFor(0.15);
        const Vector3 p = OnScreen(t->position());
        Tap(p.x, p.y);
    }
    // The opening tap, then the real bunny and its fakes up in their slots.
    RabbitBossScript* ToFirstPhase() {
        RabbitBossScript* bunny = SummonBunny();
        if (!bunny) return nullptr;
        RunFor(0.8);
        TapOn(bunny->transform());
        // The stretches add up to 2.25 s, and 0.1 s is added as a margin. After that the state is
        // Active and the colliders are on again.
        RunFor(1.0 + 0.75 + 0.5 + 0.1);
        return bunny;
    }
    // Counts the items switched on in both groups, so an item of the wrong kind would show up as
    // well. The bunny must have the whole Shape, HeadItems, Hats and Flowers path, since the
    // results of Find are used directly.
    static int WornItems(const Transform* bunny) {
        int worn = 0;
        for (Transform* group : {bunny->Find("Shape")->Find("HeadItems")->Find("Hats"), bunny->Find("Shape")->Find("HeadItems")->Find("Flowers")})
            for (int i = 0; i < group->childCount(); ++i) worn += group->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return worn;
    }
    // An item is recognised by its place, two levels below HeadItems with its group in between.
    // Inactive objects are walked too, but the first active item gives the name; a bare head gives
    // an empty string.
    static std::string WornItem(const Transform* bunny) {
        for (Transform* t : bunny->gameObject()->GetComponentsInChildren<Transform>(true))
            if (t->parent() && t->parent()->parent() && t->parent()->parent()->name() == "HeadItems" && t->gameObject()->activeSelf())
                return t->name();
        return "";
    }
    // With no fakes at all this is true, so it means something only once the number of fakes is
    // known.
    static bool FakesTakeTaps(const RabbitBossScript* b) {
        for (auto& c : b->FakeBunnyColliders)
            if (!c->enabled()) return false;
        return true;
    }
};

using State = RabbitBossScript::BunnyState;

TEST_F(RabbitTest, SixteenHitsInPhasesOfSixKillTheBunnyAndItsDeathWinsTheFight) {
    RabbitBossScript* bunny = SummonBunny();
    ASSERT_NE(bunny, nullptr);
    BossScript* boss = bunny->bossScript.get();
    EXPECT_EQ(bunny->CurrentBunnyState, State::Initial);
    EXPECT_EQ(WornItems(bunny->transform()), 1) << "the real bunny wears one item of a kind";
    // Three items of a kind less the one the bunny wears leaves two, one for each of the two
    // fakes.
    EXPECT_EQ(RabbitBossScript::CosmeticItemsFree.size(), 2u);
    RunFor(0.8);
    TapOn(bunny->transform());
    EXPECT_EQ(bunny->CurrentBunnyState, State::Initial) << "the opening tap drops it";
    EXPECT_FALSE(bunny->BunnyCollider->enabled());
    // The opening tap starts the game but costs no health; the sixteen hits are counted from here.
    EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth);
    RunFor(1.0 + 0.75 + 0.5 + 0.1);
    ASSERT_EQ(bunny->CurrentBunnyState, State::Active);
    ASSERT_EQ(bunny->BunnySpawnedTransforms.size(), 2u);
    EXPECT_TRUE(FakesTakeTaps(bunny));
    for (auto& fake : bunny->BunnySpawnedTransforms) EXPECT_EQ(WornItems(fake.get()), 0) << "no items before three wins";

    const auto* look = bunny->transform()->Find("Shape")->Find("Head")->GetComponent<Renderer>();
    const Color own = look->color;
    const int32_t wins = RecordsController::GetIntRecord(Record::BossWins);
    // Hits 6 and 12 end a phase. Hit 16 is the fourth of the third phase (16 - 12), so it meets no
    // shuffle and goes straight to the death.
    for (int hit = 1; hit <= 16; ++hit) {
        SCOPED_TRACE(hit);
        if (hit == 16) boss->CurrentBossTimer = 1;  // the clock runs out during the death
        TapOn(bunny->transform());
        EXPECT_EQ(bunny->hitsTaken, hit);
        EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth - hit);
        EXPECT_FALSE(FakesTakeTaps(bunny)) << "the first hit of a phase drops the fakes";
        // Hit 15 is the third of its phase: it neither shuffles nor kills, so the bunny's colour
        // can be compared with the one stored before the first hit.
        if (hit == 15) {
            RunFor(0.05);
            EXPECT_EQ(look->color, own) << "a hit's tint is taken off again";
        }
        if (hit % 6 == 0) {
            EXPECT_EQ(bunny->phaseHitsTaken, 0);
            EXPECT_EQ(bunny->CurrentBunnyState, State::Active);
            EXPECT_FALSE(bunny->BunnyCollider->enabled()) << "hidden until the roll-in";
            // The next tap would go through the bunny while its collider is off, so the roll-in
            // has to finish before the loop goes on.
            RunFor(1.55);
            EXPECT_TRUE(bunny->BunnyCollider->enabled());
            EXPECT_TRUE(FakesTakeTaps(bunny));
        }
    }
    EXPECT_EQ(bunny->CurrentBunnyState, State::Death);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), wins + 1) << "the player's at the killing hit, whatever the death";
    // Checks on both sides of the win at 4.1 s: nothing yet at 3.95 s, won at 4.15 s. The clock,
    // set to 1 s above, has long run out by then.
    RunFor(3.95);
    EXPECT_FALSE(boss->Success);
    RunFor(0.2);
    EXPECT_TRUE(boss->Success) << "won 4.1 s after the killing hit, though the clock had run out";

    // Taken while the bunny still exists, because its list of fakes cannot be read after it is
    // gone.
    Handle<Transform> fake(bunny->BunnySpawnedTransforms[0].get());
    RunFor(2.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_FALSE(fake) << "the fakes go with the bunny";
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossWins), wins + 1) << "counted once";
}

TEST_F(RabbitTest, TheSixthHitOfAPhaseShufflesEvenWhenItIsTheSixteenth) {
    RabbitBossScript* bunny = ToFirstPhase();
    ASSERT_NE(bunny, nullptr);
    ASSERT_EQ(bunny->CurrentBunnyState, State::Active);
    // The counters are set by hand so that one tap makes both the sixteenth hit and the sixth of a
    // phase. Counting from zero they never meet: at hit 16 the phase count is 4. The phase end
    // takes precedence, so the bunny shuffles and lives on.
    bunny->hitsTaken = 15;
    bunny->phaseHitsTaken = 5;
    TapOn(bunny->transform());
    EXPECT_EQ(bunny->hitsTaken, 16);
    EXPECT_EQ(bunny->phaseHitsTaken, 0);
    EXPECT_EQ(bunny->CurrentBunnyState, State::Active);
    // Longer than the 4.1 s a death takes to win, so a death begun by that tap would show.
    RunFor(5);
    EXPECT_FALSE(bunny->bossScript->Success);
}

TEST_F(RabbitTest, AWrongPickShowsTheFakeAndShufflesWhileTheBunnyIsBlocked) {
    RabbitBossScript* bunny = ToFirstPhase();
    ASSERT_NE(bunny, nullptr);
    BossScript* boss = bunny->bossScript.get();
    auto* first = bunny->BunnySpawnedTransforms[0]->GetComponent<FakeBunnyScript>();
    auto* second = bunny->BunnySpawnedTransforms[1]->GetComponent<FakeBunnyScript>();
    TapOn(first->transform());
    const double picked = Time::time;
    // Runs to a moment counted from the wrong pick, not for a length of time. The taps in between
    // have used up at least 0.3 s, so at(1.05) runs for 0.75 s at most.
    auto at = [this, picked](double s) { RunFor(picked + s - Time::time); };
    EXPECT_EQ(bunny->CurrentBunnyState, State::IncorrectBunnyHit);
    EXPECT_TRUE(first->thisHologramEffect[0]->enabled());
    TapOn(bunny->transform());
    EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth) << "blocked: no damage";
    EXPECT_EQ(bunny->hitsTaken, 0);
    TapOn(second->transform());
    EXPECT_TRUE(second->thisHologramEffect[0]->enabled()) << "shown, with no second penalty";
    EXPECT_EQ(bunny->CurrentBunnyState, State::IncorrectBunnyHit);
    at(1.05);
    EXPECT_FLOAT_EQ(first->thisHologramEffect[0]->alpha(), 1.0f);
    // The state must change at 1.75 s, so it is read just before, at 1.7 s, and just after, at 1.8
    // s.
    at(1.7);
    EXPECT_EQ(bunny->CurrentBunnyState, State::IncorrectBunnyHit);
    at(1.8);
    EXPECT_EQ(bunny->CurrentBunnyState, State::Active) << "1 s, then 0.75 s of the shuffle";
    EXPECT_FALSE(bunny->BunnyCollider->enabled());
    EXPECT_FALSE(first->thisHologramEffect[0]->enabled()) << "the holograms are put away";
    EXPECT_FLOAT_EQ(first->thisHologramEffect[0]->alpha(), 0.0f);
    at(2.6);
    EXPECT_TRUE(bunny->BunnyCollider->enabled());
    EXPECT_TRUE(FakesTakeTaps(bunny));
    TapOn(bunny->transform());
    EXPECT_EQ(bunny->hitsTaken, 1);
}

TEST_F(RabbitTest, HoldingGivesOneHitAndAPressSoonAfterTheLastIsDropped) {
    RabbitBossScript* bunny = ToFirstPhase();
    ASSERT_NE(bunny, nullptr);
    const Vector3 p = OnScreen(bunny->transform()->position());
    // The press and the release are sent separately so that the pointer can stay down for 30
    // frames in between; one press must give one hit however long it lasts.
    Input::BeginFrame();
    Input::PointerDown(p.x, p.y);
    Frames(30);
    EXPECT_EQ(bunny->hitsTaken, 1) << "held for half a second";
    Input::BeginFrame();
    Input::PointerUp(p.x, p.y);
    Frames(1);
    // Counts without a further wait: the last accepted press was the one held, half a second ago.
    Tap(p.x, p.y);
    EXPECT_EQ(bunny->hitsTaken, 2);
    Tap(p.x, p.y);  // within 0.1 s of the accepted press
    EXPECT_EQ(bunny->hitsTaken, 2);
    TapOn(bunny->transform());
    EXPECT_EQ(bunny->hitsTaken, 3);
}

TEST_F(RabbitTest, AfterThreeWinsEachFakeWearsAnotherItemOfTheBunnysKind) {
    // Set before the summon, so the record already stands at three when the fakes are dressed.
    RecordsController::SetRecord(Record::BunnyBossWins, static_cast<int32_t>(3));
    RabbitBossScript* bunny = ToFirstPhase();
    ASSERT_NE(bunny, nullptr);
    ASSERT_EQ(bunny->BunnySpawnedTransforms.size(), 2u);
    const std::string real = WornItem(bunny->transform());
    // A set drops duplicates, so three names from three bunnies means that no item is worn twice.
    // The count of one item per fake rules out an empty name making up the number.
    std::set<std::string> worn{real};
    for (auto& fake : bunny->BunnySpawnedTransforms) {
        EXPECT_EQ(WornItems(fake.get()), 1);
        worn.insert(WornItem(fake.get()));
    }
    EXPECT_EQ(worn.size(), 3u) << "three different items";
    const Transform* group = bunny->transform()->Find("Shape")->Find("HeadItems")->Find("Hats");
    // The real item decides the kind: if Hats holds it, the others must be found there too; if it
    // is a flower, none of them may be.
    const bool hats = group->Find(real) != nullptr;
    for (const std::string& item : worn) EXPECT_EQ(group->Find(item) != nullptr, hats) << item << ": one kind";
    EXPECT_TRUE(RabbitBossScript::CosmeticItemsFree.empty());
}

} // namespace
