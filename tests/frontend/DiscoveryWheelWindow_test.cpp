// The discovery wheel in the window: a Discovery mob summoned onto the field and tapped to death
// opens it, the first spin runs by itself, and Collect pays the find and closes it.
// Screenshots: spinning, stopped.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobGameObject.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "mining/BootedGame.h"
#include "progression/UIDiscoveryPopup.h"
#include "ui/UIScreenManager.h"

namespace {

using namespace engine;

class DiscoveryWheelWindowTest : public tw::test::WindowTest {
protected:
    MobGameObject* DiscoveryMob() {
        for (GameObject* go : MobGameObject::MobsOnScreen())
            if (auto* m = go->GetComponent<MobGameObject>(); m && m->MobDataToUse && m->MobDataToUse->MobType == MobType::Discovery) return m;
        return nullptr;
    }
};

TEST_F(DiscoveryWheelWindowTest, ADiscoveryMobKilledOpensTheWheelThatSpinsAndPays) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    MobControllerNew::ClearAllMobs();
    MobControllerNew::SummonMob(MobType::Discovery, 1, true, 0.0f);
    Step(50);
    Handle<MobGameObject> mob(DiscoveryMob());
    ASSERT_TRUE(mob);
    for (int guard = 0; mob && guard < 60; ++guard) {
        // Between waves the mob is knocked back and walks in again; it takes taps once it stands.
        for (int wait = 0; mob && wait < 120 && (Tween::IsTweening(mob->gameObject()) || !mob->thisCollider->enabled()); ++wait) Step(1);
        if (!mob) break;
        const Vector3 s = CameraView::MainOrDefault().WorldToScreenPoint(mob->transform()->position());
        ClickAt(static_cast<int>(s.x), Screen::height - static_cast<int>(s.y), 8);
    }
    ASSERT_FALSE(mob) << "tapped to death";
    Step(2);
    auto* wheel = Object::FindObjectOfType<UIDiscoveryPopup>();
    ASSERT_NE(wheel, nullptr) << "the killed mob opens the wheel";
    Step(30);
    EXPECT_TRUE(wheel->bSpinning) << "the first spin starts by itself";
    Shot("discovery-wheel-spinning.png");
    Seconds(wheel->SpinTimeInSeconds + 1);
    EXPECT_FALSE(wheel->bSpinning);
    ASSERT_TRUE(wheel->curReward);
    Shot("discovery-wheel-stopped.png");
    wheel->OkayButton();
    Step(30);
    EXPECT_EQ(Object::FindObjectOfType<UIDiscoveryPopup>(), nullptr);
}

} // namespace
