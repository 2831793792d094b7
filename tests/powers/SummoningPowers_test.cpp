// The summoning powers: mobs one by one after their lead-ins (Coral, Asteroid, Tumbleweed, Leaf,
// Harvest Dinner, Heart), the scarecrow's objects and candy, and Radiv's bones.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "core/ResourceManager.h"
#include "engine/Time.h"
#include "events/EventController.h"
#include "pickaxes/PickaxeController.h"
#include "powers/HarvestDinnerPickaxeScript.h"
#include "powers/HeartPickaxeScript.h"
#include "powers/LeafPickaxeScript.h"
#include "powers/PowersTest.h"
#include "powers/RadivPickaxeScript.h"
#include "powers/ScarecrowPickaxeScript.h"
#include "powers/TumbleweedPickaxeScript.h"
#include "state/GameDataPickaxes.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Marks a mob already counted (a new mob may take a gone one's memory).
class Counted : public engine::Component {
protected:
    // The marker has to be present on a mob and do nothing else, so it asks for no per-frame
    // update.
    bool WantsUpdate() const override { return false; }
};

class SummoningPowersTest : public tw::test::PowersTest {
protected:
    // The season is static and outlives a test. Resetting it here rather than at the end of a test
    // body also covers a test that leaves early through a failed ASSERT.
    void TearDown() override {
        EventController::ACTIVE_SEASON = SpecialEvent::None;
        PowersTest::TearDown();
    }
    // Runs frame by frame, noting each mob as it comes: its kind and the time.
    void Watch(double seconds) {
        // Measured in game time from now, so back-to-back calls carry on where the last one
        // stopped. The loop may overrun the end by up to one frame.
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end) {
            // The frame runs before the look, so a mob is stamped with the time of the frame that
            // brought it. That rounding is why the tests allow two or three frames (2.0f / 60) of
            // error.
            Frames(1);
            for (const auto& [type, data] : MobControllerNew::GetAllMobData())
                for (const auto& mob : data->GameObjectMobs)
                    if (mob && !mob->GetComponent<Counted>()) {
                        // The mark lives on the mob itself and goes with it, so a new mob at a
                        // reused address still counts as new, which a set of seen pointers would
                        // get wrong.
                        mob->AddComponent<Counted>();
                        arrivals.push_back({type, engine::Time::time});
                    }
        }
    }
    static void SetLevel(Pickaxe p, int32_t level) { GameData::pickaxeLevels[static_cast<size_t>(p)] = level; }
    // Counts arrivals, not living mobs: one that has since gone still counts.
    size_t Count(MobType type) const {
        size_t n = 0;
        for (const auto& a : arrivals) n += a.type == type ? 1 : 0;
        return n;
    }
    struct Arrival {
        MobType type;
        float at;
    };
    // In order of arrival. Watch only appends, so a test that runs several cases clears the list
    // between them.
    std::vector<Arrival> arrivals;
};

TEST_F(SummoningPowersTest, CoralAndAsteroidBringTheirMobsOneByOneAfterASecond) {
    for (auto [pickaxe, mob] : {std::pair{Pickaxe::Coral, MobType::Starfish}, std::pair{Pickaxe::Asteroid, MobType::Asteroid}}) {
        SCOPED_TRACE(engine::EnumName(pickaxe));
        MobControllerNew::ClearAllMobs();
        arrivals.clear();
        engine::GameObject* model = Model(pickaxe);
        const float start = engine::Time::time;
        PPC::SetState(PS::Active);
        PPC::SetState(PS::End);  // the end stops nothing
        // With a first mob at 1 s and 1.5 s between mobs, three come at about 1, 2.5 and 4 s. A
        // fourth would be due at 5.5 s, inside these six, so the exact count also shows that the
        // row ends by itself.
        Watch(6.0);
        ASSERT_EQ(Count(mob), 3u);
        EXPECT_NEAR(arrivals[0].at - start, 1.0f, 2.0f / 60);
        EXPECT_NEAR(arrivals[1].at - arrivals[0].at, 1.5f, 2.0f / 60);
        engine::Object::DestroyImmediate(model);
        Frames(1);
    }
}

