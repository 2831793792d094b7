// The gift announcement: it fades in over half a second with its sound, and collecting closes it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "progression/UIGiftOfTheConqueror.h"
#include "support/PlayingSounds.h"
#include "ui/ScreenFixture.h"
#include "ui/ScreenNames.h"

namespace {

// Shows the gift screen, samples its alpha part way through the fade and after it, then collects
// and checks that the screen has left the manager's stack.
class GiftOfTheConquerorTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIGiftOfTheConqueror::RegisterTemplate();
        // Has to run before the screen is shown, since the test looks for the intro clip among
        // those playing.
        tw::test::StartSoundManager();
        Frames(1);
    }
};

TEST_F(GiftOfTheConquerorTest, ItFadesInWithItsSoundAndCollectingClosesIt) {
    manager->Show(UIGiftOfTheConqueror::PrefabScreenName);
    auto* gift = engine::Object::FindObjectOfType<UIGiftOfTheConqueror>();
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(gift->ThisCanvasGroup.get(), nullptr);
    const auto playing = tw::test::PlayingClips();
    EXPECT_NE(std::find(playing.begin(), playing.end(), gift->IntroGiftOfConqueror), playing.end());
    Frames(12);  // 0.2 s of the half second
    EXPECT_GT(gift->ThisCanvasGroup->alpha, 0.0f);
    EXPECT_LT(gift->ThisCanvasGroup->alpha, 1.0f);
    // Together with the first 12 this makes 42 frames, 0.7 s, which is past the end of the fade.
    Frames(30);
    EXPECT_FLOAT_EQ(gift->ThisCanvasGroup->alpha, 1.0f);

    gift->OnCollect();
    Frames(30);
    EXPECT_FALSE(manager->ScreenExistsInStack(UIGiftOfTheConqueror::PrefabScreenName));
}

} // namespace
