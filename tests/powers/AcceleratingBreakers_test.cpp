// The breakers that speed up while a power runs: the template breaker, the Divine power with its
// lasers and tally, and the Cursed power whose books set the breaker's top speed.
#include <gtest/gtest.h>

#include "powers/CursedPickaxeScript.h"
#include "powers/DivinePickaxeScript.h"
#include "powers/ExponentialBlockBreakEffect.h"
#include "powers/PowerShape.h"
#include "PowersTest.h"
#include "state/GameDataInventory.h"
#include "state/StatController.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Runs the breakers on the engine's simulated time and compares the moments of their breaks with
// the expected gaps. A test makes a breaker or a pickaxe model, moves the power to Active and End,
// and lets time pass in between. The fixture collects break times and feed lines across a whole
// test, so the tests clear the times or remember the line count before measuring. The power's
// state and the swing tracking flag are shared statics, which is why breakers and models are also
// destroyed in the middle of a power.
class AcceleratingBreakersTest : public tw::test::PowersTest {
protected:
    ExponentialBlockBreakEffect* Breaker(float limit) {
        auto* b = engine::GameObject::Create("Breaker")->AddComponent<ExponentialBlockBreakEffect>();
        b->BlocksToBreak = limit;
        Frames(1);
        return b;
    }
};

