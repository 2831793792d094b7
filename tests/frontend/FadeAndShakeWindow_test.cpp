// The fade curtain in the window: the frost aura's white flash from the HUD's ability strip half
// way up, and the loading curtain with its text. Screenshots go to $TW_SCREENSHOT_DIR.
#include "WindowTest.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "debug/AbilityCommands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fx/FadeGUI.h"
#include "mining/BootedGame.h"

namespace {

class FadeAndShakeWindowTest : public tw::test::WindowTest {};

TEST_F(FadeAndShakeWindowTest, TheFrostFlashAndTheLoadingCurtain) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::FrostAura, 1));
    ASSERT_TRUE(AbilityCommands::Equip(AbilityType::FrostAura));
    Step(2);
    FadeGUI* fade = FadeGUI::Instance.get();
    ASSERT_NE(fade, nullptr);

    // The white flash, about half way up (0.2 s into a 0.25 s ease-in).
    UIAbilityButton* slot = UIAbilityScreen::Instance()->abilitybuttons[0].get();
    Click(engine::RectOf(slot->gameObject())->WorldRect().center());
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

}  // namespace