TEST_F(SummoningPowersTest, TumbleweedsEndThePowerAfterTheLastOnesWait) {
    PPC::Init();  // the meter's one-second tick
    Model(Pickaxe::Tumbleweed);
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    // Far more than the twelve seconds watched here, so the meter cannot run out first and the end
    // seen below has to come from the script. It is set after the start so that the start cannot
    // replace it.
    PPC::CurrentDuration = 60.0f;
    const float start = engine::Time::time;
    // After the 1 s intro the mobs come 2 s apart, the fifth at 1 + 4 x 2 = 9 s, and its wait
    // lasts until 11 s. At 10.5 s all five are here and the power is still on.
    Watch(10.5);
    EXPECT_EQ(Count(MobType::Tumbleweed), 5u);
    EXPECT_GT(PPC::CurrentDuration, 0.0f) << "the power still runs during the last wait";
    Watch(1.5);
    EXPECT_NE(PPC::CurrentPowerState(), PS::Active) << "1 s intro, then 5 x 2 s";
    EXPECT_GT(engine::Time::time - start, 11.0f);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

TEST_F(SummoningPowersTest, LeafMobsComeOnlyDuringTheHarvestEvent) {
    for (SpecialEvent season : {SpecialEvent::None, SpecialEvent::Harvest}) {
        SCOPED_TRACE(engine::EnumName(season));
        EventController::ACTIVE_SEASON = season;
        arrivals.clear();
        engine::GameObject* model = Model(Pickaxe::Leaf);
        auto* leaf = model->GetComponent<LeafPickaxeScript>();
        PPC::SetState(PS::Active);
        Watch(1.9);
        EXPECT_FALSE(leaf->LeafParticleEffect->activeSelf()) << "two seconds of rumble first";
        // This brings the count to 4.9 s after the start. The particles must show in both seasons,
        // so a missing event holds back the mobs but not the effect.
        Watch(3.0);
        EXPECT_TRUE(leaf->LeafParticleEffect->activeSelf());
        EXPECT_EQ(Count(MobType::Leaf), season == SpecialEvent::Harvest ? 5u : 0u);
        PPC::SetState(PS::End);
        Watch(5.5);
        EXPECT_FALSE(leaf->LeafParticleEffect->activeSelf()) << "cleared five seconds after the end";
        engine::Object::DestroyImmediate(model);
        // Leftover mobs and the old model must not reach into the next season's pass.
        MobControllerNew::ClearAllMobs();
        Frames(1);
    }
}

TEST_F(SummoningPowersTest, HarvestDinnerBringsTwentyCreepsOutsideTheHarvest) {
    engine::GameObject* model = Model(Pickaxe::HarvestDinner);
    PPC::SetState(PS::Active);
    Watch(1.2);
    PPC::SetState(PS::End);  // the count runs on
    Watch(11.0);
    EXPECT_EQ(Count(MobType::Creep), 20u);
    // The total equals the creep count, so no mob of another kind slipped in.
    EXPECT_EQ(arrivals.size(), 20u);
    EXPECT_TRUE(model->GetComponent<HarvestDinnerPickaxeScript>()->ShouldStopPickaxePower);

    // Without weights no mob comes, and the steps still run.
    arrivals.clear();
    MobControllerNew::ClearAllMobs();
    // All weights at zero leave nothing to draw from, which the script has to survive without a
    // mob or a hang.
    model->GetComponent<HarvestDinnerPickaxeScript>()->MobWeights = {0, 0, 0};
    PPC::SetState(PS::Active);
    Watch(3.0);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(SummoningPowersTest, HeartMobsStartAboutTwoSecondsInAndFollowEveryHalfSecond) {
    PPC::Init();  // the meter's one-second tick
    engine::GameObject* model = Model(Pickaxe::Heart);
    const engine::Vector3 rest = model->transform()->localPosition;
    const float start = engine::Time::time;
    PPC::SetState(PS::Active);
    // Five seconds of power, so that it ends within the 6.5 s watched. Mobs at 2, 2.5, 3, 3.5, 4
    // and 4.5 s make the six that must have come by then.
    PPC::CurrentDuration = 5.0f;
    Watch(6.5);
    ASSERT_GE(arrivals.size(), 6u);
    EXPECT_NEAR(arrivals[0].at - start, 2.0f, 3.0f / 60);
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(arrivals[i].at - arrivals[i - 1].at, 0.5f, 2.0f / 60);
    // Taken after the power has run out, so any later arrival would be a mob the end failed to
    // stop.
    const size_t atEnd = arrivals.size();
    Watch(3.0);
    EXPECT_EQ(arrivals.size(), atEnd) << "none after the power";
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    // The model must be back at the place noted before the start, or a shift would remain after
    // the power.
    const engine::Vector3 now = model->transform()->localPosition;
    EXPECT_NEAR(now.x, rest.x, 1e-3f);
    EXPECT_NEAR(now.y, rest.y, 1e-3f);
}

TEST_F(SummoningPowersTest, ScarecrowHangsByLevelAndHandsOutACandy) {
    PickaxeController::ActivePickaxe = Pickaxe::Scarecrow;
    // Each row lists which hanging objects show: two at level 13, the third as well at 15, and
    // none at 20.
    const struct {
        int32_t level;
        std::vector<bool> shown;
    } levels[] = {{13, {true, true, false}}, {15, {true, true, true}}, {20, {false, false, false}}};
    SetLevel(Pickaxe::Scarecrow, levels[0].level);
    engine::GameObject* model = Model(Pickaxe::Scarecrow);
    auto* scarecrow = model->GetComponent<ScarecrowPickaxeScript>();
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        SetLevel(Pickaxe::Scarecrow, c.level);
        // Writing the level tells the model nothing. This event makes it look at the level again.
        PickaxeController::PickaxeUpgraded.Invoke();
        for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(scarecrow->PickaxeHangingObjects[i]->activeSelf(), c.shown[i]) << i;
    }
    const int32_t candy = Held(BlockIndex::SpookyCandy);
    PPC::SetState(PS::Active);
    EXPECT_EQ(Held(BlockIndex::SpookyCandy), candy + 1) << "outside Halloween always the plain candy";

    EventController::ACTIVE_SEASON = SpecialEvent::Halloween;
    // The draws sit inside and near the edges of the ranges: 0.2 and 0.36 both give SpookyCandyB,
    // while 0.68 still gives SpookyCandyC and 0.69 falls through to the plain candy.
    const struct {
        double x;
        BlockIndex candy;
    } draws[] = {{0.0, BlockIndex::SpookyCandyFinal}, {0.04, BlockIndex::SpookyCandyFinal}, {0.2, BlockIndex::SpookyCandyB},
                 {0.36, BlockIndex::SpookyCandyB},   {0.5, BlockIndex::SpookyCandyC},     {0.68, BlockIndex::SpookyCandyC},
                 {0.69, BlockIndex::SpookyCandy}};
    for (const auto& d : draws) EXPECT_EQ(ScarecrowPickaxeScript::CandyFor(d.x), d.candy) << d.x;
}

TEST_F(SummoningPowersTest, RadivScattersItsBonesAQuarterApartAndEachGoesAfterFiveSeconds) {
    engine::GameObject* model = Model(Pickaxe::Radiv);
    auto* radiv = model->GetComponent<RadivPickaxeScript>();
    PPC::SetState(PS::Active);
    // Counts the bones present at the moment of the call, by child name, so it falls as they go.
    auto bones = [model] {
        int n = 0;
        for (engine::Transform* child : model->transform()->children()) n += child->gameObject()->name() == "RadivBone" ? 1 : 0;
        return n;
    };
    RunFor(1.0);
    EXPECT_NEAR(bones(), 4, 1) << "one every quarter second";
    // Enough time for the whole number even without the first second. The first bone must still be
    // there, so 1 s plus a quarter per bone has to stay below five seconds, which holds for up to
    // 15 bones.
    RunFor(radiv->AmountOfBonesToSpawn * 0.25);
    EXPECT_EQ(bones(), radiv->AmountOfBonesToSpawn) << "none gone before its five seconds";
    RunFor(5.5);
    EXPECT_EQ(bones(), 0) << "all gone again";
}

} // namespace