TEST_F(AcceleratingBreakersTest, TheBreakerSpeedsUpEveryThreeBreaksAndOnlyALimitedRunShowsItsFeed) {
    // The limit is checked against the breaks already made: after three breaks a limit of 3 is not
    // yet passed, so a fourth follows and the feed shows 4.
    const struct {
        const char* name;
        float limit;
        bool feed;
    } cases[] = {
        {"a limit of 3 passes it by one", 3, true},
        {"no limit runs to the end", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        breakTimes.clear();
        const size_t lines = Lines().size();
        ExponentialBlockBreakEffect* b = Breaker(c.limit);
        PPC::SetState(PS::Active);
        const float start = engine::Time::time;
        RunFor(3.6);  // the fourth break came at 3.5 s
        EXPECT_EQ(Lines().size() - lines, c.feed ? 1u : 0u) << "one kind broken";
        if (c.feed) {
            EXPECT_EQ(FeedCounts().front(), 4);
        }
        RunFor(3.6);
        PPC::SetState(PS::End);
        const size_t atEnd = breakTimes.size();
        RunFor(2.0);
        EXPECT_EQ(breakTimes.size(), atEnd) << "nothing after the end";
        if (c.feed) {
            // Still four after another 3.6 seconds of the active power, so passing the limit ended
            // the run before the power did.
            EXPECT_EQ(breakTimes.size(), 4u);
        } else tw::test::ExpectGaps(Gaps(start), {1, 1, 1, 0.5f, 0.5f, 0.5f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 0.25f, 0.25f, 0.25f, 0.2f, 0.2f});
        // Removed so that it does not answer the next case's Active along with the new breaker.
        engine::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(AcceleratingBreakersTest, ALowerTopSpeedClampsTheNextStepAndShowingTheObjectRunsItInstead) {
    ExponentialBlockBreakEffect* b = Breaker(0);
    PPC::SetState(PS::Active);
    float start = engine::Time::time;
    RunFor(3.6);  // three breaks at 1 s, two at 0.5 s
    // The lower cap does not touch the step under way: its 0.5 s gaps go on until 4.5 s. The next
    // step would have been 1/3 s, but at a top speed of 1 the gaps go back to a full second.
    b->MaxCycleSpeed = 1;
    RunFor(4.0);
    tw::test::ExpectGaps(Gaps(start), {1, 1, 1, 0.5f, 0.5f, 0.5f, 1, 1});
    PPC::SetState(PS::End);
    engine::Object::DestroyImmediate(b->gameObject());

    // Shown and hidden instead of the power.
    breakTimes.clear();
    auto* go = engine::GameObject::Create("Shown");
    // Hidden before the component is added, so that both flags are set by the time it is first
    // enabled.
    go->SetActive(false);
    auto* shown = go->AddComponent<ExponentialBlockBreakEffect>();
    shown->PickaxePowerListening = false;
    shown->StartOnEnable = true;
    Frames(1);
    go->SetActive(true);
    start = engine::Time::time;
    PPC::SetState(PS::Active);  // not listening: no second run
    RunFor(2.1);
    go->SetActive(false);
    RunFor(2.0);
    tw::test::ExpectGaps(Gaps(start), {1, 1});
    // Breaks came at 1 and 2 seconds. Hiding the object at 2.1 ended the run before a third.
    EXPECT_EQ(breakTimes.size(), 2u);
}

TEST_F(AcceleratingBreakersTest, DivineBreaksFasterUntilTheEndThenTalliesEveryBreakWithItsYield) {
    StatController::UpdatePlayerStat(Stat::BlockAdder, Stat::BlockAdder, 2.0f);  // three blocks a break
    engine::GameObject* model = Model(Pickaxe::Divine);
    auto* divine = model->GetComponentInChildren<DivinePickaxeScript>();
    ASSERT_NE(divine, nullptr);
    EXPECT_FALSE(PPC::InstantBlockBreakEnabled) << "the Divine breaks in its own way";
    ASSERT_EQ(divine->DivineLaserLineRenderers.size(), 3u);

    const size_t lines = Lines().size();
    PPC::SetState(PS::Active);
    const float start = engine::Time::time;
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    RunFor(0.5);
    for (auto& line : divine->DivineLaserLineRenderers) EXPECT_FLOAT_EQ(line->widthMultiplier, 1.0f) << "shot by the intro";
    field->BlockLevelHit(-1.0, false, "");  // the player's own tap, during the power
    // The first break of the power is due at 1 s, so clearing at 0.5 s drops only the tap, which
    // would upset the gaps.
    breakTimes.clear();
    RunFor(3.1);
    tw::test::ExpectGaps(Gaps(start), {1, 1, 0.5f, 0.5f});
    for (auto& line : divine->DivineLaserLineRenderers) {
        EXPECT_LE(line->positions[1].y, -5.0f);
        EXPECT_GE(line->positions[1].y, -7.0f);
    }
    // The 1 puts back the tap that was cleared from the list.
    const size_t duringPower = breakTimes.size() + 1;
    PPC::SetState(PS::End);
    EXPECT_EQ(Lines().size(), lines) << "the wait under way still ends in a break first";
    RunFor(0.5);
    EXPECT_EQ(breakTimes.size() + 1, duringPower + 1) << "one break after the end";
    ASSERT_EQ(Lines().size(), lines + 1);
    // The count takes in the automatic breaks, the tap and the one break after the end, at three
    // blocks each. With five automatic breaks recorded, duringPower is 6 and the line reads 3 * 7
    // = 21.
    EXPECT_EQ(FeedCounts().front(), static_cast<int>(3 * (duringPower + 1))) << "every break, the tap's too, at its yield";
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging) << "still in the outro";
    RunFor(1.1);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    for (auto& line : divine->DivineLaserLineRenderers) EXPECT_FLOAT_EQ(line->widthMultiplier, 0.0f);

    // Taken away in the middle of the outro, the model leaves swing tracking on.
    PPC::SetState(PS::Active);
    RunFor(0.2);
    PPC::SetState(PS::End);
    // The outro would have turned tracking back on when it finished. The flag is static and
    // outlives the model, so destroying the model has to restore it, or it would stay off.
    engine::Object::DestroyImmediate(model);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    const size_t before = breakTimes.size();
    RunFor(2.0);
    EXPECT_EQ(breakTimes.size(), before) << "its run went with it";
}

TEST_F(AcceleratingBreakersTest, CursedBooksAboveALevelsCountSetTheSpinAndTheBreakersTopSpeed) {
    engine::GameObject* model = Model(Pickaxe::Cursed);
    auto* cursed = model->GetComponent<CursedPickaxeScript>();
    ASSERT_NE(cursed, nullptr);
    // The three lists go together by index. A level applies once the books exceed its count: 10
    // books are still level 0 with 20 and 3, while 11 reach level 1 with 60 and 8.
    cursed->BlockRequirementLevel = {0, 10};
    cursed->SpeedLevel = {20, 60};
    cursed->BreakLimitLevel = {3, 8};
    const struct {
        int32_t books;
        float spin, top;
    } cases[] = {
        {0, 5, 5},    // no level: the idle spin, the breaker as it was
        {1, 20, 3},
        {10, 20, 3},  // exactly the count is not yet the level
        {11, 60, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.books);
        const int32_t held = GameData::GetBlockCount(BlockIndex::CursedBook);
        // Adds only the difference to what is held. Nothing else is called before the checks, so
        // the change in the inventory must itself update the spin and the breaker.
        GameData::AddBlockToInventory(BlockIndex::CursedBook, c.books - held, false, 0);
        EXPECT_FLOAT_EQ(cursed->CursedBookRotationSpeed->rotatePerSecond.z, c.spin);
        EXPECT_FLOAT_EQ(cursed->ExpontentialBreakEffect->MaxCycleSpeed, c.top);
    }
}

TEST_F(AcceleratingBreakersTest, TheCursedPowerRaisesItsSkullHazeAndBreakerForThePower) {
    engine::GameObject* model = Model(Pickaxe::Cursed);
    auto* cursed = model->GetComponent<CursedPickaxeScript>();
    EXPECT_FALSE(PPC::InstantBlockBreakEnabled);
    engine::GameObject* skull = cursed->CursedSkull.get();
    ASSERT_NE(skull, nullptr);
    EXPECT_FALSE(skull->activeSelf());

    // The second round shows that the effect is made anew after the first one was removed.
    for (int power = 0; power < 2; ++power) {
        SCOPED_TRACE(power);
        breakTimes.clear();
        PPC::SetState(PS::Active);
        EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
        EXPECT_NE(model->transform()->Find("CurseEffect"), nullptr);
        RunFor(3.1);
        EXPECT_TRUE(skull->activeSelf());
        EXPECT_NEAR(skull->transform()->localScale.x, CursedPickaxeScript::kSkullScale, 0.01f);
        // Breaks at 1, 2 and 3 seconds, all at the starting speed.
        EXPECT_EQ(breakTimes.size(), 3u) << "the breaker's first step";
        RunFor(0.5);
        EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging) << "back after the skull";
        EXPECT_NEAR(skull->GetComponent<PowerShape>()->color.a, 0.0f, 0.01f);
        PPC::SetState(PS::End);
        RunFor(12);
        EXPECT_EQ(model->transform()->Find("CurseEffect"), nullptr) << "its life is the power's";
    }
}

} // namespace
