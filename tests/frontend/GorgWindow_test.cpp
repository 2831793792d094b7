// The Gorg fight in the window: Gorg drops creeps that walk toward the red kill wall; two clicks
// blow a creep up, the blast hurts Gorg and sets off its neighbours, and enough blasts win.
// Screenshots: creeps on their way, and the fight late on.
#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/GorgBossScript.h"
#include "engine/Random.h"
#include "mining/BootedGame.h"

using namespace engine;

namespace {

class GorgWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    }
    GorgBossScript* Gorg() const { return ComponentCast<GorgBossScript>(BossControllerNew::Instance->GetCurrentBoss()); }
    // Clicks the creep nearest the wall; false when none walks.
    bool ClickLowestCreep() {
        GorgBossScript* gorg = Gorg();
        Transform* root = gorg ? gorg->CreepRoot.get() : nullptr;
        Transform* lowest = nullptr;
        for (int i = 0; root && i < root->childCount(); ++i) {
            Transform* t = root->GetChild(i);
            auto* creep = t->GetComponent<GorgBossCreepScript>();
            if (creep && !creep->onDestroyCalled && (!lowest || t->position().y < lowest->position().y)) lowest = t;
        }
        if (!lowest) return false;
        ClickWorld(lowest->position());
        return true;
    }
};

TEST_F(GorgWindowTest, ClickedCreepsBlowUpUnderGorgUntilItIsBeaten) {
    Random::InitState(5);
    BossControllerNew::SummonBoss(BossType::GORG, true);
    Step(10);
    ASSERT_NE(Gorg(), nullptr);
    Seconds(5.5);
    Shot("boss-gorg-creeps.png");
    const float start = Gorg()->CurrentBossTimer;
    bool late = false;
    for (int frame = 0; frame < 60 * 60 && Gorg() && !Gorg()->Success; ++frame) {
        if (frame % 12 != 0 || !ClickLowestCreep()) Step(1);
        if (!late && Gorg() && Gorg()->GorgState == GorgBossScript::GorgGameplay::FastPhase) {
            Seconds(1.0);
            Shot("boss-gorg-fast.png");
            late = true;
        }
    }
    ASSERT_NE(Gorg(), nullptr);
    EXPECT_TRUE(Gorg()->Success) << "health " << Gorg()->CurrentBossHealth << ", clock " << Gorg()->CurrentBossTimer;
    EXPECT_GT(Gorg()->CurrentBossTimer, 0.0f);
    EXPECT_LT(Gorg()->CurrentBossTimer, start);
}

} // namespace
