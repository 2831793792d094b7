// The fade curtain in the window: the frost aura's white flash from the HUD's ability strip half
// way up, and the loading curtain with its text; the camera's wobble while the pickaxe's power
// burns, with thrown TNT in the air, and the camera level again after. Screenshots go to
// $TW_SCREENSHOT_DIR.
#include "WindowTest.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "debug/AbilityCommands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/Camera.h"
#include "fx/FadeGUI.h"
#include "fx/cameraAnimation.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxePowerController.h"

namespace {

class FadeAndShakeWindowTest : public tw::test::WindowTest {
protected:
    void ClickSlot(int slot) {
        UIAbilityButton* b = UIAbilityScreen::Instance()->abilitybuttons[static_cast<size_t>(slot)].get();
        Click(engine::RectOf(b->gameObject())->WorldRect().center());
    }
};

TEST_F(FadeAndShakeWindowTest, TheFrostFlashAndTheLoadingCurtain) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::FrostAura, 1));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::FrostAura));
    Step(2);
    FadeGUI* fade = FadeGUI::Instance.get();
    ASSERT_NE(fade, nullptr);

    // The white flash, about half way up (0.2 s into a 0.25 s ease-in).
    ClickSlot(0);
    Seconds(0.2);
    EXPECT_GT(fade->cGroup->alpha, 0.3f);
    EXPECT_LT(fade->cGroup->alpha, 0.8f);
    Shot("fade-frost-flash-halfway.png");
    Seconds(2.0);
    EXPECT_FLOAT_EQ(fade->cGroup->alpha, 0.0f);

    // A reload behind the black curtain with its text, shown most of the way up.
    bool loaded = false;
    FadeGUI::LoadWithAnimation([&] { loaded = true; });
    Seconds(0.4);
    EXPECT_FALSE(loaded);
    Shot("fade-loading-curtain.png");
    Seconds(1.0);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(fade->GetComponent<engine::Canvas>()->enabled()) << "lifted and no longer drawn";
}

TEST_F(FadeAndShakeWindowTest, TheCameraWobblesWhileThePowerBurnsAndComesBackLevel) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::TNT, 2));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::TNT));
    Step(2);
    cameraAnimation* wobble = cameraAnimation::Current();
    ASSERT_NE(wobble, nullptr);
    engine::Transform* cam = engine::Camera::main()->transform();

    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    Seconds(3.0);
    EXPECT_TRUE(wobble->quakeOn);
    ClickSlot(0);
    Seconds(0.4);
    const float z = cam->localRotation.EulerAngles().z;
    EXPECT_NE(z, 0.0f) << "rolled";
    Shot("shake-power-wobble.png");

    Seconds(2.0);  // the TNT's own quakes are over
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    Seconds(1.0);
    EXPECT_FALSE(wobble->quakeOn);
    EXPECT_TRUE(cam->rotation() == engine::Quaternion::Identity()) << "level again after the power";
    Shot("shake-after-power.png");
}

}  // namespace
