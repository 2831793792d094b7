// The Radiv fight in the window: food falls over the field, a click on a falling piece feeds the
// dog (its fullness bar rises), and enough good food wins. Screenshots: the fight with food on
// its way down, and the dog fed.
#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/RadivBossScript.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "mining/BootedGame.h"

using namespace engine;

namespace {

class RadivWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    }
    RadivBossScript* Radiv() const { return ComponentCast<RadivBossScript>(BossControllerNew::Instance->GetCurrentBoss()); }
    // Clicks the lowest piece of good food still falling; false when none is on screen.
    bool ClickGoodFood() {
        RadivBossScript* radiv = Radiv();
        if (!radiv) return false;
        Transform* best = nullptr;
        for (auto& food : radiv->SpawnedFood) {
            GameObject* go = food.get();
            auto* script = go ? go->GetComponent<RadivFallingFoodScript>() : nullptr;
            if (!script || script->HealthValueImpact <= 0) continue;
            Transform* piece = script->ChildTransform.get();
            if (piece && piece->position().y < 1.5f && (!best || piece->position().y < best->position().y)) best = piece;
        }
        if (!best) return false;
        ClickWorld(best->position());
        return true;
    }
};

TEST_F(RadivWindowTest, ClickedFoodFillsTheDogUntilItIsFull) {
    Random::InitState(3);
    BossControllerNew::SummonBoss(BossType::Radiv, true);
    Step(10);
    ASSERT_NE(Radiv(), nullptr);
    Step(90);
    Shot("boss-radiv-food.png");
    int clicked = 0;
    bool halfShot = false;  // one picture: a screenshot every frame would cost more than the fight
    for (int frame = 0; frame < 60 * 40 && Radiv() && !Radiv()->Success; ++frame) {
        if (frame % 10 == 0 && ClickGoodFood()) ++clicked;
        else Step(1);
        if (!halfShot && Radiv() && Radiv()->CurrentBossHealth >= 25 && Radiv()->CurrentBossHealth < 29) {
            Shot("boss-radiv-half.png");
            halfShot = true;
        }
    }
    ASSERT_NE(Radiv(), nullptr);
    EXPECT_TRUE(Radiv()->Success) << clicked << " clicks, fullness " << Radiv()->CurrentBossHealth;
    EXPECT_GE(Radiv()->CurrentBossHealth, Radiv()->TotalBossHealth);
}

} // namespace
