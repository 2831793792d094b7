// The Radiv fight: the dog starts empty, food falls from above at a steady pace, eaten food fills
// it (spoiled food empties it a little), half and full raise their events, and full wins.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/BossTest.h"
#include "bosses/RadivBossScript.h"
#include "engine/Random.h"

using namespace engine;

namespace {

class RadivBossTest : public tw::test::BossTest {
protected:
    RadivBossScript* SummonRadiv() {
        Random::InitState(7);
        return ComponentCast<RadivBossScript>(Summon(BossType::Radiv));
    }
    // A piece of the given worth, fed as a click on it would feed it.
    static void Feed(RadivBossScript* radiv, int32_t value) { radiv->OnEatenCallback({0, 0, 0}, value); }
    static int LiveFood(RadivBossScript* radiv) {
        return static_cast<int>(std::count_if(radiv->SpawnedFood.begin(), radiv->SpawnedFood.end(), [](auto& f) { return bool(f); }));
    }
};

TEST_F(RadivBossTest, FoodFallsAtAStartingEmptyDogAndAClickOnAPieceFeedsItsWorth) {
    RadivBossScript* radiv = SummonRadiv();
    ASSERT_NE(radiv, nullptr);
    EXPECT_EQ(radiv->CurrentBossHealth, 0);
    EXPECT_EQ(radiv->TotalBossHealth, 50);
    EXPECT_EQ(radiv->SpawnedFood.size(), 1u) << "the first piece at once";
    RunFor(radiv->delayBetweenObjects * 3 + 0.05f);
    EXPECT_EQ(radiv->SpawnedFood.size(), 4u);
    EXPECT_EQ(radiv->CurrentBossHealth, 0) << "a tap on the dog itself feeds nothing";
    Hit(radiv);
    EXPECT_EQ(radiv->CurrentBossHealth, 0);

    // The click on a piece: its worth goes to the dog and the piece is gone.
    GameObject* piece = radiv->SpawnedFood.back().get();
    ASSERT_NE(piece, nullptr);
    auto* food = piece->GetComponent<RadivFallingFoodScript>();
    auto* tap = piece->GetComponentInChildren<OnMouseDownHelper>();
    ASSERT_TRUE(food && tap);
    const int32_t worth = food->HealthValueImpact;
    tap->CallbackHit.Invoke();
    Frames(1);
    EXPECT_EQ(radiv->CurrentBossHealth, worth);
    EXPECT_FALSE(radiv->SpawnedFood.back());
    // A piece no one clicks falls out of the field.
    Handle<GameObject> first = radiv->SpawnedFood.front();
    ASSERT_TRUE(first);
    const float top = first->GetComponent<RadivFallingFoodScript>()->ChildTransform->position().y;
    RunFor(1.0);
    ASSERT_TRUE(first);
    EXPECT_LT(first->GetComponent<RadivFallingFoodScript>()->ChildTransform->position().y, top - 1.0f) << "it falls";
    RunFor(3.0);
    EXPECT_FALSE(first);
    EXPECT_LT(LiveFood(radiv), static_cast<int>(radiv->SpawnedFood.size()));
}

TEST_F(RadivBossTest, SpoiledFoodEmptiesItHalfFiresOnceAndEveryPieceAtFullFiresFullUntilTheWin) {
    RadivBossScript* radiv = SummonRadiv();
    ASSERT_NE(radiv, nullptr);
    int half = 0, full = 0;
    radiv->OnHalfHealth.AddPersistentListener(radiv, "half", [&half] { ++half; });
    radiv->OnFullHealth.AddListener(Delegate<void()>::Anonymous([&full] { ++full; }));
    Feed(radiv, 26);
    EXPECT_EQ(half, 1);
    Feed(radiv, -3);
    EXPECT_EQ(radiv->CurrentBossHealth, 23);
    Feed(radiv, 3);
    EXPECT_EQ(half, 1) << "back over half: once a fight";
    EXPECT_EQ(full, 0);
    Feed(radiv, 24);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(radiv->Success);
    EXPECT_TRUE(radiv->SpawnedFood.empty()) << "the food is cleared with the win";
    Feed(radiv, 1);
    EXPECT_EQ(full, 2) << "every piece eaten at full";
    RunFor(2.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
}

TEST_F(RadivBossTest, TheClockLosesAHungryDogAndNoPieceLeftReachesTheBossThatIsGone) {
    RadivBossScript* radiv = SummonRadiv();
    ASSERT_NE(radiv, nullptr);
    Handle<RadivBossScript> boss(radiv);
    RunFor(1.0);
    ASSERT_FALSE(radiv->SpawnedFood.empty());
    Handle<GameObject> piece = radiv->SpawnedFood.back();
    ASSERT_TRUE(piece);
    radiv->CurrentBossTimer = 0.1f;
    RunFor(0.5);
    EXPECT_FALSE(radiv->Success);
    EXPECT_TRUE(radiv->SpawnedFood.empty()) << "the loss clears the food and ends the spawning";
    RunFor(3.0);
    EXPECT_FALSE(boss) << "the boss is gone";
    EXPECT_FALSE(piece);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
}

} // namespace
